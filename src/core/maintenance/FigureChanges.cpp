#include "maintenance/FigureChanges.h"

#include <functional>
#include <set>

#include "common/DateTime.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/SplitText.h"
#include "common/TaxTablesLoader.h"
#include "maintenance/CollectedMessages.h"

namespace kelvora {

namespace {

constexpr const char* kNoFigures = "nenhuma tabela";

// "7,5", "27,5", "0,8": the exact percentage, without trailing zeros.
std::string PercentExact(Rate rate)
{
    std::string text = rate.PercentText(6);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with(',')) text.pop_back();
    return text + " %";
}

// What a calculation reads of one table: its brackets, and the dependant deduction or the
// progressive mark.
std::string TaxFigures(UpdatableFile kind, const TaxTables& tables)
{
    const bool irpf = kind == UpdatableFile::IRPF;
    const std::vector<TaxBracket>& brackets = irpf ? tables.irpf.brackets : tables.inss.brackets;
    if (brackets.empty()) return kNoFigures;
    std::string text = irpf ? "dedução por dependente " + FormatMoneyN(tables.dependantDeduction, 2)
                            : std::string(tables.inssProgressive ? "progressiva" : "sobre o salário inteiro");
    Money previous;
    for (const TaxBracket& bracket : brackets) {
        text += bracket.limit == kNoUpperLimit ? "; acima de " + FormatMoneyN(previous, 2)
                                               : "; até " + FormatMoneyN(bracket.limit, 2);
        text += " " + PercentExact(bracket.rate);
        if (irpf) text += " menos " + FormatMoneyN(bracket.deduction, 2);
        previous = bracket.limit;
    }
    return text;
}

std::string TaxFiguresAt(UpdatableFile kind, const std::string& text, const std::string& month)
{
    const bool irpf = kind == UpdatableFile::IRPF;
    CollectedMessages silent;
    TaxTables tables;
    LoadTaxTablesFromTexts(month, irpf ? text : std::string(), irpf ? std::string() : text, tables, silent);
    return TaxFigures(kind, tables);
}

std::string MonthText(const std::string& key)
{
    return key.substr(5, 2) + "/" + key.substr(0, 4);
}

std::string PreviousMonthKey(const std::string& key)
{
    int year = std::stoi(key.substr(0, 4));
    int month = std::stoi(key.substr(5, 2)) - 1;
    if (month == 0) {
        month = 12;
        --year;
    }
    return CompetenceKey(year, month);
}

// One comparison point: where a period starts, how it is named, and the change found there.
struct Point {
    std::string period;
    FigureChange change;
    bool differs = false;
};

// Joins adjacent points with the same change into one period; `span` names a period from the
// first and the last point joined.
std::vector<FigureChange> Periods(const std::vector<Point>& points,
                                  const std::function<std::string(std::size_t, std::size_t)>& span)
{
    std::vector<FigureChange> changes;
    for (std::size_t i = 0; i < points.size();) {
        std::size_t last = i;
        while (last + 1 < points.size() && points[last + 1].differs == points[i].differs
               && points[last + 1].change.what == points[i].change.what)
            ++last;
        if (points[i].differs) {
            FigureChange change = points[i].change;
            change.period = span(i, last);
            changes.push_back(change);
        }
        i = last + 1;
    }
    return changes;
}

std::set<std::string> TaxKeys(const std::string& text)
{
    std::set<std::string> keys;
    for (const std::string& line : SplitTextLines(text)) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::string month = LineMonth(trimmed);
        if (!month.empty()) keys.insert(month);
    }
    return keys;
}

std::string DayText(DateTime day)
{
    const CalendarDate date = DecodeDate(day);
    return date.day == 1 ? MonthYearText(date.month, date.year) : DateText(day);
}

// The last day before `next`: a month when `next` starts one.
std::string DayBeforeText(DateTime next)
{
    const CalendarDate date = DecodeDate(next);
    if (date.day == 1) {
        const CalendarDate before = DecodeDate(IncMonth(next, -1));
        return MonthYearText(before.month, before.year);
    }
    return DateText(next - 1);
}

std::string ValueText(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? "(nenhum)" : found->second;
}

}  // namespace

std::string LineMonth(const std::string& line)
{
    const std::string key = Trim(line.substr(0, line.find_first_of("|;")));
    if (key.size() < 7 || key[4] != '-') return {};
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 4 && (key[i] < '0' || key[i] > '9')) return {};
    return key.substr(0, 7);
}

std::vector<FigureChange> TaxFigureChanges(UpdatableFile kind, const std::string& installedText,
                                           const std::string& newText, const std::string& currentMonth)
{
    // The figures change only where a line of either file starts: one comparison per key.
    std::set<std::string> keys = TaxKeys(installedText);
    keys.merge(TaxKeys(newText));
    const std::vector<std::string> ordered(keys.begin(), keys.end());
    std::vector<Point> points;
    for (const std::string& key : ordered) {
        const std::string before = TaxFiguresAt(kind, installedText, key);
        const std::string after = TaxFiguresAt(kind, newText, key);
        Point point;
        point.differs = before != after;
        point.change.what = "antes " + before + "\n    agora " + after;
        point.change.past = key < currentMonth;
        point.change.uncovered = before != kNoFigures && after == kNoFigures;
        points.push_back(point);
    }
    return Periods(points, [&ordered](std::size_t first, std::size_t last) {
        if (last + 1 == ordered.size()) return "a partir de " + MonthText(ordered[first]);
        const std::string until = PreviousMonthKey(ordered[last + 1]);
        return until == ordered[first] ? MonthText(until) : MonthText(ordered[first]) + " a " + MonthText(until);
    });
}

std::vector<FigureChange> RulesFigureChanges(const std::string& installedText, const std::string& newText,
                                             const std::string& currentMonth)
{
    std::vector<TaxTableProblem> ignored;
    const Legislation before = Legislation::FromText(installedText, ignored);
    const Legislation after = Legislation::FromText(newText, ignored);
    std::set<DateTime> days;
    for (DateTime day : before.ChangeDays()) days.insert(day);
    for (DateTime day : after.ChangeDays()) days.insert(day);
    const std::vector<DateTime> ordered(days.begin(), days.end());
    const std::string firstOfMonth = currentMonth + "-01";
    std::vector<Point> points;
    for (DateTime day : ordered) {
        const std::map<std::string, std::string> old = before.ValuesAt(day);
        const std::map<std::string, std::string> now = after.ValuesAt(day);
        std::set<std::string> names;
        for (const auto& [name, value] : old) names.insert(name);
        for (const auto& [name, value] : now) names.insert(name);
        Point point;
        for (const std::string& name : names) {
            const std::string from = ValueText(old, name);
            const std::string to = ValueText(now, name);
            if (from == to) continue;
            if (point.differs) point.change.what += "; ";
            point.change.what += name + " " + from + " → " + to;
            point.differs = true;
            if (!now.contains(name)) point.change.uncovered = true;
        }
        const CalendarDate date = DecodeDate(day);
        point.change.past = CompetenceKey(date.year, date.month) + "-" + PadNumber(date.day, 2) < firstOfMonth;
        points.push_back(point);
    }
    return Periods(points, [&ordered](std::size_t first, std::size_t last) {
        if (last + 1 == ordered.size()) return "a partir de " + DayText(ordered[first]);
        return DayText(ordered[first]) + " até " + DayBeforeText(ordered[last + 1]);
    });
}

}  // namespace kelvora
