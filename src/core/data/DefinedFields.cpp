#include "data/DefinedFields.h"

#include "data/TableDefinitions.h"

namespace kelvora {

std::optional<std::string> FieldMismatch(const Table& table, const std::vector<FieldDef>& wanted)
{
    for (const FieldDef& field : wanted) {
        const int index = table.FieldIndex(field.name);
        if (index < 0) return "falta o campo " + field.name;
        if (table.fields[static_cast<std::size_t>(index)].kind != field.kind)
            return "o campo " + field.name + " tem outro tipo ("
                   + StoredTypeName(table.fields[static_cast<std::size_t>(index)]) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> DeclaredFieldMismatch(const Table& table, const std::vector<FieldDef>& optional)
{
    std::vector<FieldDef> declared;
    for (const FieldDef& field : optional)
        if (table.FieldIndex(field.name) >= 0) declared.push_back(field);
    return FieldMismatch(table, declared);
}

std::vector<FieldDef> FieldsOfTableFile(const std::string& fileName)
{
    std::vector<FieldDef> fields;
    for (const TableDefinition& definition : CursorDefinitions())
        if (definition.fileName == fileName)
            fields.insert(fields.end(), definition.fields.begin(), definition.fields.end());
    return fields;
}

}  // namespace kelvora
