#pragma once

namespace kelvora {

// The days of vacation a year of service earns: 30, or for a part-time contract (up to 25 hours a
// week, LC 150/2015 art. 3 §3, from 02/06/2015) by the weekly hours: over 22 up to 25, 18 days;
// over 20 up to 22, 16; over 15 up to 20, 14; over 10 up to 15, 12; over 5 up to 10, 10; up to
// 5, 8. `weeklyHours` of 0 (not known) or above 25 is full time.
int VacationDaysDue(double weeklyHours);

}  // namespace kelvora
