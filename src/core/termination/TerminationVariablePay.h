#pragma once

#include <optional>

#include "common/DateTime.h"
#include "common/Money.h"
#include "termination/TerminationResult.h"
#include "worktime/VariablePayGathering.h"

namespace kelvora {

class AppContext;

// The whole months of the contract before the separation's month, at most `count` back (never
// before the admission's month, nor before January when `sameYear`), divided by their number:
// the period each item pays (no law fixes it; the practice averages the months of the period).
// None when there is no such month.
std::optional<ReferenceMonths> MonthsBeforeSeparation(DateTime separation, DateTime admission, int count, bool sameYear);

// The termination's averages of the current employee at `salary`, the salary at the separation:
// the last 12 months for the notice and the vacations, the year's months for the thirteenth.
TerminationVariablePay GatherTerminationVariablePay(AppContext& context, DateTime separation, DateTime admission,
                                                    Money salary);

}  // namespace kelvora
