#pragma once

#include <string>
#include <vector>

#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora {

// The most brackets one table holds; further brackets of a line are not loaded.
constexpr int kMaxTaxBrackets = 10;

// The limit of a bracket without an upper bound ("-1" in the files): 1 000 000 000 000 reais.
constexpr Money kNoUpperLimit = Money::FromScaled(10'000'000'000'000'000);

struct TaxBracket {
    Money limit;        // reais, inclusive upper bound of the bracket; kNoUpperLimit when it has none
    Rate rate;          // exact (7,5 % is 0,075)
    Money deduction;    // reais taken off the IRPF computed in this bracket; zero for INSS
};

// The line of one table file in force for the month loaded.
struct TaxTable {
    std::string validFrom;             // "yyyy-mm" key of that line; empty when no line was in force
    std::vector<TaxBracket> brackets;  // lowest limit first, at most kMaxTaxBrackets; empty when
                                       // no line was in force (the computations then give zero)
};

// The contribution and tax tables of the last competence month loaded by LoadTaxTables. The
// program's context owns one; every calculation loads its month right before computing.
struct TaxTables {
    TaxTable irpf;
    Money dependantDeduction;      // reais per dependant taken off the IRPF base; zero when no
                                   // IRPF line was in force
    TaxTable inss;
    bool inssProgressive = false;  // true when the INSS line is marked "P": each rate applies only
                                   // to the part of the base inside its bracket (since 2020-03)
};

}  // namespace kelvora
