#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelvora {

// The user's own folders under the freedesktop base-directory rules: where the program keeps the
// user's data and configuration, and where documents are saved. Read from the environment here
// (no toolkit needed), so the core and its tests see the same rules.
struct UserBaseFolders {
    std::filesystem::path home;        // $HOME
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else home/.local/share
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else home/.config
    std::filesystem::path documents;   // $XDG_DOCUMENTS_DIR (or user-dirs.dirs) when it exists, else home

    // `variable` answers the value of an environment variable, or nothing when it is not set.
    // Relative or empty values are ignored, as the rules say.
    static UserBaseFolders From(const std::function<std::optional<std::string>(const std::string&)>& variable);
    // The same from this process's environment.
    static UserBaseFolders FromProcess();
};

// The documents folder written in a "user-dirs.dirs" text ('XDG_DOCUMENTS_DIR="$HOME/Documentos"'),
// with "$HOME" replaced by `home`; nothing when the text names none or names the home folder itself.
std::optional<std::filesystem::path> DocumentsDirInUserDirs(const std::string& text,
                                                            const std::filesystem::path& home);

}  // namespace kelvora
