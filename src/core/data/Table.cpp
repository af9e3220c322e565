#include "data/Table.h"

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

}  // namespace kelvora
