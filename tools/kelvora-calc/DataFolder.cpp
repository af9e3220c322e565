#include "DataFolder.h"

#include <filesystem>

#include "CalcPaths.h"
#include "app/ConfigurationFile.h"

namespace kelvora::calc {

bool OpenDataFolder(const CalcArguments& args, const char* argv0, OpenedFolder& opened, std::string& error,
                    DateTime today)
{
    const std::filesystem::path folder = args.Text("--pasta");
    if (!std::filesystem::is_regular_file(folder / "Empregado.xml")) {
        error = "pasta de dados não encontrada ou sem as tabelas do Kelvora: " + folder.string();
        return false;
    }
    AppPaths paths;
    if (!ToolPaths(args, argv0, paths, error)) return false;
    paths.dataDirOverride = folder;
    if (today != 0) opened.clock = std::make_unique<FixedClock>(DateOnly(today) + 0.5);
    else opened.clock = std::make_unique<SystemClock>();
    opened.context = std::make_unique<AppContext>(paths, *opened.clock, opened.messages);
    if (!opened.context->Start()) {
        error = "não foi possível abrir as tabelas da pasta " + folder.string();
        return false;
    }
    ConfigurationFile configuration(paths.configurationFile);
    opened.context->rates.employerINSS = configuration.INSSAliquotaEmpregador();
    opened.context->rates.fgts = configuration.FGTSAliquota();
    return true;
}

}  // namespace kelvora::calc
