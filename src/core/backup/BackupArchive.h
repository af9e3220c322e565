#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

// The folder the archives hold the tables in, as "tar -xzf" run in the program folder puts them.
inline constexpr const char* kArchiveDataFolder = "dados/";

// Writes a gzip-compressed tar to `target` holding the folder entry "dados/" and each of `names`
// read from `folder` as "dados/<name>". Empty on success, otherwise the reason (in Portuguese);
// a half-written `target` is then left for the caller to remove.
std::optional<std::string> WriteTablesArchive(const std::filesystem::path& target,
                                              const std::filesystem::path& folder,
                                              const std::vector<std::string>& names);

struct ArchiveEntry {
    std::string path;  // as stored
    bool regularFile = false;
    bool directory = false;
    bool link = false;  // symbolic or hard link
    std::int64_t size = 0;
};

// Every entry of a gzip-compressed tar, in order. Empty on success, otherwise the reason (also for
// a plain tar).
std::optional<std::string> ListArchive(const std::filesystem::path& archive, std::vector<ArchiveEntry>& entries);

// The table name an entry stands for: "dados/Folha.xml", "./dados/Folha.xml", "Folha.xml" and
// "./Folha.xml" -> "Folha.xml"; empty for anything else.
std::string TableNameOfEntry(const std::string& path, const std::vector<std::string>& tableNames);

// Unpacks the table files of `archive` into `destination` (an empty folder of the caller's),
// refusing the whole archive, with the reason, when it is not gzip-compressed; when any entry
// has an absolute path or a ".." part, is a link or anything but a plain file or the data folder,
// is a file other than the tables `tableNames`, appears twice, or is larger than any real table
// (128 MiB); when the tables together pass 256 MiB; and when any table is missing. The tables
// `laterNames` are unpacked when the archive holds them and not missed when it does not. Empty on
// success.
std::optional<std::string> ExtractTablesArchive(const std::filesystem::path& archive,
                                                const std::filesystem::path& destination,
                                                const std::vector<std::string>& tableNames,
                                                const std::vector<std::string>& laterNames = {});

}  // namespace kelvora
