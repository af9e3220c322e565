#pragma once

#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"

namespace kelvora {

// The computed lines of a fresh sheet for the prepared month, before taxes: the base salary for
// the paid days (PARAM1 the paid days when fewer than the month's), the vacation difference, the
// medical-certificate days, the absences and the advances. Every other line is zero with its
// default legend: a build loses what the user had typed.
PayLines BuildSheetLines(const PayMonth& month);

}  // namespace kelvora
