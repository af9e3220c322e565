#pragma once

#include <vector>

#include "data/Table.h"
#include "payroll/FamilyAllowance.h"

namespace kelvora {

// The children of employee `employeeId` in the children table (tblFILHOS's rows), by date of
// birth. A row without a birth date is left out: it cannot be judged.
std::vector<FamilyChild> ChildrenOf(const Table& filhos, int employeeId);

}  // namespace kelvora
