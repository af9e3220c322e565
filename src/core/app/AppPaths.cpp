#include "app/AppPaths.h"

#include <system_error>

#include "app/ConfigurationFile.h"

namespace kelvora {

namespace {

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::filesystem::path AppPaths::ConfFile(const std::string& name) const
{
    if (!confDirOverride.empty()) return confDirOverride / name;
    const std::filesystem::path updated = (updatedConfDirOverride.empty() ? ConfDir() : updatedConfDirOverride) / name;
    return Exists(updated) ? updated : InstalledConfDir() / name;
}

std::filesystem::path AppPaths::OccupationsFile() const
{
    const std::filesystem::path own = DataDir() / "cbo.txt";
    return Exists(own) ? own : SeedDir() / "cbo.txt";
}

AppPaths AppPaths::ForExecutable(const std::filesystem::path& executable)
{
    // Started through a link (~/.local/bin/kelvora-calc), the program folder is the link's target's.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::canonical(executable, error);
    if (error) absolute = std::filesystem::absolute(executable).lexically_normal();
    AppPaths paths;
    paths.appDir = absolute.parent_path().parent_path();
    paths.configurationFile = ConfigurationFile::PathForExecutable(absolute);
    return paths;
}

AppPaths AppPaths::ForInstallation(const std::filesystem::path& executable, const UserBaseFolders& user)
{
    AppPaths paths = ForExecutable(executable);
    paths.documentsDir = user.documents;
    if (Exists(paths.appDir / kPortableMarker)) return paths;
    paths.defaultConfigurationFile = paths.configurationFile;
    paths.userDir = user.dataHome / "kelvora";
    paths.configurationFile = user.configHome / "kelvora" / paths.configurationFile.filename();
    // A program folder of an earlier version kept the tables in its own dados/.
    paths.olderProgramFolders.push_back(paths.appDir);
    return paths;
}

}  // namespace kelvora
