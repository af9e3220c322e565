#pragma once

#include <vector>

#include "agenda/EmployeeFacts.h"

namespace kelvora {

class TDM;

// The facts of every employee of the data module, read from the whole tables as they are held
// (whatever the cursors' filters and positions, which stay as they were). Employees in ID order.
std::vector<EmployeeFacts> GatherEmployeeFacts(const TDM& dm);

}  // namespace kelvora
