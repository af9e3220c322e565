#pragma once

#include "payroll/IncomeStatement.h"
#include "termination/TerminationResult.h"

namespace kelvora {

class AppContext;

// The termination's amounts as the yearly income statement sorts them: the salary balance is
// taxable income of its month; the notice and the vacations paid at termination (with their third),
// the broken contract's and the stability's indemnities are exempt; the thirteenth is taxed alone.
TerminationIncome TerminationIncomeOf(const TerminationResult& result);

// The income statement of `year` of the current employee: the stored months, vacations and
// thirteenth, and the termination when the contract ended in that year (recalculated from its
// record without asking anything or changing any record).
IncomeStatement CurrentEmployeeIncomeStatement(AppContext& context, int year);

}  // namespace kelvora
