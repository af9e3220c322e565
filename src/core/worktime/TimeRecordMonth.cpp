/*
 * Builds the editable month grid of a time record and keeps its hours current. MakeTimeRecordMonth
 * creates one row per day, marking each with its calendar name, contract status and occurrence. It
 * fills editable rows from the stored record or from the schedule. Each setter changes one row and
 * then calls ComputeTimeRecord, which parses every row again and computes each day, the month and,
 * with an hour bank, the overtime split. DaysToStore and TimeRecordFigures read the computed
 * record for saving and for display.
 */
#include "worktime/TimeRecordMonth.h"

#include <cstdlib>

#include "common/Calendar.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceTypes.h"
#include "worktime/NightPeriod.h"

namespace kelvora {

namespace {

// The name of the holiday the program's calendar has on `date`; empty on other days.
std::string HolidayName(DateTime date)
{
    const CalendarDate day = DecodeDate(date);
    // Good Friday moves each year, so it is checked before the fixed list; IsFixedHoliday is asked
    // first so that the name search runs only on a holiday.
    if (GoodFriday(day.year) == MonthDay{day.month, day.day}) return "Sexta-feira da Paixão";
    if (!IsFixedHoliday(day.year, day.month, day.day)) return "";
    for (const FixedHoliday& holiday : FixedHolidays())
        if (holiday.date == MonthDay{day.month, day.day}) return holiday.name;
    return "";
}

std::string CalendarName(DateTime date)
{
    // When a holiday falls on a Sunday, the holiday's name is shown instead of "Domingo".
    if (const std::string holiday = HolidayName(date); !holiday.empty()) return holiday;
    return DayKindOf(date) == DayKind::Sunday ? "Domingo" : "";
}

bool InContract(const TimeRecordSources& sources, DateTime date)
{
    // Dates are compared as whole days against the date part of admission and termination, so both
    // the admission day and the termination day are inside the contract.
    if (sources.admission > 0 && date < DateOnly(sources.admission)) return false;
    return sources.contractEnd <= 0 || date <= DateOnly(sources.contractEnd);
}

std::optional<int>& TimeOf(DayClockTimes& times, int column)
{
    // Any column value past kSecondEntryTime lands on secondExit, so callers keep column within
    // 0..kTimeColumns-1.
    switch (column) {
    case kEntryTime: return times.entry;
    case kBreakStartTime: return times.breakStart;
    case kBreakEndTime: return times.breakEnd;
    case kExitTime: return times.exit;
    case kSecondEntryTime: return times.secondEntry;
    default: return times.secondExit;
    }
}

DayTimeTexts TextsOf(DayClockTimes times)
{
    DayTimeTexts texts;
    for (int column = 0; column < kTimeColumns; ++column)
        if (const std::optional<int> time = TimeOf(times, column)) texts[column] = ClockText(*time);
    return texts;
}

// The times the schedule starts the day from: none on a holiday, which is paid rest, except in a
// 12×36 scale, whose shifts fall on holidays as on any day.
DayTimeTexts PrefilledTimes(const ContractSchedule& schedule, const WorkSchedule& computed, DateTime date)
{
    // The day kind comes from the computed schedule; on a 12×36 scale a holiday shift is prefilled
    // like any other day.
    if (DayKindFor(computed, date) == DayKind::Holiday && schedule.kind != ScheduleKind::TwelveByThirtySix)
        return {};
    return TextsOf(schedule.TimesOn(date));
}

std::string DayLabel(const TimeRecordRow& row, int month)
{
    // Day 5 of month 3 with weekday "qui" gives "Dia 05/03 (qui)".
    return "Dia " + PadNumber(row.day, 2) + "/" + PadNumber(month, 2) + " (" + row.weekday + ")";
}

struct ReadDay {
    RecordedDay day;
    std::string error;
};

// The row's texts as clock times; an unreadable text is refused naming the day and the column.
ReadDay ReadRow(const TimeRecordRow& row, int month)
{
    ReadDay read;
    read.day.travel = row.travel;
    read.day.restCompensated = row.restCompensated;
    // A day of an occurrence, or one outside the contract, is excused: it owes no schedule even
    // without times.
    read.day.excused = row.Excused() || !row.inContract;
    for (int column = 0; column < kTimeColumns; ++column) {
        const std::string text = Trim(row.times[column]);
        if (text.empty()) continue;
        const std::optional<int> minutes = ClockMinutes(text);
        // Parsing stops at the first unreadable column, and that row contributes no day.
        if (!minutes) {
            read.error = DayLabel(row, month) + ": \"" + text + "\" em " + TimeColumnName(column)
                         + " não é uma hora. Escreva a hora como hh:mm, de 00:00 a 23:59 (por exemplo 07:30).";
            return read;
        }
        TimeOf(read.day.times, column) = *minutes;
    }
    return read;
}

bool HasTimes(const RecordedDay& day)
{
    const DayClockTimes& t = day.times;
    return t.entry || t.breakStart || t.breakEnd || t.exit || t.secondEntry || t.secondExit;
}

TimeRecordRow* RowOf(TimeRecordMonth& record, int day)
{
    // Returns null for a day outside the month or a row that is not editable, which makes the
    // setters ignore that day.
    if (day < 1 || day > static_cast<int>(record.rows.size())) return nullptr;
    TimeRecordRow& row = record.rows[static_cast<std::size_t>(day - 1)];
    return row.Editable() ? &row : nullptr;
}

}  // namespace

const std::string& TimeColumnName(int column)
{
    static const std::array<std::string, kTimeColumns> names = {"Entrada", "Intervalo", "Retorno",
                                                                 "Saída", "Entrada 2", "Saída 2"};
    // An out-of-range column falls back to the first column's name.
    return names[static_cast<std::size_t>(column < 0 || column >= kTimeColumns ? 0 : column)];
}

std::string TimeRecordRow::Remark() const
{
    // Being outside the contract outranks an occurrence, and an occurrence outranks the calendar
    // name.
    if (!inContract) return "Fora do contrato";
    if (occurrenceType != 0) return OccurrenceTypeName(occurrenceType);
    return calendarName;
}

TimeRecordMonth MakeTimeRecordMonth(const TimeRecordSources& sources)
{
    TimeRecordMonth record;
    record.schedule = sources.schedule;
    record.year = sources.year;
    record.month = sources.month;
    record.recorded = sources.recorded.has_value();
    record.bankBalanceMinutes = sources.bankBalanceMinutes;
    const WorkSchedule computed = sources.schedule.Schedule();
    for (int d = 1; d <= DaysInMonth(sources.year, sources.month); ++d) {
        TimeRecordRow row;
        row.day = d;
        row.date = EncodeDate(sources.year, sources.month, d);
        row.weekday = ShortDayNames[static_cast<std::size_t>(DayOfWeek(row.date))];
        row.kind = DayKindFor(computed, row.date);
        row.calendarName = CalendarName(row.date);
        row.inContract = InContract(sources, row.date);
        // A day that an occurrence covers is not editable, so it gets no times below.
        if (const auto occurrence = sources.occurrenceDays.find(d); occurrence != sources.occurrenceDays.end())
            row.occurrenceType = occurrence->second;
        if (row.Editable()) {
            // A month never recorded is prefilled from the schedule. A recorded month shows only
            // what was stored, so a day missing from the stored map stays blank instead of taking
            // the schedule's times.
            if (!sources.recorded) {
                row.times = PrefilledTimes(sources.schedule, computed, row.date);
            } else if (const auto stored = sources.recorded->find(d); stored != sources.recorded->end()) {
                row.times = TextsOf(stored->second.times);
                row.travel = stored->second.travel;
                row.restCompensated = stored->second.restCompensated;
            }
        }
        record.rows.push_back(std::move(row));
    }
    // Computed at once, so the totals and `error` are already valid when the record is returned.
    ComputeTimeRecord(record);
    return record;
}

void RestoreContractSchedule(TimeRecordMonth& record)
{
    const WorkSchedule computed = record.schedule.Schedule();
    for (TimeRecordRow& row : record.rows) {
        if (!row.Editable()) continue;
        row.times = PrefilledTimes(record.schedule, computed, row.date);
        row.travel = false;
        row.restCompensated = false;
    }
    ComputeTimeRecord(record);
}

void SetDayTime(TimeRecordMonth& record, int day, int column, const std::string& text)
{
    TimeRecordRow* row = RowOf(record, day);
    if (row == nullptr || column < 0 || column >= kTimeColumns) return;
    row->times[column] = Trim(text);
    ComputeTimeRecord(record);
}

void SetDayTravel(TimeRecordMonth& record, int day, bool travel)
{
    if (TimeRecordRow* row = RowOf(record, day)) row->travel = travel;
    // The month is recomputed even when the day was ignored.
    ComputeTimeRecord(record);
}

void SetDayRestCompensated(TimeRecordMonth& record, int day, bool compensated)
{
    if (TimeRecordRow* row = RowOf(record, day)) row->restCompensated = compensated;
    ComputeTimeRecord(record);
}

void ComputeTimeRecord(TimeRecordMonth& record)
{
    // Everything derived is cleared first, so a failed computation leaves empty totals and no bank
    // split rather than stale figures.
    record.error.clear();
    record.totals = {};
    record.bank.reset();
    const WorkSchedule computed = record.schedule.Schedule();
    std::map<int, RecordedDay> days;
    for (TimeRecordRow& row : record.rows) {
        row.hours = {};
        // The loop continues after an error so that every row's hours are reset, but only the
        // first error is kept.
        const ReadDay read = ReadRow(row, record.month);
        if (!read.error.empty()) {
            if (record.error.empty()) record.error = read.error;
            continue;
        }
        // A day neither typed nor excused was not worked: it stays out, as the store keeps it.
        const bool counted = HasTimes(read.day) || read.day.excused;
        // A day that is not counted is computed without a recorded day and is left out of the
        // month's map.
        const DayComputation day = ComputeRecordedDay(computed, row.date, counted ? &read.day : nullptr);
        if (!day.error.empty()) {
            // The day's error is kept from its first colon on, with the row's label in front,
            // giving "Dia 05/03 (qui): ...".
            if (record.error.empty()) record.error = DayLabel(row, record.month) + day.error.substr(day.error.find(':'));
            continue;
        }
        row.hours = day.hours;
        if (counted) days[row.day] = read.day;
    }
    // The month is not computed while any day is unusable.
    if (!record.error.empty()) return;
    const MonthComputation month = ComputeMonthHours(computed, record.year, record.month, days);
    record.error = month.error;
    record.totals = month.hours;
    // The split of overtime and missing minutes exists only for an hour-bank contract whose month
    // computed without error.
    if (record.schedule.hourBank && record.error.empty())
        record.bank = SplitMonthOvertime(record.totals.overtime, record.totals.missing);
}

std::map<int, RecordedDay> DaysToStore(const TimeRecordMonth& record)
{
    std::map<int, RecordedDay> days;
    // A record with an error stores nothing.
    if (!record.error.empty()) return days;
    for (const TimeRecordRow& row : record.rows) {
        if (!row.Editable()) continue;
        ReadDay read = ReadRow(row, record.month);
        if (!HasTimes(read.day)) continue;
        // `excused` is not stored, because ReadRow sets it again from the row's occurrence and
        // contract status each time the month is computed.
        read.day.excused = false;
        days[row.day] = read.day;
    }
    return days;
}

std::string ClockText(int minutes)
{
    // No sign and no wrap at 24 hours: 450 gives "07:30".
    return PadNumber(minutes / 60, 2) + ":" + PadNumber(minutes % 60, 2);
}

std::string HoursText(int minutes)
{
    const int whole = std::abs(minutes);
    // The sign is written once, before the absolute value: -90 gives "-01:30", and 10320 gives
    // "172:00".
    return (minutes < 0 ? "-" : "") + PadNumber(whole / 60, 2) + ":" + PadNumber(whole % 60, 2);
}

std::vector<TimeRecordFigure> TimeRecordFigures(const TimeRecordMonth& record)
{
    const MonthHours& t = record.totals;
    const auto reduced = [](int clockMinutes) {
        const long seconds = ReducedNightSeconds(clockMinutes);
        // Reduced night seconds are rounded to the nearest minute: 5370 seconds become (5370 + 30)
        // / 60 = 90 minutes.
        return HoursText(static_cast<int>((seconds + 30) / 60));
    };
    // The night overtime line adds the 50 % and 100 % night minutes together; each of the other
    // lines shows a single total.
    std::vector<TimeRecordFigure> figures = {
        {"Horas trabalhadas", HoursText(t.worked)},
        {"Horas normais", HoursText(t.normal)},
        {"Horas extras 50%", HoursText(t.overtime)},
        {"Horas extras 100% (domingos e feriados)", HoursText(t.restDay)},
        {"Horas noturnas (relógio)", HoursText(t.night)},
        {"Horas noturnas (hora reduzida)", reduced(t.night)},
        {"Horas extras noturnas", HoursText(t.overtimeNight + t.restDayNight)},
        {"Horas em viagem", HoursText(t.travel)},
        {"Horas faltantes", HoursText(t.missing)},
    };
    // The bank lines show the split ComputeTimeRecord made. The balance line appears only when a
    // balance was read, at load or after storing.
    if (record.bank) {
        figures.push_back({"Banco de horas: extras pagas no mês", HoursText(record.bank->paid)});
        figures.push_back({"Banco de horas: depositadas", HoursText(record.bank->deposited)});
        if (record.bankBalanceMinutes)
            figures.push_back({"Banco de horas: saldo gravado ao fim do mês", HoursText(*record.bankBalanceMinutes)});
    }
    return figures;
}

}  // namespace kelvora
