#include "worktime/PayableHours.h"

#include <algorithm>

namespace kelvora {

WorkTimeHours PayableHours(const MonthHours& month, const std::optional<BankMonthSplit>& split)
{
    WorkTimeHours hours;
    hours.overtime50 = split ? split->paid : month.overtime;
    hours.overtime50Night = std::min(month.overtimeNight, hours.overtime50);
    hours.overtime100 = month.restDay;
    hours.overtime100Night = month.restDayNight;
    // Night minutes sent to the bank keep their 20 %: the bank waives only the 50 %.
    hours.night = month.NormalNight() + month.overtimeNight - hours.overtime50Night;
    hours.travel = month.travel;
    hours.missing = split ? split->uncovered : month.missing;
    return hours;
}

}  // namespace kelvora
