#include "CalcPaths.h"

#include <filesystem>
#include <system_error>

#include "app/UserBaseFolders.h"

namespace kelvora::calc {

bool ToolPaths(const CalcArguments& args, const char* argv0, AppPaths& paths, std::string& error)
{
    paths = AppPaths::ForExecutable(argv0);
    std::error_code ignored;
    if (args.Has("--conf")) {
        paths.confDirOverride = args.Text("--conf");
        if (std::filesystem::is_directory(paths.confDirOverride, ignored)) return true;
        error = "pasta de tabelas não encontrada: " + paths.confDirOverride.string();
        return false;
    }
    paths.updatedConfDirOverride = AppPaths::ForInstallation(argv0, UserBaseFolders::FromProcess()).ConfDir();
    if (std::filesystem::is_directory(paths.InstalledConfDir(), ignored)
        || std::filesystem::is_directory(paths.updatedConfDirOverride, ignored))
        return true;
    error = "pasta de tabelas não encontrada: " + paths.InstalledConfDir().string();
    return false;
}

}  // namespace kelvora::calc
