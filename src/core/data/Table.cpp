/*
 * Gives a Table its field lookups and keeps its next autoinc key ahead of its rows. WithFields
 * starts an empty table at key 1 when one field is autoinc. SettleAutoIncValue moves that key past
 * every key present in the rows.
 */
#include "data/Table.h"

#include <algorithm>

namespace kelvora {

Table Table::WithFields(std::vector<FieldDef> fields)
{
    Table table;
    table.fields = std::move(fields);
    if (table.AutoincIndex() >= 0) table.autoIncValue = 1;
    return table;
}

int Table::FieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Table::AutoincIndex() const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind == FieldKind::Autoinc) return static_cast<int>(i);
    }
    return -1;
}

bool Table::SettleAutoIncValue()
{
    const int autoinc = AutoincIndex();
    if (autoinc < 0) return true;
    // Worked example: with autoIncValue empty and keys 3, null and 7, the result is 8; a stored 10
    // with the same rows stays 10. Short rows and nulls are skipped, and the sum is done in 64
    // bits so that INT32_MAX + 1 cannot overflow.
    std::int64_t next = autoIncValue.value_or(1);
    for (const Row& row : rows) {
        if (static_cast<std::size_t>(autoinc) < row.size() && !row[autoinc].IsNull())
            next = std::max<std::int64_t>(next, std::int64_t{row[autoinc].AsInteger()} + 1);
    }
    // A present key of 2147483646 makes next 2147483647, which is stored, but the result is false.
    autoIncValue = static_cast<std::int32_t>(std::min<std::int64_t>(next, INT32_MAX));
    return next < INT32_MAX;
}

}  // namespace kelvora
