#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldDef.h"
#include "data/Value.h"

namespace kelvora {

// One row: one value per field, in field order.
using Row = std::vector<Value>;

// A table-level property of the file (an attribute of PARAMS) kept as read ("LCID" = "1033").
struct TableParam {
    std::string name;
    std::string value;
    bool operator==(const TableParam&) const = default;
};

// A whole table as it lives in one file: its fields, its rows in stored order, and the
// table-level properties. The reader fills it, the writer writes it, a cursor works on it.
struct Table {
    std::vector<FieldDef> fields;             // in declaration order
    std::vector<Row> rows;                    // stored order; each row has fields.size() values
    std::vector<TableParam> params;           // PARAMS attributes other than AUTOINCVALUE and
                                              // CHANGE_LOG (the change log is merged on read)
    std::optional<std::int32_t> autoIncValue; // the key the next inserted row gets; empty when
                                              // the table has no autoinc field and the file
                                              // stated none

    // A table with these fields and no rows (autoIncValue 1 when one of them is autoinc).
    static Table WithFields(std::vector<FieldDef> fields);

    // Position of the field named `name` (exact, case-sensitive), or -1.
    int FieldIndex(std::string_view name) const;

    // Position of the autoinc field, or -1.
    int AutoincIndex() const;

    // With an autoinc field, moves autoIncValue past every key present (1 when there is none),
    // so no key is given twice. When the keys are used up (a key of 2147483646 or more is
    // present) it stays at 2147483647, which no insert takes, and the result is false.
    bool SettleAutoIncValue();
};

}  // namespace kelvora
