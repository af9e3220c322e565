#pragma once

#include "common/DateTime.h"
#include "common/Money.h"
#include "worktime/VariablePayGathering.h"

namespace kelvora {

class AppContext;

// The reference months of a vacation's average: the twelve months of the acquisition period
// (CLT art. 142 §6, "média duodecimal … naquele período"), divided by 12 whatever was recorded.
// The time record is kept by calendar month, so a period starting on day 1 to 15 takes its first
// month and the eleven after it; one starting on day 16 or later takes the twelve from the next
// month (the month holding most of the period's days).
ReferenceMonths VacationReferenceMonths(DateTime periodStart);

// The average of the current employee's variable pay for the vacation of acquisition period
// `period` (1 = the year from the admission), at `salary`, the salary at the vacation's start.
VariablePayAverage GatherVacationVariablePay(AppContext& context, int period, Money salary);

}  // namespace kelvora
