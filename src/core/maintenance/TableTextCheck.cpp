#include "maintenance/TableTextCheck.h"

#include <algorithm>
#include <set>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/SplitText.h"

namespace kelvora {

namespace {

// Collects what the loader shows, so that its messages become problems of the check.
class CollectedMessages final : public Messages {
public:
    std::vector<std::string> texts;
    void ShowMsg(const std::string& text) override { texts.push_back(text); }
    int AskMsg(const std::string& text, const std::string&) override
    {
        texts.push_back(text);
        return kAnswerNo;
    }
    void PlainMessage(const std::string& text) override { texts.push_back(text); }
};

bool IsDataLine(const std::string& trimmed)
{
    return !trimmed.empty() && trimmed.front() != '#';
}

// The trimmed data lines of a text, in order, with their 1-based line numbers.
std::vector<std::pair<int, std::string>> DataLines(const std::string& text)
{
    std::vector<std::pair<int, std::string>> lines;
    const std::vector<std::string> all = SplitTextLines(text);
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::string trimmed = Trim(all[i]);
        if (IsDataLine(trimmed)) lines.emplace_back(static_cast<int>(i) + 1, std::move(trimmed));
    }
    return lines;
}

// Loads each data line of a tax table by itself, at its own line number, so that a fault of any
// line is found, not only of the line in force this month.
void CheckTaxLines(UpdatableFile kind, const std::string& text, const std::string& currentMonth,
                   std::vector<TaxTableProblem>& problems)
{
    const bool irpf = kind == UpdatableFile::IRPF;
    const std::string fileName = InfoOf(kind).localName;
    const std::string badLimit = irpf ? "ERRO Tabela IRPF" : "ERRO Tabela INSS";
    for (const auto& [number, line] : DataLines(text)) {
        // Blank lines before it keep the loader's line numbers those of the file.
        const std::string alone = std::string(static_cast<std::size_t>(number - 1), '\n') + line;
        CollectedMessages shown;
        TaxTables tables;
        // The latest possible month: the line is in force whatever its key.
        const TaxTablesLoadResult result = LoadTaxTablesFromTexts(
            "9999-12", irpf ? alone : std::string(), irpf ? std::string() : alone, tables, shown);
        for (const TaxTableProblem& problem : result.problems)
            if (problem.file == fileName) problems.push_back(problem);
        for (const std::string& message : shown.texts)
            if (message.starts_with(badLimit))
                problems.push_back({fileName, number, "limite negativo (" + message + ")"});
    }
    if (!problems.empty()) return;
    CollectedMessages shown;
    TaxTables tables;
    LoadTaxTablesFromTexts(currentMonth, irpf ? text : std::string(), irpf ? std::string() : text,
                           tables, shown);
    const TaxTable& table = irpf ? tables.irpf : tables.inss;
    if (table.brackets.empty())
        problems.push_back({fileName, 0, "nenhuma linha vale para o mês atual (" + currentMonth + ")"});
}

}  // namespace

const UpdatableFileInfo& InfoOf(UpdatableFile kind)
{
    for (const UpdatableFileInfo& info : kUpdatableFiles)
        if (info.kind == kind) return info;
    return kUpdatableFiles[0];
}

std::string LineMonth(const std::string& line)
{
    const std::string key = Trim(line.substr(0, line.find_first_of("|;")));
    if (key.size() < 7 || key[4] != '-') return {};
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 4 && (key[i] < '0' || key[i] > '9')) return {};
    return key.substr(0, 7);
}

TableTextCheck CheckTableText(UpdatableFile kind, const std::string& newText,
                              const std::string& installedText, const std::string& currentMonth)
{
    TableTextCheck check;
    const std::string fileName = InfoOf(kind).localName;
    if (!Trim(newText).starts_with(kTableHeader)) {
        check.problems.push_back({fileName, 1, "o arquivo não começa com \"# Kelvora\""});
        return check;
    }
    if (kind == UpdatableFile::Legislation)
        Legislation::FromText(newText, check.problems);
    else
        CheckTaxLines(kind, newText, currentMonth, check.problems);

    std::multiset<std::string> before, after;
    for (const auto& line : DataLines(installedText)) before.insert(line.second);
    for (const auto& line : DataLines(newText)) after.insert(line.second);
    for (const auto& [number, line] : DataLines(newText)) {
        auto same = before.find(line);
        if (same != before.end()) {
            before.erase(same);
            continue;
        }
        check.added.push_back(line);
    }
    for (const auto& line : DataLines(installedText)) {
        auto same = after.find(line.second);
        if (same != after.end()) {
            after.erase(same);
            continue;
        }
        check.removed.push_back(line.second);
    }
    // With nothing installed no month was computed from these tables: nothing to confirm.
    if (DataLines(installedText).empty()) return check;
    auto past = [&currentMonth](const std::string& line) {
        const std::string month = LineMonth(line);
        return !month.empty() && month < currentMonth;
    };
    for (const std::string& line : check.added)
        if (past(line)) check.pastChanges.push_back("+ " + line);
    for (const std::string& line : check.removed)
        if (past(line)) check.pastChanges.push_back("- " + line);
    return check;
}

}  // namespace kelvora
