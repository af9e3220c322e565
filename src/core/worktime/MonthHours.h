#pragma once

#include <map>
#include <string>
#include <vector>

#include "worktime/DayHours.h"
#include "worktime/WorkSchedule.h"
#include "worktime/WorkedSpans.h"

namespace kelvora {

// What is typed for one day of the month.
struct RecordedDay {
    DayClockTimes times;
    bool travel = false;
    bool restCompensated = false;
    // A day of leave, medical certificate or absence recorded among the occurrences: the
    // occurrences settle its pay, so it owes no schedule here.
    bool excused = false;
};

// The month's totals in clock minutes (the sums of DayHours).
struct MonthHours {
    int worked = 0;
    int normal = 0;
    int overtime = 0;
    int overtimeNight = 0;
    int restDay = 0;
    int restDayNight = 0;
    int night = 0;
    int travel = 0;
    int missing = 0;
    std::vector<int> daysBeyondPartTimeLimit;  // days of the month

    void Add(const DayHours& day);
    int NormalNight() const { return night - overtimeNight - restDayNight; }
};

// The kind of `date` for this schedule: a Sunday with hours in the weekly schedule is a working
// day for that employee (the weekly rest falls on a day without hours); holidays stay holidays.
DayKind DayKindFor(const WorkSchedule& schedule, DateTime date);

// One day of the time record against the schedule: `recorded` is what was typed for it (null: a
// day not worked). A day with unusable times gives `error` naming the day ("Dia 05/03: ..."), and
// no hours.
struct DayComputation {
    DayHours hours;
    std::string error;
};
DayComputation ComputeRecordedDay(const WorkSchedule& schedule, DateTime date, const RecordedDay* recorded);

// The month of the time record: each day of `days` (keyed by the day of the month; a day not
// there was not worked) against the schedule. A day with unusable times gives `error` naming
// the day, and no totals.
struct MonthComputation {
    MonthHours hours;
    std::string error;
};
MonthComputation ComputeMonthHours(const WorkSchedule& schedule, int year, int month,
                                   const std::map<int, RecordedDay>& days);

}  // namespace kelvora
