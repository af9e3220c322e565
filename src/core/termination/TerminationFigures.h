#pragma once

#include <string>
#include <vector>

#include "common/Money.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// One figure of a termination as the command line prints it: its field in the CSV output, its
// label in the text output and its value.
struct TerminationFigure {
    std::string field;
    std::string label;
    std::string value;
};

// Every figure of `result`, in the command line's order; amounts as "1234,56" for `csv`, as
// "1.234,56" otherwise. `oldDepositsBalance` is the balance of the optional FGTS deposits up to
// 2015-09 the fine on them is worked from.
std::vector<TerminationFigure> TerminationFigures(const TerminationResult& result, Money oldDepositsBalance, bool csv);

}  // namespace kelvora
