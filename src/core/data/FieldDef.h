#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Value.h"

namespace kelvora {

// The field kinds of the tables. `Other` is a stored type this program does not use
// ("dateTime", "boolean", "bin.hex", "fixed", "i2", ...): its values are kept as the text read
// (escapes undone) and written back unchanged under the same declaration.
enum class FieldKind { Autoinc, Integer, Text, Money, Date, Float, Other };

// The value type a field of `kind` holds.
ValueType ValueTypeOf(FieldKind kind);

// An attribute of a field declaration other than those FieldDef models, kept as read.
struct FieldAttribute {
    std::string name;
    std::string value;  // UTF-8, escapes undone
    bool operator==(const FieldAttribute&) const = default;
};

// One field declaration of a table (one FIELD element of the file).
struct FieldDef {
    std::string name;                    // attrname, UTF-8 ("ID_DOM"); never empty
    FieldKind kind = FieldKind::Text;
    int width = 0;                       // text: maximum length in characters (20 when the file
                                         // states none); Other: WIDTH as read, 0 when absent
    bool required = false;               // required="true": a post with the field null fails
    bool readonly = false;               // readonly="true" as read; autoinc is read-only anyway
    std::string storedType;              // Other: the fieldtype as read ("dateTime"); else empty
    std::vector<FieldAttribute> extra;   // further attributes (Other's SUBTYPE, DECIMALS,
                                         // hidden, linkfield...), written back as read

    static FieldDef Autoinc(std::string name);
    static FieldDef Integer(std::string name);
    static FieldDef Text(std::string name, int width = 20);
    static FieldDef MoneyField(std::string name);
    static FieldDef Date(std::string name);
    static FieldDef Float(std::string name);

    bool operator==(const FieldDef&) const = default;
};

// The fieldtype written for a field ("i4", "string", "r8", "date", or storedType for Other).
std::string StoredTypeName(const FieldDef& field);

// True when `name` is in the ";"-separated list, compared exactly ("ID;NOME" holds "ID").
bool NameInList(std::string_view list, std::string_view name);

}  // namespace kelvora
