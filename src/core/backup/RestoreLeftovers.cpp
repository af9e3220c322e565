#include "backup/RestoreLeftovers.h"

#include <algorithm>

#include "backup/BackupOperations.h"

namespace kelvora {

namespace {

bool HoldsEveryTable(const std::filesystem::path& folder)
{
    const std::vector<std::string> names = BackupTableNames();
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        std::error_code code;
        return std::filesystem::is_regular_file(folder / name, code);
    });
}

// ".kv_0100_2026-03-10-091500.tar.gz.tmp-XXXXXX": an archive whose writing was cut short.
bool IsTemporaryArchive(const std::string& name)
{
    return name.starts_with(".kv_") && name.find(".tar.gz.tmp-") != std::string::npos;
}

}  // namespace

std::string RestoreFolderStem(const std::filesystem::path& realDataFolder)
{
    return realDataFolder.filename().string() + "-restauro";
}

std::vector<std::filesystem::path> RemoveRestoreLeftovers(const std::filesystem::path& dataFolder,
                                                          const std::filesystem::path& backupFolder)
{
    std::vector<std::filesystem::path> kept;
    std::error_code code;
    const std::filesystem::path real = std::filesystem::canonical(dataFolder, code);
    if (!code) {
        const std::string prefix = "." + RestoreFolderStem(real) + "-";
        const bool dataComplete = HoldsEveryTable(real);
        for (std::filesystem::directory_iterator it(real.parent_path(), code), end; !code && it != end;
             it.increment(code)) {
            const std::string name = it->path().filename().string();
            std::error_code typeCode;
            if (!name.starts_with(prefix) || name.size() != prefix.size() + 6 || !it->is_directory(typeCode)
                || it->is_symlink(typeCode))
                continue;
            if (!dataComplete) {
                kept.push_back(it->path());
                continue;
            }
            std::error_code ignored;
            std::filesystem::remove_all(it->path(), ignored);
        }
    }
    for (std::filesystem::directory_iterator it(backupFolder, code), end; !code && it != end; it.increment(code)) {
        std::error_code typeCode;
        if (IsTemporaryArchive(it->path().filename().string()) && it->is_regular_file(typeCode)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
    return kept;
}

}  // namespace kelvora
