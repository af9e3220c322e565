#pragma once

#include <set>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

class AppContext;

// One year of service that earns 30 days of vacation, with the year that follows it, in which
// the employer must grant them.
struct AcquisitionPeriod {
    int number = 0;               // PER_AQUIS: 1 = the year that starts at the admission
    DateTime start = 0;           // first day of the period
    DateTime end = 0;             // last day: the next period's start − 1
    DateTime concessionStart = 0; // the next period's start
    DateTime concessionEnd = 0;   // last day the vacation may reach without double pay
    bool open = true;             // no tblFERIAS row exists for this employee and period
};

// The periods of an employee as the vacation window lists them.
struct AcquisitionPeriodList {
    std::vector<AcquisitionPeriod> entries;  // period 1 first; empty when the admission is not before today
    int current = -1;  // index of the first open entry, or the last entry when none is open; -1 when empty

    // True when some entry before `index` is still open (marking `index` is then refused).
    bool OpenBefore(int index) const;
};

// The last day of period `number` (1 = the year that starts at the admission): the admission plus
// `number` × 12 months, less a day.
DateTime AcquisitionPeriodEnd(DateTime admission, int number);

// The last day of the period running on `day` (the one whose days contain it).
DateTime RunningAcquisitionPeriodEnd(DateTime admission, DateTime day);

// The periods from `admission`: each start is the previous one plus 12 months (day clamped to the
// month's end); one entry for every start strictly before `today`, at most 99. `registered` holds
// the period numbers that have a vacation record.
AcquisitionPeriodList BuildAcquisitionPeriods(DateTime admission, DateTime today, const std::set<int>& registered);

// The periods of the current employee (admission and today from the selection, registered periods
// from tblFERIAS as it is held in memory).
AcquisitionPeriodList AcquisitionPeriods(AppContext& context);

// The period numbers of the current employee that have a vacation record.
std::set<int> RegisteredVacationPeriods(AppContext& context);

// (date part of start + days − 1) − (date part of concession end), in whole days, held to 0..30:
// how many of `days` days of rest from `start` lie after the concession end.
int DaysBeyondConcession(int days, DateTime concessionEnd, DateTime start);

// Months between `start` and `end` for a proportional vacation: 0 when end ≤ start; else the
// whole months from start, plus one when the remainder counts 15 days or more (both ends counted).
int ProportionalMonths(DateTime start, DateTime end);

// What a termination on a date owes of vacation.
struct PendingVacationResult {
    int completePeriods = 0;     // whole periods without a vacation record
    int proportionalMonths = 0;  // months of the unfinished period (ProportionalMonths)
};

// The vacation still owed at `date` to the current employee: for each year from the admission
// (start = admission + i years) not after the date and without a vacation record, a complete
// period when the date reaches its anniversary, else the proportional months up to the date.
PendingVacationResult PendingVacation(AppContext& context, DateTime date);

// The same from the admission and the registered periods, without a context.
PendingVacationResult PendingVacationFrom(DateTime admission, const std::set<int>& registered, DateTime date);

}  // namespace kelvora
