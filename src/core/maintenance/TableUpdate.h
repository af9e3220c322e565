#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AtomicFileWriter.h"
#include "maintenance/HttpText.h"
#include "maintenance/UpdatableFiles.h"
#include "maintenance/UpdateSettings.h"

namespace kelvora {

class Messages;

inline constexpr std::string_view kStatusNotChecked = "não foi possível verificar";
inline constexpr std::string_view kStatusUpdated = "atualizada com sucesso!";
inline constexpr std::string_view kStatusNoNeed = "sem necessidade de atualização";
inline constexpr std::string_view kStatusRefused =
    "recusada: o arquivo recebido tem erros; a tabela instalada foi mantida";
inline constexpr std::string_view kStatusKept =
    "mantida a tabela instalada (as mudanças em meses passados não foram aceitas)";
inline constexpr std::string_view kConnectionFailedMessage = "Nao foi possível realizar a conexão";
inline constexpr std::string_view kUpdateCancelledMessage =
    "A atualização das tabelas foi cancelada; nenhuma tabela foi alterada.";

// The answers of the server for the three files, in the order of kUpdatableFiles.
struct FetchedTables {
    std::vector<HttpTextResult> answers;  // one per file asked; the asking stops at the first failure
    bool cancelled = false;
};

// Progress of the fetching: which file (0-based, of kUpdatableFiles), bytes so far, bytes
// announced (0 when unknown).
using FetchProgress = std::function<void(std::size_t, std::uint64_t, std::uint64_t)>;

// Asks the server for the three files in turn, each bounded by the settings' time-out, its
// deadline and kMaxDownloadBytes; stops at the first failure or when `cancel` is set. Touches
// nothing on disk and shows nothing: it may run on any thread.
FetchedTables FetchTableFiles(const UpdateSettings& settings, const std::atomic<bool>* cancel = nullptr,
                              const FetchProgress& progress = {});

// How UpdateTables gets the files: the window runs FetchTableFiles on another thread behind a
// progress bar with "Cancelar"; by default it is called directly.
using TableFetcher = std::function<FetchedTables(const UpdateSettings&)>;

// What became of one file.
struct FileUpdateResult {
    UpdatableFile kind = UpdatableFile::INSS;
    std::string status{kStatusNotChecked};
    std::string details;    // the figures that change, period by period, or the errors found; may be empty
    bool replaced = false;  // the installed file was replaced (the old one kept as "<name>.anterior")
};

// The table update of the tools window: for the INSS table, the IRPF table and the rules file in
// turn, fetches "URL2" + its remote path; a text that begins with "# Kelvora" and whose first line
// differs from the installed file's first line replaces the installed file only when it loads
// cleanly, covers every month the installed one covers and changes some month's figures
// (CheckTableText), and, when it changes the figures of months already passed, only after the
// user agrees to it. Then shows "Status das tabelas:" with one line per file and the details. A
// failed request shows "Nao foi possível realizar a conexão: <its reason>." and skips the files
// not yet fetched; a cancelled one shows kUpdateCancelledMessage and changes nothing. With "URL2" empty it only says what to configure. An installed file that exists but
// cannot be read stops it before anything is fetched. `currentMonth` is "yyyy-mm".
std::vector<FileUpdateResult> UpdateTables(const UpdateSettings& settings,
                                           const std::filesystem::path& confFolder,
                                           const std::string& currentMonth, Messages& messages,
                                           const AtomicFileWriter& writer = AtomicFileWriter(),
                                           const TableFetcher& fetch = {});

// A table or rules file chosen on disk, with the same checks: which file it is comes from its name
// or its first line ("INSS", "IRPF", "Legislacao"). Shows the outcome. Returns the result, or
// nothing when the file could not be read or told apart.
std::optional<FileUpdateResult> InstallTableFromFile(const std::filesystem::path& chosen,
                                                     const std::filesystem::path& confFolder,
                                                     const std::string& currentMonth, Messages& messages,
                                                     const AtomicFileWriter& writer = AtomicFileWriter());

// Replaces `target` with `bytes` atomically, first keeping the installed file's bytes as
// "<name>.anterior". Empty on success; otherwise the reason, and `target` is as it was.
std::optional<std::string> ReplaceKeepingPrevious(const std::filesystem::path& target,
                                                  std::string_view bytes, const AtomicFileWriter& writer);

}  // namespace kelvora
