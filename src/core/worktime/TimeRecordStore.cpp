/*
 * Reads and writes an employee's daily time record rows in tblPONTO, grouped by month number (year
 * × 12 + month − 1) and then by day of the month. Readers resolve the column positions once
 * through PontoColumns and pass each matching row to AddDay. The cursor overload binary-searches
 * the view when it is ordered by "ID_DOM;DATA" and unfiltered; otherwise it scans the whole table.
 * Saving first deletes the month's rows with SilentDelete raised, then inserts one row per
 * calendar day and writes the table; deleting does the same removal and then writes.
 */
#include "worktime/TimeRecordStore.h"

#include <algorithm>
#include <cmath>

#include "common/Formats.h"
#include "data/TDM.h"

namespace kelvora {

namespace {

// Field positions found by name; a negative position means the field is absent, and ClockOf and
// Flag then read that field as empty or false.
struct PontoColumns {
    int employee, date, entry, breakStart, breakEnd, exit, secondEntry, secondExit, travel, rest;

    explicit PontoColumns(const Table& rows)
        : employee(rows.FieldIndex("ID_DOM")), date(rows.FieldIndex("DATA")), entry(rows.FieldIndex("ENTRADA")),
          breakStart(rows.FieldIndex("INTERVALO")), breakEnd(rows.FieldIndex("RETORNO")),
          exit(rows.FieldIndex("SAIDA")), secondEntry(rows.FieldIndex("ENTRADA2")),
          secondExit(rows.FieldIndex("SAIDA2")), travel(rows.FieldIndex("VIAGEM")), rest(rows.FieldIndex("FOLGA"))
    {
    }
    // Only the employee, date, entry and exit fields are required; the break, second-shift, travel
    // and rest fields may be missing.
    bool Usable() const { return employee >= 0 && date >= 0 && entry >= 0 && exit >= 0; }
};

int MonthNumber(DateTime date)
{
    // For example, March 2024 gives 2024 × 12 + 3 − 1 = 24290; callers turn it back with number /
    // 12 and number % 12 + 1.
    return YearOf(date) * 12 + MonthOf(date) - 1;
}

std::optional<int> ClockOf(const Row& row, int column)
{
    if (column < 0 || row[column].IsNull()) return std::nullopt;
    return ClockMinutes(row[column].AsText());
}

bool Flag(const Row& row, int column)
{
    // Only the exact text "S" counts; any other text, or a missing field, is false.
    return column >= 0 && row[column].AsText() == "S";
}

Value ClockValue(const std::optional<int>& minutes)
{
    if (!minutes) return Value();
    // For example, 485 minutes gives 485 / 60 = 8 and 485 % 60 = 5, so "08:05"; no time gives a
    // null value.
    return Value::Text(PadNumber(*minutes / 60, 2) + ":" + PadNumber(*minutes % 60, 2));
}

Value FlagValue(bool on)
{
    return on ? Value::Text("S") : Value();
}

// The row's day into its month of `months` (a month with rows is recorded, worked or not).
void AddDay(const PontoColumns& column, const Row& row, std::map<int, std::map<int, RecordedDay>>& months)
{
    const DateTime date = row[column.date].AsDate();
    std::map<int, RecordedDay>& days = months[MonthNumber(date)];
    RecordedDay day;
    day.times.entry = ClockOf(row, column.entry);
    day.times.breakStart = ClockOf(row, column.breakStart);
    day.times.breakEnd = ClockOf(row, column.breakEnd);
    day.times.exit = ClockOf(row, column.exit);
    day.times.secondEntry = ClockOf(row, column.secondEntry);
    day.times.secondExit = ClockOf(row, column.secondExit);
    day.travel = Flag(row, column.travel);
    day.restCompensated = Flag(row, column.rest);
    // The month entry was already created above, so an empty day still marks its month as
    // recorded; a day that has only break or second-shift times, with no entry, exit or flag, is
    // dropped.
    if (day.times.entry || day.times.exit || day.travel || day.restCompensated) days[DayOf(date)] = day;
}

// Deletes the employee's rows of the month from the cursor, without asking.
void RemoveMonthRows(TDM& dm, int employeeId, int year, int month)
{
    Cursor& rows = dm.tblPONTO;
    const bool silent = dm.SilentDelete;
    // The flag is raised for the deletes and then set back to the caller's value, whatever it was.
    dm.SilentDelete = true;
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        // Locate is repeated for each date, so duplicate rows for one day are all removed; a
        // failed Delete ends that day's loop, which would otherwise find the same row again.
        while (rows.Locate("ID_DOM;DATA", {Value::Int(employeeId), Value::Date(EncodeDate(year, month, day))})) {
            if (!rows.Delete()) break;
        }
    }
    dm.SilentDelete = silent;
}

}  // namespace

std::map<int, std::map<int, RecordedDay>> ReadTimeRecordMonths(const Table& rows, int employeeId, int firstMonth,
                                                               int lastMonth)
{
    std::map<int, std::map<int, RecordedDay>> months;
    const PontoColumns column(rows);
    if (!column.Usable()) return months;
    for (const Row& row : rows.rows) {
        // Rows of other employees and rows with no date are skipped; the month range includes both
        // ends.
        if (row[column.employee].AsInteger() != employeeId || row[column.date].IsNull()) continue;
        const int number = MonthNumber(row[column.date].AsDate());
        if (number >= firstMonth && number <= lastMonth) AddDay(column, row, months);
    }
    return months;
}

std::map<int, std::map<int, RecordedDay>> ReadTimeRecordMonths(const Cursor& tblPONTO, int employeeId, int firstMonth,
                                                               int lastMonth)
{
    const Table& rows = tblPONTO.Data();
    const PontoColumns column(rows);
    // Without the required fields, the "ID_DOM;DATA" order or an unfiltered view, the binary
    // search below cannot be relied on, so the whole table is scanned instead.
    if (!column.Usable() || tblPONTO.IndexFieldNames() != "ID_DOM;DATA" || tblPONTO.Filtered())
        return ReadTimeRecordMonths(rows, employeeId, firstMonth, lastMonth);
    // Turns the month number back into its first day: 24290 gives year 24290 / 12 = 2024 and month
    // 24290 % 12 + 1 = 3, so 1 March 2024.
    const DateTime first = EncodeDate(firstMonth / 12, firstMonth % 12 + 1, 1);
    const std::vector<std::size_t>& view = tblPONTO.ViewRows();
    // Nulls sort first, as zero does: the view is in the order of (ID_DOM, DATA) read as numbers.
    auto at = std::lower_bound(view.begin(), view.end(), std::pair{employeeId, first},
                               [&](std::size_t index, const std::pair<int, DateTime>& key) {
                                   const Row& row = rows.rows[index];
                                   const int id = row[column.employee].AsInteger();
                                   return id < key.first || (id == key.first && row[column.date].AsDate() < key.second);
                               });
    std::map<int, std::map<int, RecordedDay>> months;
    for (; at != view.end(); ++at) {
        const Row& row = rows.rows[*at];
        // The view is sorted, so the first row of another employee, or one with no date, ends the
        // employee's run.
        if (row[column.employee].AsInteger() != employeeId || row[column.date].IsNull()) break;
        // Months after lastMonth end the scan; earlier months were skipped by the lower_bound
        // above.
        if (MonthNumber(row[column.date].AsDate()) > lastMonth) break;
        AddDay(column, row, months);
    }
    return months;
}

std::optional<std::map<int, RecordedDay>> ReadTimeRecordMonth(const Cursor& tblPONTO, int employeeId, int year,
                                                              int month)
{
    const int number = year * 12 + month - 1;
    auto months = ReadTimeRecordMonths(tblPONTO, employeeId, number, number);
    // No entry means the month has no rows at all; an empty inner map means the month is recorded
    // with no worked day.
    if (months.empty()) return std::nullopt;
    return std::move(months.begin()->second);
}

std::vector<int> RecordedMonths(const Table& rows, int employeeId)
{
    const PontoColumns column(rows);
    std::vector<int> months;
    if (!column.Usable()) return months;
    for (const Row& row : rows.rows) {
        // Every dated row counts, including days with no times; the list is then sorted and
        // duplicates are removed.
        if (row[column.employee].AsInteger() != employeeId || row[column.date].IsNull()) continue;
        months.push_back(MonthNumber(row[column.date].AsDate()));
    }
    std::sort(months.begin(), months.end());
    months.erase(std::unique(months.begin(), months.end()), months.end());
    return months;
}

bool SaveTimeRecordMonth(TDM& dm, int employeeId, int year, int month, const std::map<int, RecordedDay>& days)
{
    // Old rows go first so that the month ends with exactly one row per day, whatever rows it had
    // before.
    RemoveMonthRows(dm, employeeId, year, month);
    Cursor& rows = dm.tblPONTO;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        rows.Insert();
        rows.SetInteger("ID_DOM", employeeId);
        rows.SetDate("DATA", EncodeDate(year, month, d));
        // Days missing from `days` keep only the employee and the date, with every time and flag
        // left empty.
        if (const auto typed = days.find(d); typed != days.end()) {
            const RecordedDay& day = typed->second;
            rows.SetValue("ENTRADA", ClockValue(day.times.entry));
            rows.SetValue("INTERVALO", ClockValue(day.times.breakStart));
            rows.SetValue("RETORNO", ClockValue(day.times.breakEnd));
            rows.SetValue("SAIDA", ClockValue(day.times.exit));
            rows.SetValue("ENTRADA2", ClockValue(day.times.secondEntry));
            rows.SetValue("SAIDA2", ClockValue(day.times.secondExit));
            rows.SetValue("VIAGEM", FlagValue(day.travel));
            rows.SetValue("FOLGA", FlagValue(day.restCompensated));
        }
        // A failed post cancels the pending insert and returns false before the table is written.
        if (!rows.Post()) {
            rows.Cancel();
            return false;
        }
    }
    return dm.SaveTable(rows).ok();
}

bool DeleteTimeRecordMonth(TDM& dm, int employeeId, int year, int month)
{
    RemoveMonthRows(dm, employeeId, year, month);
    return dm.SaveTable(dm.tblPONTO).ok();
}

}  // namespace kelvora
