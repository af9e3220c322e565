#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

inline constexpr std::string_view kInvalidLocationMessage = "Diretório inválido";

struct BackupLocation {
    bool valid = false;
    std::filesystem::path folder;  // the folder, when valid
    std::string message;           // what to show when not valid
};

// The location typed (blanks at the ends removed): valid when it is an absolute path. The folder
// is created when missing, even when the location is not valid (as the program always did); a
// failure to create it is shown instead of "Diretório inválido".
BackupLocation ValidateBackupLocation(const std::string& typed);

// The location the backup window's actions use: the removable medium when its option is chosen
// and there is one, else the folder typed.
std::string ChosenBackupLocation(bool removableChosen, const std::optional<std::filesystem::path>& medium,
                                 const std::string& typed);

// Where a listing looks: the location (blanks at the ends removed) when it is an absolute path;
// none otherwise. Listing only looks, so nothing is created (the actions say what is wrong).
std::optional<std::filesystem::path> BackupListingFolder(const std::string& location);

// The removable medium offered instead of the floppy drive: the first folder, by name, under
// "<root>/<user>" for each root in turn that is a mount point (its device differs from its
// parent's). Nothing when there is none.
std::optional<std::filesystem::path> RemovableMediaFolder(
    const std::string& user,
    const std::vector<std::filesystem::path>& roots = {"/media", "/run/media"});

// The login name of the user running the program ("" when unknown).
std::string CurrentUserName();

}  // namespace kelvora
