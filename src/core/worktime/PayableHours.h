#pragma once

#include <optional>

#include "worktime/HourBank.h"
#include "worktime/MonthHours.h"
#include "worktime/WorkPay.h"

namespace kelvora {

// The hours the month pays, from the time record's totals. Without an hour bank every overtime
// minute is paid and every missing minute is missing. With one, `split` (SplitMonthOvertime of
// the month's overtime and missing minutes) says how much of the overtime is paid; the night
// overtime is paid first, so the bank receives day minutes for day minutes.
WorkTimeHours PayableHours(const MonthHours& month, const std::optional<BankMonthSplit>& split);

}  // namespace kelvora
