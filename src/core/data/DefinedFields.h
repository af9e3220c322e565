#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/FieldDef.h"
#include "data/Table.h"

namespace kelvora {

// Why `table` cannot stand for a table whose program relies on `wanted`: the first field it lacks
// or holds with another type ("falta o campo ID_DOM"); empty when it has them all.
std::optional<std::string> FieldMismatch(const Table& table, const std::vector<FieldDef>& wanted);

// The same for fields a table may lack (optional fields): only the ones it declares are checked.
std::optional<std::string> DeclaredFieldMismatch(const Table& table, const std::vector<FieldDef>& optional);

// Every field some cursor on the table file `fileName` ("Folha.xml") relies on.
std::vector<FieldDef> FieldsOfTableFile(const std::string& fileName);

}  // namespace kelvora
