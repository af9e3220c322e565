#include "backup/BackupLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "common/Formats.h"
#include "common/SystemErrorText.h"

namespace kelvora {

namespace {

bool IsMountPoint(const std::filesystem::path& folder)
{
    struct stat self {}, parent {};
    if (stat(folder.c_str(), &self) != 0 || !S_ISDIR(self.st_mode)) return false;
    if (stat(folder.parent_path().c_str(), &parent) != 0) return false;
    return self.st_dev != parent.st_dev;
}

}  // namespace

BackupLocation ValidateBackupLocation(const std::string& typed)
{
    BackupLocation location;
    const std::string text = Trim(typed);
    if (text.empty()) {
        location.message = std::string(kInvalidLocationMessage);
        return location;
    }
    const std::filesystem::path folder(text);
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            location.message = "Não foi possível criar a pasta " + text + ": " + SystemErrorText(code) + ".";
            return location;
        }
    }
    if (!folder.is_absolute()) {
        location.message = std::string(kInvalidLocationMessage);
        return location;
    }
    location.valid = true;
    location.folder = folder.lexically_normal();
    return location;
}

std::optional<std::filesystem::path> RemovableMediaFolder(const std::string& user,
                                                          const std::vector<std::filesystem::path>& roots)
{
    if (user.empty()) return std::nullopt;
    for (const std::filesystem::path& root : roots) {
        std::vector<std::filesystem::path> folders;
        std::error_code code;
        for (std::filesystem::directory_iterator it(root / user, code), end; !code && it != end; it.increment(code))
            folders.push_back(it->path());
        std::sort(folders.begin(), folders.end());
        for (const std::filesystem::path& folder : folders)
            if (IsMountPoint(folder)) return folder;
    }
    return std::nullopt;
}

std::string CurrentUserName()
{
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return entry->pw_name;
    const char* name = std::getenv("USER");
    return name ? name : "";
}

std::string ChosenBackupLocation(bool removableChosen, const std::optional<std::filesystem::path>& medium,
                                 const std::string& typed)
{
    return removableChosen && medium ? medium->string() : typed;
}

std::optional<std::filesystem::path> BackupListingFolder(const std::string& location)
{
    const std::filesystem::path folder(Trim(location));
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace kelvora
