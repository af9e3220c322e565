// Feeds arbitrary bytes to the reading of backup archives, as a restore reads the archive the
// user chose: listed, then unpacked into an empty folder. Whatever the bytes, nothing may be
// written outside that folder, nothing but the tables, and never more than the limits; an
// archive unpacked whole holds every table; every refusal says why.


#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backup/BackupArchive.h"
#include "backup/BackupOperations.h"
#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvora;
    static const kelvora::fuzz::WorkFolder work("kelvora-fuzz-backup");
    static const std::vector<std::string> names = BackupTableNames();
    const std::filesystem::path archive = work.folder / "entrada.tar.gz";
    const std::filesystem::path destination = work.folder / "dados";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    std::error_code code;
    std::filesystem::remove_all(destination, code);
    std::filesystem::create_directories(destination);

    std::vector<ArchiveEntry> entries;
    const auto listed = ListArchive(archive, entries);
    if (listed && listed->empty()) std::abort();  // a refusal says why
    const auto unpacked = ExtractTablesArchive(archive, destination, names);
    if (unpacked && unpacked->empty()) std::abort();

    // Only the two files of this run stand in the work folder: nothing was written beside.
    for (const auto& entry : std::filesystem::directory_iterator(work.folder))
        if (entry.path() != archive && entry.path() != destination) std::abort();
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(destination)) {
        if (!entry.is_regular_file() || entry.is_symlink()) std::abort();  // only plain files
        const std::string name = entry.path().filename().string();
        if (std::find(names.begin(), names.end(), name) == names.end()) std::abort();  // only tables
        total += entry.file_size();
    }
    if (total > (std::uintmax_t{256} << 20)) std::abort();  // the limit of all tables together
    if (!unpacked) {
        for (const std::string& name : names)
            if (!std::filesystem::is_regular_file(destination / name)) std::abort();  // accepted whole
        if (listed) std::abort();  // unpacked, yet the listing refused it
    }
    return 0;
}
