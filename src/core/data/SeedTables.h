#pragma once

#include <filesystem>
#include <vector>

#include "data/AtomicFileWriter.h"
#include "data/TableError.h"

namespace kelvora {

// Writes the eight empty tables (every field declared, no rows) into `folder`, creating the
// folder when needed; each file is replaced atomically. Returns one error per file that could
// not be written; empty when all eight were written.
std::vector<TableError> WriteSeedTables(const std::filesystem::path& folder,
                                        const AtomicFileWriter& writer = AtomicFileWriter());

}  // namespace kelvora
