#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/TableError.h"

namespace kelvora {

// The outcome of reading one table file of a folder.
struct TableFileCheck {
    std::filesystem::path file;
    int rows = 0;                     // rows read; 0 when the file is damaged
    int fields = 0;                   // field declarations read; 0 when the file is damaged
    std::optional<TableError> error;  // why the file could not be read; empty when it was
};

// Reads every table file (name ending in ".xml", any letter case) directly in `folder`, in name
// order. Empty when the folder holds none; `folderError` is set when the folder cannot be listed.
std::vector<TableFileCheck> CheckTableFolder(const std::filesystem::path& folder,
                                             std::string* folderError = nullptr);

// "Folha.xml: 12 registros, 11 campos" or "ERRO: Folha.xml, linha 3: ..." (file named by its
// name only).
std::string CheckLine(const TableFileCheck& check);

}  // namespace kelvora
