#include "app/DataFolderCheck.h"

#include <system_error>

#include "data/TableRecovery.h"

namespace kelvora {

void CheckDataFolder(const AppPaths& paths, Messages& messages)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(paths.DataDir(), error)) {
        if (!fs::is_directory(paths.SeedDir(), error)) {
            messages.PlainMessage("INCONSISTÊNCIA NA INSTALAÇÃO. FAVOR REINSTALAR O APLICATIVO!");
            return;
        }
        fs::create_directories(paths.DataDir(), error);
    }
    if (!fs::is_directory(paths.SeedDir(), error)) return;
    for (const char* name : kTableFileNames) {
        std::string reason;
        if (CopySeedTable(paths.DataDir(), paths.SeedDir(), name, AtomicFileWriter(), &reason)
            == SeedCopyOutcome::Failed)
            messages.ShowMsg("Não foi possível copiar a tabela vazia \"" + std::string(name)
                             + "\" para a pasta de dados: " + reason);
    }
}

}  // namespace kelvora
