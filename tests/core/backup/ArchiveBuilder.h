#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kelvora::test {

// One entry of an archive a test builds by hand, hostile ones included.
struct HandEntry {
    std::string path;
    std::string content{};    // for files
    char type = 'f';          // 'f' file, 'd' folder, 's' symbolic link, 'h' hard link
    std::string linkTarget{};  // for links
};

// Writes a gzip-compressed tar (a plain one when `gzip` is false) holding exactly `entries`. True
// when written.
inline bool WriteHandArchive(const std::filesystem::path& target, const std::vector<HandEntry>& entries,
                             bool gzip = true)
{
    archive* writer = archive_write_new();
    if (gzip) archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    bool ok = archive_write_open_filename(writer, target.c_str()) == ARCHIVE_OK;
    for (const HandEntry& hand : entries) {
        if (!ok) break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, hand.path.c_str());
        archive_entry_set_perm(entry, 0644);
        switch (hand.type) {
        case 'd': archive_entry_set_filetype(entry, AE_IFDIR); break;
        case 's':
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, hand.linkTarget.c_str());
            break;
        case 'h':
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, hand.linkTarget.c_str());
            break;
        default:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, static_cast<la_int64_t>(hand.content.size()));
        }
        ok = archive_write_header(writer, entry) == ARCHIVE_OK;
        if (ok && hand.type == 'f' && !hand.content.empty())
            ok = archive_write_data(writer, hand.content.data(), hand.content.size())
                 == static_cast<la_ssize_t>(hand.content.size());
        archive_entry_free(entry);
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

}  // namespace kelvora::test
