#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "worktime/ContractSchedule.h"
#include "worktime/DayHours.h"
#include "worktime/HourBank.h"
#include "worktime/MonthHours.h"

namespace kelvora {

// One month of an employee's time record as the window shows and edits it: a row per day with
// what the calendar and the occurrences make of it, the clock times as text, and the hours each
// day and the month come to.

// The six clock times of a day, in the order of tblPONTO and of the printed sheet.
enum TimeColumn { kEntryTime, kBreakStartTime, kBreakEndTime, kExitTime, kSecondEntryTime, kSecondExitTime };
inline constexpr int kTimeColumns = 6;
using DayTimeTexts = std::array<std::string, kTimeColumns>;

// The names of the columns, for the messages and the headings ("Entrada", "Intervalo"...).
const std::string& TimeColumnName(int column);

// What the month's record is built from, gathered from the data folder or typed by a test.
struct TimeRecordSources {
    ContractSchedule schedule;
    int year = 0, month = 0;
    std::optional<std::map<int, RecordedDay>> recorded;  // the stored month; none: never recorded
    std::map<int, int> occurrenceDays;                   // day of the month → occurrence type
    DateTime admission = 0;                              // 0: no limit
    DateTime contractEnd = 0;                            // the termination date; 0: in force
    std::optional<int> bankBalanceMinutes;               // with an hour bank: the balance stored
};

struct TimeRecordRow {
    int day = 0;
    DateTime date = 0;
    std::string weekday;        // "seg"
    DayKind kind = DayKind::WorkingDay;  // for this schedule (a Sunday with hours is a working day)
    std::string calendarName;   // "Domingo", the holiday's name, or empty
    int occurrenceType = 0;     // the occurrence covering the day; 0 none
    bool inContract = true;     // false before the admission or after the termination
    DayTimeTexts times;         // "hh:mm" or empty
    bool travel = false;
    bool restCompensated = false;
    DayHours hours;             // of the last computation

    // Typed in the window: an ordinary day of the contract.
    bool Editable() const { return inContract && occurrenceType == 0; }
    // A day of an occurrence: the occurrences settle it (a leave, a certificate or a vacation is
    // paid or not by them; an unjustified absence is a day not worked, deducted as a day with its
    // lost rest by the pay), so it owes no schedule here and is never counted as hours missing.
    bool Excused() const { return occurrenceType != 0; }
    // What the day is, for the grid and the sheet: the occurrence's name, "Fora do contrato", the
    // holiday's name or "Domingo"; empty for an ordinary day.
    std::string Remark() const;
};

struct TimeRecordMonth {
    ContractSchedule schedule;
    int year = 0, month = 0;
    bool recorded = false;        // read from the stored record
    std::vector<TimeRecordRow> rows;  // one per day of the month
    MonthHours totals;            // of the last computation (none while `error` is set)
    std::optional<BankMonthSplit> bank;    // with an hour bank: how the month's overtime splits
    std::optional<int> bankBalanceMinutes; // with an hour bank: the balance after the stored month
    std::string error;            // the first unusable day, in Portuguese; empty when all are read
};

// The month: the stored times when it was recorded, else the contract's schedule (no times on
// holidays, which are paid rest, except in a 12×36 scale); computed.
TimeRecordMonth MakeTimeRecordMonth(const TimeRecordSources& sources);

// Every editable day back to the contract's schedule, travel and compensated rest cleared;
// computed again.
void RestoreContractSchedule(TimeRecordMonth& record);

// Sets the text of one clock time of `day` (ignored on a day that is not editable) and computes
// the month again: the result's `error` names the first unusable day.
void SetDayTime(TimeRecordMonth& record, int day, int column, const std::string& text);
void SetDayTravel(TimeRecordMonth& record, int day, bool travel);
void SetDayRestCompensated(TimeRecordMonth& record, int day, bool compensated);

// Computes each day and the month from the rows' texts; sets `error` for the first unusable day
// ("Dia 05/03 (qui): ...").
void ComputeTimeRecord(TimeRecordMonth& record);

// What is stored for the month: the days with times (an error-free record only), each with its
// travel and compensated rest flags.
std::map<int, RecordedDay> DaysToStore(const TimeRecordMonth& record);

// A time of day "07:30" and a duration "hh:mm" ("172:00", "00:00"; negative with a minus sign).
std::string ClockText(int minutes);
std::string HoursText(int minutes);

// The month's figures as label and value, in the order the window and the sheet show them. Night
// hours are clock hours with the reduced night hours beside them; the hour bank lines appear
// when the contract has one.
struct TimeRecordFigure {
    std::string label;
    std::string value;
};
std::vector<TimeRecordFigure> TimeRecordFigures(const TimeRecordMonth& record);

}  // namespace kelvora
