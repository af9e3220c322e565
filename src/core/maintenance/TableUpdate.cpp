#include "maintenance/TableUpdate.h"

#include <fstream>
#include <iterator>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/Messages.h"
#include "common/SplitText.h"
#include "common/SystemErrorText.h"
#include "maintenance/HttpText.h"
#include "maintenance/TableTextCheck.h"

namespace kelvora {

namespace {

constexpr std::size_t kLinesShown = 12;  // lines listed per file; the rest are counted

// A received or chosen file: its text in memory (UTF-8) and its form on disk (Windows-1252).
// Files may come in either encoding; blanks at both ends are removed, lines end in "\n".
struct TableText {
    std::string utf8;
    std::string disk;
    std::string firstLine;
};

TableText Normalize(std::string_view bytes)
{
    const std::string text = Trim(IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes));
    TableText result;
    const std::vector<std::string> lines = SplitTextLines(text);
    for (const std::string& line : lines) result.utf8 += line + "\n";
    if (!lines.empty()) result.firstLine = lines.front();
    result.disk = Utf8ToCp1252(result.utf8);
    return result;
}

struct InstalledFile {
    bool readable = true;
    std::string utf8;  // empty when there is no file
    std::string error;
};

InstalledFile ReadInstalled(const std::filesystem::path& file)
{
    InstalledFile installed;
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return installed;
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        installed.readable = false;
        installed.error = "Não foi possível ler o arquivo " + file.string() + ": "
                          + SystemErrorText(errno) + ". Nenhuma tabela foi obtida.";
        return installed;
    }
    installed.utf8 = Cp1252ToUtf8(bytes);
    return installed;
}

std::string FirstLine(const std::string& text)
{
    const std::vector<std::string> lines = SplitTextLines(text);
    return lines.empty() ? std::string() : lines.front();
}

void AppendList(std::string& text, const std::vector<std::string>& lines, const std::string& prefix)
{
    for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) text += "\n" + prefix + lines[i];
    if (lines.size() > kLinesShown)
        text += "\n(e mais " + std::to_string(lines.size() - kLinesShown) + " linhas)";
}

std::vector<std::string> ChangeTexts(const std::vector<FigureChange>& changes)
{
    std::vector<std::string> texts;
    for (const FigureChange& change : changes) texts.push_back(change.Text());
    return texts;
}

std::string ChangeDetails(const UpdatableFileInfo& info, const TableTextCheck& check)
{
    if (check.changes.empty()) return {};
    std::string details = "Valores que mudam (" + std::string(info.label) + "):";
    AppendList(details, ChangeTexts(check.changes), "  ");
    return details;
}

std::string ProblemDetails(const UpdatableFileInfo& info, const TableTextCheck& check)
{
    std::vector<std::string> texts;
    for (const TaxTableProblem& problem : check.problems) texts.push_back(problem.Text());
    std::string details = "Erros no arquivo recebido (" + std::string(info.label) + "):";
    AppendList(details, texts, "  ");
    return details;
}

std::string PastChangesQuestion(const UpdatableFileInfo& info, const TableTextCheck& check)
{
    std::string text = "O novo arquivo da " + std::string(info.label)
                       + " muda os valores de meses que já passaram:\n";
    AppendList(text, ChangeTexts(check.PastChanges()), "  ");
    text += "\n\nOs cálculos desses meses, se forem refeitos, podem dar valores diferentes dos já "
            "pagos. Deseja instalar o novo arquivo assim mesmo?";
    return text;
}

// Checks a new text against the installed one and installs it when it may.
FileUpdateResult Apply(const UpdatableFileInfo& info, const TableText& text, const InstalledFile& installed,
                       const std::filesystem::path& target, const std::string& currentMonth,
                       Messages& messages, const AtomicFileWriter& writer)
{
    FileUpdateResult result;
    result.kind = info.kind;
    const TableTextCheck check = CheckTableText(info.kind, text.utf8, installed.utf8, currentMonth);
    if (!check.Loads()) {
        result.status = kStatusRefused;
        result.details = ProblemDetails(info, check);
        return result;
    }
    // Lines moved, comments or a new header alone change no figure: the installed file stays.
    if (check.compared && check.changes.empty()) {
        result.status = kStatusNoNeed;
        return result;
    }
    if (!check.PastChanges().empty() && messages.AskMsg(PastChangesQuestion(info, check), "SN") != kAnswerYes) {
        result.status = kStatusKept;
        result.details = ChangeDetails(info, check);
        return result;
    }
    if (const auto error = ReplaceKeepingPrevious(target, text.disk, writer)) {
        result.status = "não foi possível gravar o arquivo (" + *error + "); a tabela instalada foi mantida";
        return result;
    }
    result.status = kStatusUpdated;
    result.replaced = true;
    result.details = ChangeDetails(info, check);
    return result;
}

std::string StatusMessage(const std::vector<FileUpdateResult>& results)
{
    std::string text = "Status das tabelas:\n";
    std::string details;
    for (const FileUpdateResult& result : results) {
        text += "\n" + std::string(InfoOf(result.kind).label) + ": " + result.status;
        if (!result.details.empty()) details += "\n\n" + result.details;
    }
    return text + details;
}

std::optional<UpdatableFile> KindOf(const std::string& text)
{
    const std::string lower = LowerCaseText(text);
    if (lower.find("inss") != std::string::npos) return UpdatableFile::INSS;
    if (lower.find("irpf") != std::string::npos) return UpdatableFile::IRPF;
    if (lower.find("legisla") != std::string::npos) return UpdatableFile::Legislation;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceKeepingPrevious(const std::filesystem::path& target,
                                                  std::string_view bytes, const AtomicFileWriter& writer)
{
    std::error_code code;
    if (std::filesystem::exists(target, code)) {
        std::ifstream in(target, std::ios::binary);
        std::string previous((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) return "não foi possível ler o arquivo instalado";
        std::filesystem::path kept = target;
        kept += ".anterior";
        if (const auto error = writer.Write(kept, previous))
            return "cópia do arquivo anterior: " + *error;
    }
    return writer.Write(target, bytes);
}

FetchedTables FetchTableFiles(const UpdateSettings& settings, const std::atomic<bool>* cancel,
                              const FetchProgress& progress)
{
    FetchedTables fetched;
    const std::string base = Trim(settings.url2);
    for (std::size_t i = 0; i < std::size(kUpdatableFiles); ++i) {
        HttpLimits limits;
        limits.deadline = settings.deadline;
        limits.cancel = cancel;
        if (progress)
            limits.progress = [&progress, i](std::uint64_t bytes, std::uint64_t announced) {
                progress(i, bytes, announced);
            };
        fetched.answers.push_back(HttpGetText(base + kUpdatableFiles[i].remotePath, settings.timeout, limits));
        if (cancel && cancel->load()) {
            fetched.cancelled = true;
            break;
        }
        if (!fetched.answers.back().ok) break;
    }
    return fetched;
}

std::vector<FileUpdateResult> UpdateTables(const UpdateSettings& settings,
                                           const std::filesystem::path& confFolder,
                                           const std::string& currentMonth, Messages& messages,
                                           const AtomicFileWriter& writer, const TableFetcher& fetch)
{
    if (Trim(settings.url2).empty()) {
        messages.ShowMsg(NoAddressMessage("URL2", settings.configurationFile));
        return {};
    }
    std::vector<InstalledFile> installed;
    for (const UpdatableFileInfo& info : kUpdatableFiles) {
        installed.push_back(ReadInstalled(confFolder / info.localName));
        if (!installed.back().readable) {
            messages.ShowMsg(installed.back().error);
            return {};
        }
    }
    std::vector<FileUpdateResult> results;
    for (const UpdatableFileInfo& info : kUpdatableFiles) {
        FileUpdateResult result;
        result.kind = info.kind;
        results.push_back(result);
    }
    const FetchedTables fetched = fetch ? fetch(settings) : FetchTableFiles(settings);
    if (fetched.cancelled) {
        messages.ShowMsg(std::string(kUpdateCancelledMessage));
        return results;
    }
    for (std::size_t i = 0; i < results.size() && i < fetched.answers.size(); ++i) {
        const UpdatableFileInfo& info = kUpdatableFiles[i];
        const HttpTextResult& answer = fetched.answers[i];
        if (!answer.ok) {
            messages.ShowMsg(std::string(kConnectionFailedMessage) + ": " + answer.error + ".");
            break;
        }
        const TableText text = Normalize(answer.body);
        if (!text.firstLine.starts_with(kTableHeader)) continue;  // not a table file: kept as it is
        if (text.firstLine == FirstLine(installed[i].utf8)) {
            results[i].status = kStatusNoNeed;
            continue;
        }
        results[i] = Apply(info, text, installed[i], confFolder / info.localName, currentMonth, messages, writer);
    }
    messages.ShowMsg(StatusMessage(results));
    return results;
}

std::optional<FileUpdateResult> InstallTableFromFile(const std::filesystem::path& chosen,
                                                     const std::filesystem::path& confFolder,
                                                     const std::string& currentMonth, Messages& messages,
                                                     const AtomicFileWriter& writer)
{
    std::ifstream in(chosen, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || (!in.good() && !in.eof())) {
        messages.ShowMsg("Não foi possível ler o arquivo " + chosen.string() + ": " + SystemErrorText(errno) + ".");
        return std::nullopt;
    }
    const TableText text = Normalize(bytes);
    std::optional<UpdatableFile> kind = KindOf(chosen.filename().string());
    if (!kind) kind = KindOf(text.firstLine);
    if (!kind) {
        messages.ShowMsg("Não foi possível saber qual tabela o arquivo " + chosen.filename().string()
                         + " contém: o nome do arquivo ou a sua primeira linha deve conter INSS, IRPF "
                           "ou Legislacao. Nada foi alterado.");
        return std::nullopt;
    }
    const UpdatableFileInfo& info = InfoOf(*kind);
    const std::filesystem::path target = confFolder / info.localName;
    const InstalledFile installed = ReadInstalled(target);
    if (!installed.readable) {
        messages.ShowMsg(installed.error);
        return std::nullopt;
    }
    const FileUpdateResult result = Apply(info, text, installed, target, currentMonth, messages, writer);
    std::string message = std::string(info.label) + " (arquivo " + chosen.filename().string() + "): " + result.status;
    if (!result.details.empty()) message += "\n\n" + result.details;
    messages.ShowMsg(message);
    return result;
}

}  // namespace kelvora
