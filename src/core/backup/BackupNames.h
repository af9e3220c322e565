#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

inline constexpr std::string_view kBackupNamePrefix = "kv_0100_";

// "kv_0100_" + the moment as "yyyy-mm-dd-hhnnss" + ".tar.gz": 32 characters,
// kv_0100_2011-05-10-143000.tar.gz. Two backups made in the same second get the same name.
std::string BackupArchiveName(DateTime now);

// A file counts as a backup only when its name begins with "kv_0100_", is exactly 32 characters
// long, ends with ".tar.gz" and has "-" at its 13th, 16th and 19th characters.
bool IsBackupArchiveName(std::string_view name);

// How the list shows a backup: "10-05-2011  14:30:00" (day-month-year, two blanks, the time).
std::string BackupDisplayText(std::string_view name);

// The backups directly in `folder` (regular files only), by name, which is by date. Empty when
// the folder cannot be listed.
std::vector<std::string> ListBackups(const std::filesystem::path& folder);

}  // namespace kelvora
