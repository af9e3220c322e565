#include "worktime/RestDayLoss.h"

#include <cmath>
#include <set>

namespace kelvora {

namespace {

// The Sunday on or after the date: the rest day of its week.
long RestDayOfWeek(DateTime date)
{
    const long day = std::lround(DateOnly(date));
    return day + (8 - DayOfWeek(date)) % 7;
}

}  // namespace

int RestDaysLost(const std::vector<DateTime>& unjustifiedAbsences)
{
    std::set<long> weeks;
    for (DateTime date : unjustifiedAbsences) weeks.insert(RestDayOfWeek(date));
    return static_cast<int>(weeks.size());
}

}  // namespace kelvora
