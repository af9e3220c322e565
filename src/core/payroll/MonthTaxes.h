#pragma once

#include "payroll/PayTaxes.h"

namespace kelvora {

class AppContext;

// The taxes of a month of the current employee as the pay window computes them: over the
// month's stored pay sheet (its lines and its choice of deducting the INSS) when there is one,
// else over a fresh build of the month with the INSS deducted. Loads the month's tax tables.
PayTaxes MonthTaxesAsPaid(AppContext& context, int year, int month);

}  // namespace kelvora
