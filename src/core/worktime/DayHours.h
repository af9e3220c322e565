#pragma once

#include <vector>

#include "worktime/DayKind.h"
#include "worktime/WorkSchedule.h"
#include "worktime/WorkedSpans.h"

namespace kelvora {

// One day of the time record as the computation needs it.
struct WorkDay {
    std::vector<WorkedSpan> spans;  // SpansOfDay of the typed times
    int scheduledMinutes = 0;       // ScheduledMinutes of the day
    DayKind kind = DayKind::WorkingDay;
    ScheduleKind regime = ScheduleKind::Weekly;
    bool travel = false;            // worked travelling with the employer (LC 150 art. 11)
    bool restCompensated = false;   // a Sunday or holiday worked for which another day off is given
};

// The day's hours, all in clock minutes. Night minutes are clock minutes between 22:00 and
// 05:00 (and after 05:00 on an extended night); the pay turns them into night hours.
struct DayHours {
    int worked = 0;
    int normal = 0;         // within the schedule
    int overtime = 0;       // beyond the schedule on a working day: paid at 50 %
    int overtimeNight = 0;  // the part of `overtime` at night
    int restDay = 0;        // worked on a Sunday or holiday not compensated: paid double
    int restDayNight = 0;   // the part of `restDay` at night
    int night = 0;          // every minute at night, whatever its kind
    int travel = 0;         // worked in travel: +25 %
    int missing = 0;        // scheduled and not worked
    bool beyondPartTimeLimit = false;  // more than one extra hour or six hours in the day

    int NormalNight() const { return night - overtimeNight - restDayNight; }
};

// The hours of one day. The first minutes worked fill the schedule; the minutes after it are
// overtime, so overtime at night is the night part of the day's last minutes. A Sunday or holiday
// worked without another day off is paid double and owes no schedule. A 12×36 shift includes
// its Sundays and holidays (LC 150 art. 10 §1): they are ordinary shift days, and its night ends
// at 05:00; work on a day off of the scale is overtime, whatever the calendar says of that day.
DayHours ComputeDayHours(const WorkDay& day);

}  // namespace kelvora
