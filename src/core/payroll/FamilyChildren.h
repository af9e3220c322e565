#pragma once

#include <vector>

#include "data/Table.h"
#include "payroll/FamilyAllowance.h"

namespace kelvora {

// The children of employee `employeeId` in the children table (tblFILHOS's rows), by date of
// birth. A row without a birth date is left out: it cannot be judged.
std::vector<FamilyChild> ChildrenOf(const Table& filhos, int employeeId);

// `count` children eligible in the month `year`/`month` (under 14, certificate handed over), as
// the command line takes them typed: born, and the certificate handed over, a year before.
std::vector<FamilyChild> EligibleChildrenIn(int count, int year, int month);

}  // namespace kelvora
