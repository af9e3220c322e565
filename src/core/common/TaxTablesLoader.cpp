#include "common/TaxTablesLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "common/Encoding.h"
#include "common/SplitText.h"

namespace kelvora {

namespace {

// What tells the two files apart.
struct TableFileKind {
    const char* fileName;
    std::size_t bracketItems;    // items of a bracket field: limit, rate[, deduction]
    const char* badLimitMessage;  // shown once per limit below -2
};

const TableFileKind kIRPF = {kIRPFTableFile, 3, "ERRO Tabela IRPF Codigo: 1734"};
const TableFileKind kINSS = {kINSSTableFile, 2, "ERRO Tabela INSS Codigo: 2213"};

// Values that stand for a number that cannot be read, so that a damaged file shows in the results.
const Money kUnreadableAmount = Money::FromReais(-10);
const Money kUnreadableDependantDeduction = Money::FromReais(-1000);

// What a sane table holds: rates from 0 to 100 %, amounts from zero to below a billion reais. A
// line outside them is refused whole, so that no absurd value reaches the arithmetic.
const Rate kMaxRate = Rate::Percent(100);
const Money kAmountCeiling = Money::FromReais(1'000'000'000);

bool SaneAmount(Money amount)
{
    return amount >= Money() && amount < kAmountCeiling;
}

// Collects the problems of one file.
class ProblemLog {
public:
    ProblemLog(const char* fileName, std::vector<TaxTableProblem>& problems)
        : fileName_(fileName), problems_(problems) {}

    void Add(int line, const std::string& what) { problems_.push_back({fileName_, line, what}); }
    std::size_t Count() const { return problems_.size(); }

private:
    const char* fileName_;
    std::vector<TaxTableProblem>& problems_;
};

// The year of a month key, or 0 when its first four characters are not a number.
int KeyYear(const std::string& key)
{
    int year = 0;
    for (std::size_t i = 0; i < 4 && i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        year = year * 10 + (key[i] - '0');
    }
    return year;
}

// "yyyy-mm": only such keys order by date under a plain comparison.
bool IsMonthKey(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-') return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Cp1252ToUtf8(bytes);
}

// Reads one amount item; an unreadable one counts as `fallback` and is reported.
Money ReadAmount(const std::string& text, Money fallback, const char* what, int bracket, int line,
                 ProblemLog& log)
{
    Money value;
    if (Money::FromText(text, value)) return value;
    log.Add(line, "faixa " + std::to_string(bracket) + ": " + what + " \"" + text + "\" ilegível");
    return fallback;
}

struct LineInForce {
    int number = 0;                   // 1-based line number in the file
    std::vector<std::string> fields;  // split at "|"
    std::vector<std::string> keyItems;  // field 1 split at ";"
    bool refused = false;             // its key is repeated: no table is read from it
};

// The table line with the latest key not later than `key`, wherever it stands in the file: the
// order of the lines must not change any figure. Lines with a malformed key are skipped and
// reported: a plain comparison would choose them at random. Two lines with the same key make the
// file ambiguous: reported, and a month whose line in force is one of them gets no table.
// The key of a table line: its first item ("2026-01" of "2026-01;P | ..."), or nothing for a blank
// or comment line. Only the line chosen is split whole: a file holds a line for every month since
// the tables began.
std::optional<std::string_view> LineKey(std::string_view line)
{
    const std::string_view first = TrimmedView(line.substr(0, line.find('|')));
    if (first.empty() || first.front() == '#') return std::nullopt;
    return TrimmedView(first.substr(0, first.find(';')));
}

std::optional<LineInForce> FindLineInForce(const std::vector<std::string_view>& lines, const std::string& key,
                                           ProblemLog& log)
{
    std::optional<std::size_t> chosen;
    std::string_view chosenKey;
    std::map<std::string_view, int> firstLineOfKey;
    bool chosenKeyRepeated = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::optional<std::string_view> lineKey = LineKey(lines[i]);
        if (!lineKey) continue;
        if (!IsMonthKey(*lineKey)) {
            log.Add(number, "a chave \"" + std::string(*lineKey) + "\" não é um mês no formato aaaa-mm; linha ignorada");
            continue;
        }
        const auto [earlier, first] = firstLineOfKey.emplace(*lineKey, number);
        if (!first) {
            log.Add(number, "a chave \"" + std::string(*lineKey) + "\" já aparece na linha "
                                + std::to_string(earlier->second) + "; um mês não pode ter duas tabelas");
            if (chosen && chosenKey == *lineKey) chosenKeyRepeated = true;
            continue;
        }
        if (*lineKey <= key && (!chosen || *lineKey > chosenKey)) {
            chosen = i;
            chosenKey = *lineKey;
            chosenKeyRepeated = false;
        }
    }
    if (!chosen) return std::nullopt;
    LineInForce line;
    line.number = static_cast<int>(*chosen) + 1;
    SplitText(std::string(lines[*chosen]), line.fields, '|');
    SplitText(line.fields[0], line.keyItems, ';');
    if (chosenKeyRepeated) {
        log.Add(line.number, "linha recusada; o cálculo deste mês fica sem esta tabela até que "
                             "o arquivo seja corrigido ou atualizado");
        line.refused = true;
    }
    return line;
}

// The brackets of the line in force, from field 2 on. A line with any fault (a bracket that cannot
// be read, more than kMaxTaxBrackets brackets, a value outside the sane ranges, limits out of
// order) is refused: its faults are reported and the table stays empty, so that no month is
// computed from half a table.
std::vector<TaxBracket> ReadBrackets(const TableFileKind& kind, const LineInForce& line,
                                     Messages& messages, ProblemLog& log)
{
    const std::size_t problemsBefore = log.Count();
    std::vector<TaxBracket> brackets;
    if (line.fields.size() > std::size_t{kMaxTaxBrackets} + 1)
        log.Add(line.number, "mais de " + std::to_string(kMaxTaxBrackets) + " faixas");
    std::vector<std::string> items;
    for (std::size_t f = 1; f < line.fields.size(); ++f) {
        const int number = static_cast<int>(f);
        const std::string bracketName = "faixa " + std::to_string(number);
        if (static_cast<std::size_t>(SplitText(line.fields[f], items, ';')) != kind.bracketItems) {
            log.Add(line.number, bracketName + " deveria ter " + std::to_string(kind.bracketItems)
                                     + " itens e tem " + std::to_string(items.size()));
            continue;
        }
        TaxBracket bracket;
        bracket.limit = ReadAmount(items[0], kUnreadableAmount, "limite", number, line.number, log);
        if (!Rate::FromPercentText(items[1], bracket.rate))
            log.Add(line.number, bracketName + ": alíquota \"" + items[1] + "\" ilegível");
        else if (bracket.rate < Rate() || bracket.rate > kMaxRate)
            log.Add(line.number, bracketName + ": alíquota \"" + items[1] + "\" fora de 0 a 100 %");
        if (kind.bracketItems == 3) {
            bracket.deduction = ReadAmount(items[2], kUnreadableAmount, "dedução", number, line.number, log);
            if (bracket.deduction != kUnreadableAmount && !SaneAmount(bracket.deduction))
                log.Add(line.number, bracketName + ": dedução \"" + items[2] + "\" fora do razoável");
        }
        if (bracket.limit < Money::FromReais(-2)) messages.PlainMessage(kind.badLimitMessage);
        if (bracket.limit == Money::FromReais(-1)) {
            bracket.limit = kNoUpperLimit;
        } else if (bracket.limit != kUnreadableAmount && !SaneAmount(bracket.limit)) {
            log.Add(line.number, bracketName + ": limite \"" + items[0] + "\" fora do razoável");
        }
        if (!brackets.empty() && bracket.limit <= brackets.back().limit)
            log.Add(line.number, bracketName + ": o limite não é maior que o da faixa anterior");
        brackets.push_back(bracket);
    }
    if (log.Count() != problemsBefore) {
        log.Add(line.number, "linha recusada; o cálculo deste mês fica sem esta tabela até que "
                             "o arquivo seja corrigido ou atualizado");
        return {};
    }
    return brackets;
}

// The text of one file, or none when it could not be read; `where` names it in the problem.
struct FileText {
    std::optional<std::string> text;
    std::string where;
};

// The line in force of one file, or nothing (after the message, or a problem when the file could
// not be read).
std::optional<LineInForce> LoadLineInForce(const FileText& file, const std::string& key,
                                           const std::string& noLineMessage, Messages& messages,
                                           ProblemLog& log)
{
    const std::optional<std::string>& text = file.text;
    if (!text) {
        log.Add(0, "não foi possível ler o arquivo " + file.where);
        return std::nullopt;
    }
    std::optional<LineInForce> line = FindLineInForce(SplitTextLineViews(*text), key, log);
    if (!line) messages.PlainMessage(noLineMessage);
    if (line && line->refused) return std::nullopt;  // already reported
    return line;
}

void LoadIRPF(const std::string& key, const FileText& file, TaxTables& tables, Messages& messages,
              ProblemLog log)
{
    tables.irpf = TaxTable();
    tables.dependantDeduction = Money();
    const std::optional<LineInForce> line =
        LoadLineInForce(file, key, "FALHA 23747-IRPF - Procurava Mes=" + key, messages, log);
    if (!line) return;
    tables.irpf.validFrom = line->keyItems[0];
    const std::string deductionText = line->keyItems.size() > 1 ? line->keyItems[1] : "";
    // Without its dependant deduction the line cannot be used: read as a number, the gap would
    // raise the base for every dependant instead of lowering it.
    bool deductionRead = Money::FromText(deductionText, tables.dependantDeduction);
    if (!deductionRead) {
        tables.dependantDeduction = kUnreadableDependantDeduction;
        log.Add(line->number, deductionText.empty() ? std::string("falta a dedução por dependente")
                                                    : "dedução por dependente \"" + deductionText + "\" ilegível");
    } else if (!SaneAmount(tables.dependantDeduction)) {
        deductionRead = false;
        log.Add(line->number, "dedução por dependente \"" + deductionText + "\" fora do razoável");
    }
    tables.irpf.brackets = ReadBrackets(kIRPF, *line, messages, log);
    if (!deductionRead) {
        if (!tables.irpf.brackets.empty())
            log.Add(line->number, "linha recusada; o cálculo deste mês fica sem esta tabela até que "
                                  "o arquivo seja corrigido ou atualizado");
        tables.irpf.brackets.clear();
        tables.dependantDeduction = Money();
    }
}

void LoadINSS(const std::string& key, const FileText& file, TaxTables& tables, Messages& messages,
              ProblemLog log)
{
    tables.inss = TaxTable();
    tables.inssProgressive = false;
    const std::optional<LineInForce> line = LoadLineInForce(file, key, "FALHA 23747-INSS", messages, log);
    if (!line) return;
    tables.inss.validFrom = line->keyItems[0];
    tables.inssProgressive = line->keyItems.size() > 1 && line->keyItems[1] == "P";
    tables.inss.brackets = ReadBrackets(kINSS, *line, messages, log);
}

}  // namespace

std::string TaxTableProblem::Text() const
{
    return line > 0 ? file + ", linha " + std::to_string(line) + ": " + what : file + ": " + what;
}

namespace {

TaxTablesLoadResult LoadFromFileTexts(const std::string& monthKey, const FileText& irpf, const FileText& inss,
                                      TaxTables& tables, Messages& messages)
{
    TaxTablesLoadResult result;
    if (monthKey.size() != 7 || KeyYear(monthKey) < 1950) return result;
    result.keyAccepted = true;
    LoadIRPF(monthKey, irpf, tables, messages, ProblemLog(kIRPF.fileName, result.problems));
    LoadINSS(monthKey, inss, tables, messages, ProblemLog(kINSS.fileName, result.problems));
    return result;
}

}  // namespace

TaxTablesLoadResult LoadTaxTables(const std::string& monthKey, const std::filesystem::path& confFolder,
                                  TaxTables& tables, Messages& messages)
{
    return LoadTaxTableFiles(monthKey, confFolder / kIRPF.fileName, confFolder / kINSS.fileName, tables, messages);
}

TaxTablesLoadResult LoadTaxTableFiles(const std::string& monthKey, const std::filesystem::path& irpf,
                                      const std::filesystem::path& inss, TaxTables& tables, Messages& messages)
{
    if (monthKey.size() != 7 || KeyYear(monthKey) < 1950) return {};  // no file is read
    return LoadFromFileTexts(monthKey, {ReadTextFile(irpf), irpf.string()}, {ReadTextFile(inss), inss.string()},
                             tables, messages);
}

TaxTablesLoadResult LoadTaxTablesFromTexts(const std::string& monthKey, const std::string& irpfText,
                                           const std::string& inssText, TaxTables& tables, Messages& messages)
{
    return LoadFromFileTexts(monthKey, {irpfText, kIRPF.fileName}, {inssText, kINSS.fileName}, tables, messages);
}

}  // namespace kelvora
