#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Clock.h"
#include "data/AtomicFileWriter.h"

namespace kelvora {

enum class SeedCopyOutcome {
    Copied,          // the seed copy is now in the data folder
    AlreadyPresent,  // the data folder already had the file; nothing was touched
    SeedMissing,     // the seed folder has no such file
    Failed,          // the copy could not be written (reason given); nothing was left behind
};

// `CopySeedTable`: when `dataFolder`/`name` does not exist and `seedFolder`/`name` does, copies
// the seed file into the data folder without overwriting. The copy is written atomically, so a
// full disk never leaves half a table. Needs no open data module.
SeedCopyOutcome CopySeedTable(const std::filesystem::path& dataFolder,
                              const std::filesystem::path& seedFolder, const std::string& name,
                              const AtomicFileWriter& writer = AtomicFileWriter(),
                              std::string* reason = nullptr);

// The name under which a damaged table is kept before it is rebuilt: the file name followed by
// ".danificado-" and the moment ("Folha.xml.danificado-20110705-143000"), in the same folder;
// "-2", "-3"... are added when that name is taken.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& file, const Clock& clock);

// Renames `file` to DamagedCopyPath. The path it now has, or empty with `reason` on failure
// (the file is then where it was).
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& file,
                                                     const Clock& clock, std::string* reason);

}  // namespace kelvora
