#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

class Messages;
class TDM;

inline constexpr std::string_view kOperationDoneMessage = "Operação concluída.";
inline constexpr std::string_view kRestoreQuestion =
    "Esta operação vai eliminar os dados presentes atualmente em sua instalação e recuperar a base "
    "de dados a partir do arquivo de backup selecionado.\nVocê confirma a operação?";
inline constexpr std::string_view kRestartQuestion =
    "Depois que os backups forem restaurados, você precisa reiniciar o aplicativo.\nPressione SIM "
    "para continuar.";
inline constexpr std::string_view kRestoreDoneMessage = "PRONTO!\nO aplicativo será fechado agora";

// The table files an archive holds: the eight of the data folder.
std::vector<std::string> BackupTableNames();
// Tables that came after archives already existed (the children of the salário-família): written
// into every new archive, restored when an archive holds them; an older archive without them keeps
// the ones in use.
std::vector<std::string> BackupLaterTableNames();

struct BackupResult {
    bool ok = false;
    std::filesystem::path archive;  // the archive made, when ok
    std::string error;              // what went wrong, for the user, when not ok
};

// Saves every table and writes the archive of the data folder's tables into `location`: first
// under a temporary name, then checked to list every table file, then renamed to its name for
// `now` (replacing a backup of the same second, unless `keepExisting`, when the next free second
// is taken). On any failure nothing is left in `location` but what was there before.
BackupResult CreateBackup(TDM& dm, const std::filesystem::path& location, DateTime now,
                          bool keepExisting = false);

// The steps of a restore, in order; a test makes any of them fail.
enum class RestoreStep {
    Unpack,        // the archive's tables into a folder beside the data folder
    Check,         // every table unpacked loads
    SafetyBackup,  // the data in use kept as a new backup
    CloseTables,   // every table saved and closed
    Prepare,       // the data folder's other files copied beside the new tables, all synced
    Swap,          // the new folder and the data folder exchanged in one step
    Cleanup,       // the old data (now in the folder beside) removed
};

struct RestoreResult {
    bool ok = false;
    bool tablesClosed = false;          // the tables are closed: the program must end now
    std::filesystem::path safetyBackup; // the backup of the data that was in use
    std::string error;                  // for the user, when not ok
};

// Puts the tables of `archive` in place of the data folder's: unpacks them into a new folder beside
// the data folder (refusing hostile archives), checks that every table loads, keeps the data in
// use as a backup in `safetyFolder`, saves and closes the tables, and exchanges the two folders in
// one step of the file system. Until that exchange the data folder is untouched (and the tables are
// open again after a failure); after it, the data folder holds all the new tables. `failAt` makes
// the step it returns true for fail as the system would.
RestoreResult RestoreBackup(TDM& dm, const std::filesystem::path& archive, const std::filesystem::path& safetyFolder,
                            DateTime now, const std::function<bool(RestoreStep)>& failAt = {});

// The restore of the backup window, with its questions: "Arquivo <path> não encontrado." when the
// archive is gone; the two questions (anything but Sim cancels); then RestoreBackup, and on success
// where the data in use was kept and "PRONTO!\nO aplicativo será fechado agora". True when the
// program must end now.
bool RestoreWithQuestions(TDM& dm, const std::filesystem::path& archive, const std::filesystem::path& safetyFolder,
                          DateTime now, Messages& messages);

// Asks "O backup "<display>" vai ser excluído.\nVocê confirma a operação?" and on Sim deletes it.
// True when deleted; a failed deletion is shown.
bool DeleteBackup(const std::filesystem::path& location, const std::string& name, Messages& messages);

}  // namespace kelvora
