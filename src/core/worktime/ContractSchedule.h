#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/DateTime.h"
#include "worktime/WorkSchedule.h"
#include "worktime/WorkedSpans.h"

namespace kelvora {

// The contract's working hours as the employer agreed them: the clock times of each weekday (or
// of a 12×36 shift), from which the time record of a month is pre-filled, and whether extra
// hours go to an hour bank (LC 150 art. 2 §§4–6, a written agreement).
struct ContractSchedule {
    ScheduleKind kind = ScheduleKind::Weekly;
    std::array<DayClockTimes, 7> weekdayTimes{};  // [0] Sunday .. [6] Saturday; no entry: day off
    DayClockTimes shiftTimes;                     // TwelveByThirtySix: the times of every shift
    DateTime firstShiftDay = 0;                   // TwelveByThirtySix: a day of shift
    int contractMonthMinutes = 0;                 // the monthly hours agreed; 0: from the schedule
    bool hourBank = false;

    // The schedule the computation uses: the minutes due each weekday from the clock times.
    WorkSchedule Schedule() const;
    // The clock times the time record starts from on `date` (none on a day off of the schedule).
    DayClockTimes TimesOn(DateTime date) const;
};

// What a contract without a stated schedule works: 08:00–12:00 and 13:00–17:00 Monday to Friday
// and 08:00–12:00 on Saturday (44 hours); with `weeklyHours` (HORAS_SEMANA, a shorter week) the
// hours spread evenly from Monday to Friday from 08:00, with a break 12:00–13:00 past six hours.
ContractSchedule DefaultContractSchedule(double weeklyHours);

// The text stored in JORNADA of the contract, and its reading (none: not a schedule this program
// wrote). Example: "SEMANAL;SEG=08:00-12:00,13:00-17:00;...;SAB=08:00-12:00" with the optional
// "BANCO" and "MES=<minutes>"; a 12×36 one is "12X36=<yyyy-mm-dd>;TURNO=07:00-19:00".
std::string ScheduleText(const ContractSchedule& schedule);
std::optional<ContractSchedule> ReadScheduleText(std::string_view text);

// The schedule a contract row holds: its JORNADA when this program wrote it, else the default of
// its weekly hours (zero: full time).
ContractSchedule ScheduleOfContract(const std::string& jornada, double weeklyHours);

// "08:00-12:00,13:00-17:00" for a day's times (empty for a day off), and its reading: one pair is
// entry and exit, two pairs add the break between them, a third pair is a second shift.
std::string DayTimesText(const DayClockTimes& times);
std::optional<DayClockTimes> ReadDayTimesText(std::string_view text);

}  // namespace kelvora
