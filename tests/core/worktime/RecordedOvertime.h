#pragma once

#include <map>

#include "data/TDM.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TimeRecordStore.h"

namespace kelvora::test {

// Saves the month's time record of `employeeId` as its contract's schedule has it, the first
// `days` working days from Monday to Friday ending `extraMinutes` later (day overtime at 50 %).
// False when the record could not be written.
inline bool RecordMonthWithOvertime(TDM& dm, int employeeId, int year, int month, int days, int extraMinutes)
{
    const ContractSchedule schedule = ContractScheduleOf(dm, employeeId);
    std::map<int, RecordedDay> record;
    int extended = 0;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const DateTime date = EncodeDate(year, month, d);
        if (DayKindFor(schedule.Schedule(), date) != DayKind::WorkingDay) continue;
        record[d].times = schedule.TimesOn(date);
        const int weekday = DayOfWeek(date);  // 1 Sunday … 7 Saturday
        if (extended < days && weekday >= 2 && weekday <= 6 && record[d].times.exit) {
            *record[d].times.exit += extraMinutes;
            ++extended;
        }
    }
    return SaveTimeRecordMonth(dm, employeeId, year, month, record);
}

}  // namespace kelvora::test
