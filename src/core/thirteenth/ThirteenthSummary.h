#pragma once

#include <string>
#include <vector>

#include "thirteenth/VacationAdvance.h"

namespace kelvora {

class AppContext;

// One row of "Resumo Geral": texts as the grid shows them (empty cells for a year without record).
struct ThirteenthSummaryRow {
    int year = 0;
    std::string firstDate, firstValue, secondDate, secondValue, total;
};

// The rows of "Resumo Geral": every year from the admission's (2000 for an admission before 1950)
// to the current one; a year whose advance was paid with a vacation shows that vacation's start
// and advance as its first instalment.
std::vector<ThirteenthSummaryRow> ThirteenthSummary(AppContext& context, const VacationAdvanceLookup& lookup);

}  // namespace kelvora
