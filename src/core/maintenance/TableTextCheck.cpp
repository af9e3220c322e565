#include "maintenance/TableTextCheck.h"

#include <algorithm>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/SplitText.h"
#include "maintenance/CollectedMessages.h"

namespace kelvora {

namespace {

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
    // Each line loads alone: what the whole file may still hold wrong is two lines of one key.
    const TaxTablesLoadResult whole = LoadTaxTablesFromTexts(
        currentMonth, irpf ? text : std::string(), irpf ? std::string() : text, tables, shown);
    for (const TaxTableProblem& problem : whole.problems)
        if (problem.file == fileName) problems.push_back(problem);
    if (!problems.empty()) return;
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

std::vector<FigureChange> TableTextCheck::PastChanges() const
{
    std::vector<FigureChange> past;
    for (const FigureChange& change : changes)
        if (change.past) past.push_back(change);
    return past;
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

    if (!check.Loads()) return check;
    // With nothing installed no month was computed from it: nothing to compare.
    if (DataLines(installedText).empty()) return check;
    check.compared = true;
    check.changes = kind == UpdatableFile::Legislation
                        ? RulesFigureChanges(installedText, newText, currentMonth)
                        : TaxFigureChanges(kind, installedText, newText, currentMonth);
    std::vector<std::string> uncovered;
    for (const FigureChange& change : check.changes)
        if (change.uncovered) uncovered.push_back(change.period);
    if (!uncovered.empty()) {
        constexpr std::size_t kNamed = 3;
        std::string what = "o arquivo recebido não dá valores a meses que o arquivo instalado cobre: ";
        for (std::size_t i = 0; i < uncovered.size() && i < kNamed; ++i) what += (i ? "; " : "") + uncovered[i];
        if (uncovered.size() > kNamed) what += " e mais " + std::to_string(uncovered.size() - kNamed) + " períodos";
        check.problems.push_back({fileName, 0, what});
    }
    return check;
}

}  // namespace kelvora
