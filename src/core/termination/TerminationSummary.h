#pragma once

#include "termination/TerminationResult.h"

namespace kelvora {

// Fills result.rows from the amounts, in the order of the calculation, then "TOTAIS" and
// "Total LÍQUIDO", and sets the totals and the net. A row below 0,01 is neither listed nor added.
void BuildTerminationRows(TerminationResult& result);

}  // namespace kelvora
