#include "backup/BackupOperations.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "app/AppPaths.h"
#include "backup/BackupArchive.h"
#include "backup/BackupNames.h"
#include "backup/RestoreLeftovers.h"
#include "common/Messages.h"
#include "common/SystemErrorText.h"
#include "data/AtomicFileWriter.h"
#include "data/DataFolderLock.h"
#include "data/DefinedFields.h"
#include "data/TDM.h"
#include "data/TableFile.h"

namespace kelvora {

namespace {

constexpr DateTime kOneSecond = 1.0 / 86400.0;

// fsync of a file or folder; errno value or 0.
int SyncPath(const std::filesystem::path& path, bool folder)
{
    const int fd = open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return result;
}

// Every file directly in the folder, then the folder itself.
int SyncFolder(const std::filesystem::path& folder)
{
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (it->is_regular_file(code))
            if (const int error = SyncPath(it->path(), false)) return error;
    if (code) return code.value();
    return SyncPath(folder, true);
}

// A new empty folder "<parent>/.<stem>-XXXXXX".
std::optional<std::filesystem::path> MakeFolderBeside(const std::filesystem::path& parent, const std::string& stem)
{
    std::string pattern = (parent / ("." + stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

std::string ReadFailureText(const std::string& reason)
{
    return "O arquivo de backup não pôde ser restaurado: " + reason + ".\nSeus dados atuais não foram alterados.";
}

int Injected()
{
    return EIO;
}

}  // namespace

std::vector<std::string> BackupTableNames()
{
    return {std::begin(kTableFileNames), std::end(kTableFileNames)};
}

std::vector<std::string> BackupLaterTableNames()
{
    return {"Filhos.xml", "Ponto.xml"};
}

BackupResult CreateBackup(TDM& dm, const std::filesystem::path& location, DateTime now, bool keepExisting)
{
    BackupResult result;
    if (!dm.SaveAllTables()) {
        result.error = "Não foi possível gravar todas as tabelas; a cópia de segurança não foi feita.";
        return result;
    }
    std::string name = BackupArchiveName(now);
    std::error_code code;
    while (keepExisting && std::filesystem::exists(location / name, code)) {
        now += kOneSecond;
        name = BackupArchiveName(now);
    }
    std::string temporary = (location / ("." + name + ".tmp-XXXXXX")).string();
    const int fd = mkstemps(temporary.data(), 0);
    if (fd < 0) {
        result.error = "Não foi possível criar a cópia de segurança em " + location.string() + ": "
                       + SystemErrorText(errno) + ".";
        return result;
    }
    close(fd);
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        result.error = "A cópia de segurança não foi feita: " + reason + ".";
        return result;
    };
    std::vector<std::string> names = BackupTableNames();
    for (const std::string& later : BackupLaterTableNames())
        if (std::filesystem::is_regular_file(dm.DataFolder() / later, code)) names.push_back(later);
    if (auto error = WriteTablesArchive(temporary, dm.DataFolder(), names)) return fail(*error);
    std::vector<ArchiveEntry> entries;
    if (auto error = ListArchive(temporary, entries)) return fail(*error);
    for (const std::string& table : names) {
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const ArchiveEntry& entry) {
            return entry.regularFile && entry.path == kArchiveDataFolder + table;
        });
        if (!listed) return fail("a tabela " + table + " não ficou no arquivo");
    }
    if (const int error = SyncPath(temporary, false)) return fail(SystemErrorText(error));
    std::filesystem::rename(temporary, location / name, code);
    if (code) return fail(SystemErrorText(code));
    SyncPath(location, true);
    result.ok = true;
    result.archive = location / name;
    return result;
}

RestoreResult RestoreBackup(TDM& dm, const std::filesystem::path& archive, const std::filesystem::path& safetyFolder,
                            DateTime now, const std::function<bool(RestoreStep)>& failAt)
{
    RestoreResult result;
    auto failing = [&failAt](RestoreStep step) { return failAt && failAt(step); };
    const std::vector<std::string> names = BackupTableNames();

    // A data folder that is a link (the data on another disk) is restored where it points: the
    // link stays, and the new tables land where the program reads them.
    std::error_code code;
    const std::filesystem::path dataFolder = std::filesystem::canonical(dm.DataFolder(), code);
    struct stat dataFolderStatus {};
    if (code || stat(dataFolder.c_str(), &dataFolderStatus) != 0) {
        result.error = ReadFailureText("não foi possível encontrar a pasta de dados " + dm.DataFolder().string()
                                       + " (" + SystemErrorText(code ? code.value() : errno) + ")");
        return result;
    }
    const auto staging = MakeFolderBeside(dataFolder.parent_path(), RestoreFolderStem(dataFolder));
    if (!staging) {
        result.error = ReadFailureText("não foi possível criar uma pasta de trabalho ao lado de "
                                       + dataFolder.string() + " (" + SystemErrorText(errno) + ")");
        return result;
    }
    auto removeStaging = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(*staging, ignored);
    };
    // From the closing of the tables to the end: the data folder's lock, taken over from the data
    // module without a gap, and the new folder's, taken before the exchange; so no other copy of
    // the program opens either folder, or takes the folder beside for the leftover of a crash.
    DataFolderLock lock;
    DataFolderLock newFolderLock;
    auto abandon = [&](const std::string& error) {
        removeStaging();
        newFolderLock.Release();
        lock.Release();
        if (result.tablesClosed && dm.OpenAll()) result.tablesClosed = false;
        result.error = error;
        return result;
    };

    // 1. Unpack and 2. check, while the data in use is untouched and open.
    if (failing(RestoreStep::Unpack)) return abandon(ReadFailureText(SystemErrorText(Injected())));
    const std::vector<std::string> later = BackupLaterTableNames();
    if (auto error = ExtractTablesArchive(archive, *staging, names, later)) return abandon(ReadFailureText(*error));
    std::vector<std::string> restored = names;
    for (const std::string& name : later)
        if (std::filesystem::is_regular_file(*staging / name, code)) restored.push_back(name);
    for (const std::string& name : restored) {
        const TableReadResult read = ReadTableFile(*staging / name);
        if (!read.ok() || failing(RestoreStep::Check))
            return abandon(ReadFailureText("a tabela " + name + " do arquivo está danificada"
                                           + (read.ok() ? std::string() : " (" + read.error->Text() + ")")));
        // A table is the table its name says by its fields, or the next start finds it "corrompida".
        if (const auto mismatch = FieldMismatch(read.table, FieldsOfTableFile(name)))
            return abandon(ReadFailureText("o arquivo " + name + " do backup não contém a tabela " + name + " ("
                                           + *mismatch + ")"));
    }
    // 3. The data in use, kept first.
    if (failing(RestoreStep::SafetyBackup))
        return abandon("Não foi possível guardar os dados atuais numa cópia de segurança ("
                       + SystemErrorText(Injected()) + "); nada foi restaurado.");
    const BackupResult safety = CreateBackup(dm, safetyFolder, now, true);
    if (!safety.ok) return abandon(safety.error + "\nNada foi restaurado: os dados atuais ficam como estão.");
    result.safetyBackup = safety.archive;

    // 4. Close the tables, keeping the lock.
    result.tablesClosed = true;
    if (failing(RestoreStep::CloseTables) || !dm.SaveAndCloseAllTables(&lock))
        return abandon("Não foi possível fechar as tabelas; nada foi restaurado.");
    if (!lock.Held() && lock.Acquire(dataFolder) != DataFolderLock::Outcome::Acquired)
        return abandon("A pasta de dados está em uso por outra cópia do programa; nada foi restaurado.");

    // 5. The other files of the data folder go with the new tables, the folder keeps its
    // permissions; everything reaches the disk.
    for (std::filesystem::directory_iterator it(dataFolder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        std::error_code typeCode;
        if (!it->is_regular_file(typeCode) || name == DataFolderLock::kLockFileName
            || std::find(restored.begin(), restored.end(), name) != restored.end())
            continue;
        if (std::any_of(names.begin(), names.end(), [&](const std::string& t) { return IsTemporaryFileName(name, t); }))
            continue;
        std::filesystem::copy_file(it->path(), *staging / name, code);
        if (code) break;
    }
    int prepared = code ? code.value() : 0;
    if (prepared == 0 && chmod(staging->c_str(), dataFolderStatus.st_mode & 07777) != 0) prepared = errno;
    if (prepared == 0 && newFolderLock.Acquire(*staging) != DataFolderLock::Outcome::Acquired) prepared = EAGAIN;
    if (prepared == 0) prepared = SyncFolder(*staging);
    if (failing(RestoreStep::Prepare)) prepared = Injected();
    if (prepared != 0)
        return abandon("Não foi possível preparar a restauração (" + SystemErrorText(prepared) + "); nada foi restaurado.");

    // 6. One step: the data folder now holds the new tables, the folder beside the old ones.
    int swapped = failing(RestoreStep::Swap) ? Injected() : 0;
    if (swapped == 0 && renameat2(AT_FDCWD, staging->c_str(), AT_FDCWD, dataFolder.c_str(), RENAME_EXCHANGE) != 0)
        swapped = errno;
    if (swapped != 0)
        return abandon("Não foi possível trocar a pasta de dados (" + SystemErrorText(swapped)
                       + "); nada foi restaurado.");
    SyncPath(dataFolder.parent_path(), true);

    // 7. The old data is in the safety backup; what is left beside is removed at the next start
    // if this fails.
    if (!failing(RestoreStep::Cleanup)) removeStaging();
    result.ok = true;
    return result;
}

bool RestoreWithQuestions(TDM& dm, const std::filesystem::path& archive, const std::filesystem::path& safetyFolder,
                          DateTime now, Messages& messages)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(archive, code)) {
        messages.ShowMsg("Arquivo " + archive.string() + " não encontrado.");
        return false;
    }
    if (messages.AskMsg(std::string(kRestoreQuestion), "SNC") != kAnswerYes) return false;
    if (messages.AskMsg(std::string(kRestartQuestion), "SN") != kAnswerYes) return false;
    const RestoreResult result = RestoreBackup(dm, archive, safetyFolder, now);
    if (!result.ok) {
        messages.ShowMsg(result.error);
        return result.tablesClosed;
    }
    messages.ShowMsg("Os dados que estavam em uso foram guardados na cópia de segurança "
                     + result.safetyBackup.filename().string() + ", na pasta "
                     + result.safetyBackup.parent_path().string() + ".");
    messages.ShowMsg(std::string(kRestoreDoneMessage));
    return true;
}

bool DeleteBackup(const std::filesystem::path& location, const std::string& name, Messages& messages)
{
    const std::string question =
        "O backup \"" + BackupDisplayText(name) + "\" vai ser excluído.\nVocê confirma a operação?";
    if (messages.AskMsg(question, "SN") != kAnswerYes) return false;
    std::error_code code;
    if (!std::filesystem::remove(location / name, code) || code) {
        messages.ShowMsg("Não foi possível excluir o arquivo " + (location / name).string() + ": "
                         + (code ? SystemErrorText(code) : std::string("arquivo não encontrado")) + ".");
        return false;
    }
    return true;
}

}  // namespace kelvora
