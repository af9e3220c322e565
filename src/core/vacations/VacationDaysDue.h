#pragma once

#include "common/DateTime.h"

namespace kelvora {

// The days of vacation a year of service earns: 30, or for a part-time contract (up to 25 hours a
// week, LC 150/2015 art. 3 §3, from 02/06/2015) by the weekly hours: over 22 up to 25, 18 days;
// over 20 up to 22, 16; over 15 up to 20, 14; over 10 up to 15, 12; over 5 up to 10, 10; up to
// 5, 8. `weeklyHours` of 0 (not known) or above 25 is full time.
int VacationDaysDue(double weeklyHours);

// The days an acquisition period ending on `periodEnd` earns under a contract of `weeklyHours`
// a week: the right is acquired when the period is complete, so the part-time table applies to
// periods completed from 02/06/2015, when LC 150/2015 brought it; earlier periods earn 30.
int PeriodDaysDue(double weeklyHours, DateTime periodEnd);

}  // namespace kelvora
