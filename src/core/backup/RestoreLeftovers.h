#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvora {

// The stem of the work folders a restore makes beside the data folder `realDataFolder` (the
// folder itself, links resolved): ".<stem>-XXXXXX", "dados-restauro".
std::string RestoreFolderStem(const std::filesystem::path& realDataFolder);

// Removes what an interrupted restore or backup left: the work folders beside the data folder
// (beside the folder it points to, when it is a link) and the temporary archives in
// `backupFolder`. Call it only while this program holds the data folder's lock (its tables
// open): a restore under way holds it from start to end, so none is under way then. A work folder
// is removed only when the data folder holds every table, so that it holds the current data:
// otherwise it is kept, and returned, for it may hold the only full copy.
std::vector<std::filesystem::path> RemoveRestoreLeftovers(const std::filesystem::path& dataFolder,
                                                          const std::filesystem::path& backupFolder);

}  // namespace kelvora
