#pragma once

#include <array>
#include <string>

#include "common/DateTime.h"

namespace kelvora {

// The contract's weekly schedule (LC 150 arts. 2, 3 and 10).
enum class ScheduleKind {
    Weekly,          // hours per weekday, at most 44 a week
    PartTime,        // hours per weekday, at most 25 a week and 6 a day (art. 3)
    TwelveByThirtySix,  // 12 hours of work, 36 of rest, from a first shift day (art. 10)
};

struct WorkSchedule {
    ScheduleKind kind = ScheduleKind::Weekly;
    // Minutes of work due on each weekday, [0] Sunday .. [6] Saturday (Weekly and PartTime).
    std::array<int, 7> dayMinutes{};
    // TwelveByThirtySix: a day of shift; every second day from it is one too.
    DateTime firstShiftDay = 0;
    int shiftMinutes = 12 * 60;  // the shift's work, breaks left out when they are granted
    // The monthly hours the contract states, in minutes; 0: derived from the schedule.
    int contractMonthMinutes = 0;

    int WeekMinutes() const;
};

// 8 hours Monday to Friday and 4 on Saturday: the 44 hours of LC 150 art. 2.
WorkSchedule FullTimeSchedule();

// The minutes of work the schedule expects on `date` (zero on a day off).
int ScheduledMinutes(const WorkSchedule& schedule, DateTime date);

// True on the days of shift of a 12×36 schedule.
bool IsShiftDay(const WorkSchedule& schedule, DateTime date);

// The divisor of the hour value in minutes of the month: the contract's monthly hours when it
// states them; else 220 hours, or 5 × the weekly hours when the week is shorter (TST Súmula 431:
// 40 hours → 200). A 12×36 schedule without stated hours uses 220.
int DivisorMinutes(const WorkSchedule& schedule);

// Empty when the schedule keeps the law's limits, else what is wrong in Portuguese.
std::string ScheduleProblem(const WorkSchedule& schedule);

// The part-time limits of one day (LC 150 art. 3 §§2–3): at most one hour beyond the schedule,
// never more than six hours in the day.
inline constexpr int kPartTimeWeekLimit = 25 * 60;
inline constexpr int kPartTimeDayLimit = 6 * 60;
inline constexpr int kPartTimeExtraLimit = 60;

}  // namespace kelvora
