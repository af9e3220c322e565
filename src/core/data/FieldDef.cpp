#include "data/FieldDef.h"

namespace kelvora {

ValueType ValueTypeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Autoinc:
    case FieldKind::Integer: return ValueType::Integer;
    case FieldKind::Money: return ValueType::Money;
    case FieldKind::Date: return ValueType::Date;
    case FieldKind::Float: return ValueType::Float;
    case FieldKind::Text:
    case FieldKind::Other: break;
    }
    return ValueType::Text;
}

namespace {
FieldDef Make(std::string name, FieldKind kind, int width = 0)
{
    FieldDef field;
    field.name = std::move(name);
    field.kind = kind;
    field.width = width;
    return field;
}
}  // namespace

FieldDef FieldDef::Autoinc(std::string name)
{
    FieldDef field = Make(std::move(name), FieldKind::Autoinc);
    field.readonly = true;  // the engine assigns the key
    return field;
}
FieldDef FieldDef::Integer(std::string name) { return Make(std::move(name), FieldKind::Integer); }
FieldDef FieldDef::Text(std::string name, int width)
{
    return Make(std::move(name), FieldKind::Text, width);
}
FieldDef FieldDef::MoneyField(std::string name) { return Make(std::move(name), FieldKind::Money); }
FieldDef FieldDef::Date(std::string name) { return Make(std::move(name), FieldKind::Date); }
FieldDef FieldDef::Float(std::string name) { return Make(std::move(name), FieldKind::Float); }

std::string StoredTypeName(const FieldDef& field)
{
    switch (field.kind) {
    case FieldKind::Autoinc:
    case FieldKind::Integer: return "i4";
    case FieldKind::Text: return "string";
    case FieldKind::Money:
    case FieldKind::Float: return "r8";
    case FieldKind::Date: return "date";
    case FieldKind::Other: break;
    }
    return field.storedType;
}

bool NameInList(std::string_view list, std::string_view name)
{
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace kelvora
