#pragma once

#include <vector>

#include "common/Money.h"
#include "worktime/VariablePayAverage.h"

namespace kelvora {

class TDM;

// The reference months of an average, as calendar months: `first` is year × 12 + month − 1.
struct ReferenceMonths {
    int first = 0;
    int count = 0;     // months listed (each recorded month's hours, the others as zero)
    int divisor = 0;   // what their sum is divided by
};

// The months from `first` to `last` (year × 12 + month − 1) the employee has a time record for,
// in order; found through the record's order, so the cost is that of those months.
std::vector<int> RecordedMonthsBetween(TDM& dm, int employeeId, int first, int last);

// The average of the employee's variable pay over `months`, valued at `salary` (the salary at the
// payment) with the contract's divisor: each month's payable hours from the time record
// (WorkTimeOfMonth: the hour bank replayed, hours missing left out). Empty when the employee has
// no time record in those months, so a contract without records keeps every figure as before.
VariablePayAverage VariablePayAverageOf(TDM& dm, int employeeId, const ReferenceMonths& months, Money salary);

}  // namespace kelvora
