#pragma once

// Readable test output for the table engine's values and field declarations.

#include <ostream>

#include "common/Formats.h"
#include "data/FieldDef.h"
#include "data/Value.h"

namespace kelvora {

inline void PrintTo(const Value& value, std::ostream* out)
{
    switch (value.Type()) {
    case ValueType::Null: *out << "null"; break;
    case ValueType::Integer: *out << "Int(" << value.AsInteger() << ")"; break;
    case ValueType::Text: *out << "Text(\"" << value.AsText() << "\")"; break;
    case ValueType::Money: *out << "Money(" << value.AsMoney().ToText() << ")"; break;
    case ValueType::Date: *out << "Date(" << DateText(value.AsDate()) << ")"; break;
    case ValueType::Float: *out << "Float(" << value.AsFloat() << ")"; break;
    }
}

inline void PrintTo(const FieldDef& field, std::ostream* out)
{
    *out << field.name << " kind=" << static_cast<int>(field.kind) << " width=" << field.width
         << " required=" << field.required << " readonly=" << field.readonly << " stored="
         << field.storedType << " extra=" << field.extra.size();
}

}  // namespace kelvora
