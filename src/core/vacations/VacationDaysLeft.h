#pragma once

#include <map>
#include <vector>

#include "common/DateTime.h"
#include "vacations/VacationSplit.h"

namespace kelvora {

class AppContext;

// What an acquisition period still owes of its vacation.
struct PeriodDaysLeft {
    int period = 0;              // PER_AQUIS: 1 = the year that starts at the admission
    DateTime start = 0;          // the period's first day
    DateTime end = 0;            // its last day
    DateTime concessionEnd = 0;  // the last day its vacation may reach without double pay
    int dueDays = 30;            // days the period earns (rest and abono)
    int daysLeft = 30;           // dueDays less the days of rest and sold days recorded
};

// The periods of the current employee complete on `date` (each start plus 12 months not after
// it), with the days of each not yet taken: a termination on `date` pays these as vested vacation
// (daysLeft ÷ 30 of the salary, plus the third; double once the concession period has ended).
std::vector<PeriodDaysLeft> VacationDaysLeft(AppContext& context, DateTime date);

// The same from the admission, the recorded parts of each period (by PER_AQUIS) and the contract's
// weekly hours (0: full time; a part-time contract's periods earn fewer days, PeriodDaysDue),
// without a data folder.
std::vector<PeriodDaysLeft> VacationDaysLeftFrom(DateTime admission, DateTime date,
                                                 const std::map<int, std::vector<VacationPart>>& parts,
                                                 double weeklyHours = 0);

// The days acquisition period `period` (PER_AQUIS, 1 = the year that starts at the admission) of
// the current employee earns under the contract's weekly hours.
int EmployeePeriodDaysDue(AppContext& context, int period);

// The days left of the periods that still owe any, oldest first: what a termination pays as
// vested vacation.
std::vector<int> VestedDays(const std::vector<PeriodDaysLeft>& periods);

// The recorded parts of every period of the current employee (tblFERIAS as held in memory).
std::map<int, std::vector<VacationPart>> RecordedVacationParts(AppContext& context);

}  // namespace kelvora
