#pragma once

#include <vector>

#include "agenda/ContractCheck.h"

namespace kelvora {

class AppContext;

// "Conferir contrato" over the data module: the findings of employee `employeeId`, or of every
// employee when it is 0, at the context's today. Each stored pay sheet of the last five years is
// recomputed as the pay window computes it now (its own lines, today's tables and rules), its
// messages held back, to find those to redo; the selection is put back as it was afterwards.
// Nothing is written.
std::vector<Finding> ContextContractCheck(AppContext& context, int employeeId);

}  // namespace kelvora
