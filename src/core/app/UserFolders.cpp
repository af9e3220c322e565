#include "app/UserFolders.h"

#include <system_error>

#include "data/TableFile.h"

namespace kelvora {

namespace fs = std::filesystem;

namespace {

bool HasTables(const fs::path& folder)
{
    std::error_code error;
    for (const char* name : kTableFileNames)
        if (fs::is_regular_file(folder / name, error)) return true;
    return false;
}

// Copies the regular files directly in `from` that `to` does not have yet; empty on success,
// else what failed.
std::string CopyMissingFiles(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (!fs::is_directory(from, error)) return {};
    fs::create_directories(to, error);
    if (error) return "não foi possível criar a pasta " + to.string() + ": " + error.message();
    for (const auto& entry : fs::directory_iterator(from, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        const fs::path target = to / entry.path().filename();
        if (fs::exists(target, entryError)) continue;
        fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, entryError);
        if (entryError) return "não foi possível copiar " + entry.path().string() + ": " + entryError.message();
    }
    if (error) return "não foi possível ler a pasta " + from.string() + ": " + error.message();
    return {};
}

// The first table of `folder` that does not read, as the user should see it; empty when all read.
std::string FirstUnreadableTable(const fs::path& folder)
{
    std::error_code error;
    for (const char* name : kTableFileNames) {
        if (!fs::exists(folder / name, error)) continue;
        TableReadResult read = ReadTableFile(folder / name);
        if (!read.ok()) {
            read.error->file = name;
            return read.error->Text();
        }
    }
    return {};
}

}  // namespace

void PrepareUserFolders(const AppPaths& paths, Messages& messages)
{
    if (paths.Portable()) return;
    std::error_code error;
    for (const fs::path& folder : {paths.UserDir(), paths.BackupDir()}) {
        fs::create_directories(folder, error);
        if (error) {
            messages.ShowMsg("Não foi possível criar a pasta " + folder.string() + ": " + error.message()
                             + ".\nVerifique as permissões da sua pasta pessoal.");
            return;
        }
    }
    if (paths.defaultConfigurationFile.empty() || fs::exists(paths.configurationFile, error)
        || !fs::is_regular_file(paths.defaultConfigurationFile, error))
        return;
    fs::create_directories(paths.configurationFile.parent_path(), error);
    if (!error) fs::copy_file(paths.defaultConfigurationFile, paths.configurationFile, fs::copy_options::skip_existing, error);
    if (error)
        messages.ShowMsg("Não foi possível criar o arquivo de configuração " + paths.configurationFile.string() + ": "
                         + error.message() + ".");
}

fs::path OlderTablesFolder(const AppPaths& paths)
{
    if (paths.Portable() || !paths.dataDirOverride.empty() || HasTables(paths.DataDir())) return {};
    std::error_code error;
    for (const fs::path& older : paths.olderProgramFolders) {
        if (fs::equivalent(older / "dados", paths.DataDir(), error)) continue;
        if (HasTables(older / "dados")) return older;
    }
    return {};
}

bool OfferOlderTables(const AppPaths& paths, Messages& messages)
{
    const fs::path older = OlderTablesFolder(paths);
    if (older.empty()) return false;
    const std::string question =
        "Encontramos os dados de uma instalação anterior do Kelvora em:\n" + (older / "dados").string()
        + "\n\nAgora os seus dados ficam na sua pasta pessoal:\n" + paths.DataDir().string()
        + "\n\nDeseja trazer para lá os empregadores, empregados, contratos, pagamentos e demais registros, "
          "com as cópias de segurança?\nOs arquivos antigos não serão alterados.";
    if (messages.AskMsg(question, "SN") != kAnswerYes) return false;

    // Copied beside the data folder first, and used only when every table reads.
    std::error_code error;
    fs::path staging = paths.DataDir();
    staging += ".trazendo";
    fs::remove_all(staging, error);
    std::string failure = CopyMissingFiles(older / "dados", staging);
    if (failure.empty()) {
        const std::string unreadable = FirstUnreadableTable(staging);
        if (!unreadable.empty()) failure = "uma tabela não pôde ser lida (" + unreadable + ")";
    }
    if (failure.empty()) {
        fs::remove(paths.DataDir(), error);  // only when it is an empty folder
        if (!fs::exists(paths.DataDir(), error)) {
            fs::rename(staging, paths.DataDir(), error);
            if (error) failure = "não foi possível usar a pasta " + paths.DataDir().string() + ": " + error.message();
        } else {
            // Files of the user's own (none of them a table) stay as they are.
            failure = CopyMissingFiles(staging, paths.DataDir());
            fs::remove_all(staging, error);
        }
    }
    if (!failure.empty()) {
        fs::remove_all(staging, error);
        messages.ShowMsg("Os dados da instalação anterior não foram trazidos: " + failure
                         + ".\n\nOs arquivos antigos continuam em " + (older / "dados").string()
                         + ", sem alteração. O programa começa agora com tabelas vazias.");
        return false;
    }
    std::string notes;
    if (const std::string copied = CopyMissingFiles(older / "bkp", paths.BackupDir()); !copied.empty())
        notes += "\n\nAs cópias de segurança não foram todas trazidas: " + copied + ".";
    const fs::path olderConfiguration = older / "bin" / paths.configurationFile.filename();
    if (!fs::exists(paths.configurationFile, error) && fs::is_regular_file(olderConfiguration, error)) {
        fs::create_directories(paths.configurationFile.parent_path(), error);
        fs::copy_file(olderConfiguration, paths.configurationFile, fs::copy_options::skip_existing, error);
    }
    messages.ShowMsg("Os dados foram trazidos para " + paths.DataDir().string()
                     + ".\nA pasta antiga não foi alterada; depois de conferir os seus registros, você pode apagá-la."
                     + notes);
    return true;
}

}  // namespace kelvora
