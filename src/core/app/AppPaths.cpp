#include "app/AppPaths.h"

#include "app/ConfigurationFile.h"

namespace kelvora {

AppPaths AppPaths::ForExecutable(const std::filesystem::path& executable)
{
    const std::filesystem::path absolute = std::filesystem::absolute(executable).lexically_normal();
    AppPaths paths;
    paths.appDir = absolute.parent_path().parent_path();
    paths.configurationFile = ConfigurationFile::PathForExecutable(absolute);
    return paths;
}

}  // namespace kelvora
