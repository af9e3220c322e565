#pragma once

#include <optional>

#include "common/DateTime.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "worktime/VariablePayGathering.h"

namespace kelvora {

class AppContext;

// The months the first instalment's average is taken over: from January (or the admission's
// month) to the month before the instalment's, divided by their number (Decreto 10.854/2021 art.
// 78 §1 speaks of the sum; dividing by the months counted is the practice). None when the
// instalment falls in the first month counted.
std::optional<ReferenceMonths> FirstInstalmentMonths(int year, DateTime firstDate, DateTime admission);

// The thirteenth's averages of the current employee into `inputs` (its year, dates and salaries
// already set): the first instalment's, 1/11 of January to November, and once December has its
// time record the revision to 1/12 of the year.
void GatherThirteenthVariablePay(AppContext& context, ThirteenthInputs& inputs);

}  // namespace kelvora
