#pragma once

#include "app/AppPaths.h"
#include "common/Messages.h"

namespace kelvora {

// Makes the user's folders (data, backups) and, when the user has no configuration yet, starts
// it from the one installed with the program. Nothing to do for a portable program folder.
void PrepareUserFolders(const AppPaths& paths, Messages& messages);

// The older program folder whose dados/ holds tables, when the user's data folder holds none
// (the first start after the data moved to the user's folders); empty otherwise.
std::filesystem::path OlderTablesFolder(const AppPaths& paths);

// On that first start, offers to bring the tables of the older program folder over: copies them
// (with the backups and the configuration), checks that every table reads, then uses them. The
// old files are never changed. True when the tables were brought over.
bool OfferOlderTables(const AppPaths& paths, Messages& messages);

}  // namespace kelvora
