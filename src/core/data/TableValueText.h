#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/FieldDef.h"
#include "data/Value.h"

namespace kelvora {

// The text forms of values inside table files (UTF-8, before escaping), shared by the reader,
// the writer and the CSV export.

// A decimal 32-bit integer, "-" for negatives, nothing else around it.
bool ParseInt32Text(std::string_view text, std::int32_t& out);

// Reads the stored text of a value of `field` (a "date" as yyyymmdd, "r8" with "." and maybe an
// exponent, money rounded to four decimals). False when the text is not a value of the field.
bool ParseStoredValue(const FieldDef& field, std::string_view text, Value& out);

// The stored text of `value` (not null, of the field's type). False when the value has no
// stored form (a date outside the years 1 to 9999, a float that is not finite).
bool FormatStoredValue(const FieldDef& field, const Value& value, std::string& out);

// The shortest decimal text with "." that reads back as the same double, never with an
// exponent ("0.1", "2777815", "-1.5"). `value` must be finite.
std::string ShortestDecimalText(double value);

// True when `name` can stand as an attribute name of a row: not empty, no blanks, controls or
// any of < > & " ' = / ?, and not starting with a digit, "-" or ".".
bool IsWritableFieldName(std::string_view name);

// The order of the attributes of a field declaration after attrname and fieldtype, as the
// format's own writer puts them: by name, ignoring case (DECIMALS, readonly, required, SUBTYPE,
// WIDTH).
bool DeclarationAttributeLess(std::string_view a, std::string_view b);

// An attribute value as written on disk: the escapes of the format applied, then Windows-1252,
// with characters it cannot hold as numeric character references. With `asciiOnly` every
// character past ASCII becomes a reference.
std::string EscapeAttributeText(std::string_view utf8, bool asciiOnly = false);

}  // namespace kelvora
