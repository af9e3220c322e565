#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// One entry of the information files of the installation ("conf/links.txt", "conf/creditos.txt"):
// a line "caption: target". The caption is the text before the first ":", the target the rest,
// both trimmed; the target may hold further colons (a web address), and is cut at 1000
// characters. Lines without ":" are not entries.
struct InfoEntry {
    std::string caption;
    std::string target;
};

inline constexpr std::size_t kMaxInfoTargetLength = 1000;

// The entries of a text already in memory (UTF-8), in file order.
std::vector<InfoEntry> ParseInfoEntries(std::string_view text);

// An information file read from disk: Windows-1252 like the other files of the installation (a
// file that starts with a UTF-8 byte-order mark is read as UTF-8).
struct InfoFile {
    bool read = false;     // false: the file could not be read, `error` says why
    std::string error;     // a message for the user, in Portuguese
    std::vector<InfoEntry> entries;
};
InfoFile ReadInfoFile(const std::filesystem::path& file);

// The target of the first entry whose caption is `caption` (compared as written, without the
// colon); empty when there is none.
std::string InfoTarget(const std::vector<InfoEntry>& entries, std::string_view caption);

}  // namespace kelvora
