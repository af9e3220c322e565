#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/DateTime.h"
#include "worktime/ContractSchedule.h"

namespace kelvora {

// The contract's schedule as the contract window types it: the kind, the times of each weekday
// ("08:00-12:00,13:00-17:00"; empty: a day off), or the 12×36 shift's times and a day of shift,
// the monthly hours agreed (optional) and the hour bank.
struct ScheduleForm {
    ScheduleKind kind = ScheduleKind::Weekly;
    std::array<std::string, 7> weekdays;  // [0] Sunday .. [6] Saturday
    std::string shiftTimes;
    std::string firstShiftDay;  // "dd/mm/yyyy"
    std::string monthHours;     // whole hours ("220"); empty: from the schedule
    bool hourBank = false;
};

ScheduleForm FormOfSchedule(const ContractSchedule& schedule);

// The schedule typed, or the first thing wrong in Portuguese: a day's times that cannot be read,
// a 12×36 scale without its shift or its first day, monthly hours that are not a number, or a
// schedule beyond the law's limits (ScheduleProblem).
struct ScheduleFormReading {
    std::optional<ContractSchedule> schedule;
    std::string error;
};
ScheduleFormReading ReadScheduleForm(const ScheduleForm& form, DateTime today);

// "seg a sex 08:00-12:00, 13:00-17:00; sáb 08:00-12:00", or the 12×36 shift and its first day;
// with the hour bank when the contract has one.
std::string ScheduleSummary(const ContractSchedule& schedule);

// The weekday's name for the messages and the form, [0] "Domingo" .. [6] "Sábado".
const std::string& WeekdayName(int weekday);


}  // namespace kelvora
