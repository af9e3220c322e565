#pragma once

#include <optional>

#include "payroll/PayTaxes.h"

namespace kelvora {

class AppContext;

// The stored pay sheet of any employee for month `month` of `year`, calculated again exactly as
// the pay window calculates it when the month is selected (CalculateTaxes over the stored lines,
// the salary at the month's end, the month's maternity days, the vacation and thirteenth-salary
// rows, the tables and law of the month). None when the employee has no sheet for the month.
//
// The employee is made current only for the calculation: the selection, the current rows and the
// filters of the per-employee tables are as before when it returns. The tax tables of the context
// are left loaded for the month.
std::optional<PayTaxes> StoredSheetTaxes(AppContext& context, int employeeId, int year, int month);

}  // namespace kelvora
