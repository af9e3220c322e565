#pragma once

#include <map>

#include "core/worktime/ClockTimes.h"
#include "data/TDM.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TimeRecordStore.h"

namespace kelvora::test {

// July 2025 (no holiday; Sundays 6, 13, 20, 27) as the contract's schedule has it, with:
// the 8th (Tuesday) two hours over, to 19:00; the 10th (Thursday) six hours over, to 23:00, the
// last of them at night; Sunday the 13th worked 08:00-12:00, not compensated; the 15th (Tuesday)
// left empty for an unjustified absence; the 17th (Thursday) begun two hours late, at 10:00.
// The month as the employee's contract schedules it: its times on every working day.
inline std::map<int, RecordedDay> AsScheduled(TDM& dm, int employeeId, int year, int month)
{
    const ContractSchedule schedule = ContractScheduleOf(dm, employeeId);
    std::map<int, RecordedDay> days;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const DateTime date = EncodeDate(year, month, d);
        if (DayKindFor(schedule.Schedule(), date) == DayKind::WorkingDay) days[d].times = schedule.TimesOn(date);
    }
    return days;
}

inline std::map<int, RecordedDay> RecordedJuly2025(TDM& dm, int employeeId)
{
    std::map<int, RecordedDay> days = AsScheduled(dm, employeeId, 2025, 7);
    days[8].times.exit = T("19:00");
    days[10].times.exit = T("23:00");
    days[13].times = Times(T("08:00"), {}, {}, T("12:00"));
    days.erase(15);
    days[17].times.entry = T("10:00");
    return days;
}

}  // namespace kelvora::test
