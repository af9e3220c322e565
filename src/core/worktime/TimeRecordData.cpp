/*
 * Reads from the data tables what a month's time record needs, and writes the record back.
 * OccurrencePeriodsOf collects the employee's occurrence periods, plus vacations known only from
 * tblFERIAS. DaysOfMonthIn projects those periods onto the days of one month, and ContractDatesOf
 * finds the contract's bounds. GatherTimeRecordSources bundles all of this with the schedule, the
 * stored month and the bank balance for MakeTimeRecordMonth. StoreTimeRecordMonth recomputes the
 * record before writing, so what is saved matches the current texts.
 */
#include "worktime/TimeRecordData.h"

#include <algorithm>
#include <vector>

#include "data/TDM.h"
#include "occurrences/OccurrenceTypes.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TimeRecordStore.h"

namespace kelvora {

namespace {

// The value of `field` in `row`; a null value when the table lacks the field.
Value FieldOf(const Table& table, const Row& row, const char* field)
{
    // A negative index means the table has no such column; a null Value is returned instead of an
    // out-of-range read.
    const int index = table.FieldIndex(field);
    return index < 0 ? Value() : row[static_cast<std::size_t>(index)];
}

bool OfEmployee(const Table& table, const Row& row, int employeeId)
{
    // Every table here is filtered to the employee through its ID_DOM column.
    return FieldOf(table, row, "ID_DOM").AsInteger() == employeeId;
}

}  // namespace

std::vector<OccurrencePeriod> OccurrencePeriodsOf(const Table& occurrences, const Table& vacations, int employeeId)
{
    std::vector<OccurrencePeriod> periods;
    for (const Row& row : occurrences.rows) {
        if (!OfEmployee(occurrences, row, employeeId)) continue;
        const int type = FieldOf(occurrences, row, "TIPO").AsInteger();
        // Only types that IsGridType accepts mark days in the grid; other types, and rows without
        // a start date, are skipped.
        if (!IsGridType(type)) continue;
        const Value start = FieldOf(occurrences, row, "DATA");
        if (start.IsNull()) continue;
        const Value end = FieldOf(occurrences, row, "DATA_FIM");
        OccurrencePeriod period{DateOnly(start.AsDate()), 0, type};
        // An unjustified absence always covers its start day alone, whatever DATA_FIM holds. Other
        // types without an end run to kOpenEnd, which DaysOfMonthIn clamps to the month's last
        // day.
        if (type == kUnjustifiedAbsence) period.end = period.start;
        else period.end = end.IsNull() ? kOpenEnd : DateOnly(end.AsDate());
        periods.push_back(period);
    }
    // A vacation saved before vacations wrote their occurrence is known by its record alone.
    for (const Row& row : vacations.rows) {
        if (!OfEmployee(vacations, row, employeeId)) continue;
        const Value start = FieldOf(vacations, row, "DATAINI");
        const int days = FieldOf(vacations, row, "DIAS").AsInteger();
        if (start.IsNull() || days <= 0) continue;
        // DIAS counts the first day, so DATAINI 10/07 with 30 days ends on 08/08.
        const OccurrencePeriod period{DateOnly(start.AsDate()), DateOnly(start.AsDate()) + days - 1, kVacation};
        // Matched on type and start only, so a vacation already written as an occurrence is not
        // added a second time.
        const bool written = std::any_of(periods.begin(), periods.end(), [&](const OccurrencePeriod& p) {
            return p.type == kVacation && p.start == period.start;
        });
        if (!written) periods.push_back(period);
    }
    // The sort is stable, so periods with the same start keep the order they were added in:
    // occurrences before vacation records.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const OccurrencePeriod& a, const OccurrencePeriod& b) { return a.start < b.start; });
    return periods;
}

std::map<int, int> DaysOfMonthIn(const std::vector<OccurrencePeriod>& periods, int year, int month)
{
    const DateTime first = EncodeDate(year, month, 1);
    const DateTime last = EncodeDate(year, month, DaysInMonth(year, month));
    std::map<int, int> days;
    for (const OccurrencePeriod& period : periods) {
        // Each period is clamped to the month. Because periods run in order of start, on an
        // overlap the day takes the type of the period that starts later, or of the one added
        // later when both start on the same day.
        for (DateTime day = std::max(first, period.start); day <= std::min(last, period.end); day += 1)
            days[DayOf(day)] = period.type;
    }
    return days;
}

std::map<int, int> OccurrenceDaysOfMonth(const Table& occurrences, const Table& vacations, int employeeId,
                                         int year, int month)
{
    return DaysOfMonthIn(OccurrencePeriodsOf(occurrences, vacations, employeeId), year, month);
}

ContractDates ContractDatesOf(TDM& dm, int employeeId)
{
    ContractDates dates;
    const Table& contracts = dm.tblCONTRATO.Data();
    for (const Row& row : contracts.rows) {
        if (!OfEmployee(contracts, row, employeeId)) continue;
        const Value admission = FieldOf(contracts, row, "ADMISSAO");
        // Each matching row overwrites the date, so with several contract rows the last one that
        // has an admission wins; the termination loop works the same way.
        if (!admission.IsNull()) dates.admission = DateOnly(admission.AsDate());
    }
    const Table& terminations = dm.tblRESCISAO.Data();
    for (const Row& row : terminations.rows) {
        if (!OfEmployee(terminations, row, employeeId)) continue;
        const Value date = FieldOf(terminations, row, "DATA");
        // A termination row counts only when it has both a reason code and a date.
        if (!FieldOf(terminations, row, "CODMOTIVO").AsText().empty() && !date.IsNull())
            dates.contractEnd = DateOnly(date.AsDate());
    }
    return dates;
}

TimeRecordSources GatherTimeRecordSources(TDM& dm, int employeeId, int year, int month)
{
    TimeRecordSources sources;
    sources.schedule = ContractScheduleOf(dm, employeeId);
    sources.year = year;
    sources.month = month;
    sources.recorded = ReadTimeRecordMonth(dm.tblPONTO, employeeId, year, month);
    sources.occurrenceDays =
        OccurrenceDaysOfMonth(dm.tblOCORRENCIAS.Data(), dm.tblFERIAS.Data(), employeeId, year, month);
    const ContractDates dates = ContractDatesOf(dm, employeeId);
    sources.admission = dates.admission;
    sources.contractEnd = dates.contractEnd;
    // The stored balance is read only for a contract with an hour bank and a month that has
    // already been recorded.
    if (sources.schedule.hourBank && sources.recorded)
        sources.bankBalanceMinutes = HourBankBalance(dm, employeeId, year, month);
    return sources;
}

TimeRecordMonth LoadTimeRecordMonth(TDM& dm, int employeeId, int year, int month)
{
    return MakeTimeRecordMonth(GatherTimeRecordSources(dm, employeeId, year, month));
}

bool StoreTimeRecordMonth(TDM& dm, int employeeId, TimeRecordMonth& record)
{
    // Recomputed first, so that `error` and the days written reflect the rows as they stand now.
    ComputeTimeRecord(record);
    if (!record.error.empty()) return false;
    if (!SaveTimeRecordMonth(dm, employeeId, record.year, record.month, DaysToStore(record))) return false;
    // Set only after a successful write; the bank balance is then read again for the month just
    // stored.
    record.recorded = true;
    if (record.schedule.hourBank)
        record.bankBalanceMinutes = HourBankBalance(dm, employeeId, record.year, record.month);
    return true;
}

}  // namespace kelvora
