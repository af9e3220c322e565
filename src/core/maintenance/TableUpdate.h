#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/AtomicFileWriter.h"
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

// What became of one file.
struct FileUpdateResult {
    UpdatableFile kind = UpdatableFile::INSS;
    std::string status{kStatusNotChecked};
    std::string details;    // the lines new, changed or gone, or the errors found; may be empty
    bool replaced = false;  // the installed file was replaced (the old one kept as "<name>.anterior")
};

// The table update of the tools window: for the INSS table, the IRPF table and the rules file in
// turn, fetches "URL2" + its remote path; a text that begins with "# Kelvora" and whose first line
// differs from the installed file's first line replaces the installed file only when it loads
// cleanly (CheckTableText) and, when it changes lines of months already passed, only after the user
// agrees to it. Then shows "Status das tabelas:" with one line per file and the details. A
// connection failure shows "Nao foi possível realizar a conexão" and skips the files not yet
// fetched. With "URL2" empty it only says what to configure. An installed file that exists but
// cannot be read stops it before anything is fetched. `currentMonth` is "yyyy-mm".
std::vector<FileUpdateResult> UpdateTables(const UpdateSettings& settings,
                                           const std::filesystem::path& confFolder,
                                           const std::string& currentMonth, Messages& messages,
                                           const AtomicFileWriter& writer = AtomicFileWriter());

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
