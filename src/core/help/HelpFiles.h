#pragma once

#include <filesystem>

#include "app/AppPaths.h"

namespace kelvora {

// The installed files of the help windows, under the program folder.
inline std::filesystem::path LinksFile(const AppPaths& paths) { return paths.ConfFile("links.txt"); }
// The names of the About window and of the institutional credits, one "item: text" a line.
inline std::filesystem::path CreditsFile(const AppPaths& paths) { return paths.ConfFile("creditos.txt"); }
inline std::filesystem::path WelcomeTextFile(const AppPaths& paths) { return paths.HelpDir() / "Boasvindas.html"; }
inline std::filesystem::path WelcomeBannerFile(const AppPaths& paths)
{
    return paths.ImagesDir() / "ban5small-help.png";
}
// The program's picture at 128 pixels (About, credits) and 48 (the About window's hidden panel).
inline std::filesystem::path ProgramPictureFile(const AppPaths& paths, int size)
{
    return paths.ImagesDir() / ("kelvora-" + std::to_string(size) + ".png");
}
// The booklet, made by the build from the help pages.
inline std::filesystem::path BookletFile(const AppPaths& paths) { return paths.appDir / "docs" / "ManualKelvora.pdf"; }

}  // namespace kelvora
