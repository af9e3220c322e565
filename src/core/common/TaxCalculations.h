#pragma once

#include <vector>

#include "common/Money.h"
#include "common/TaxTables.h"

namespace kelvora {

// The computations over the tables of the month loaded. Each returns zero (rate and deduction
// zero, base unchanged) while its table has no brackets.

// The employee's INSS contribution on `base`. A base above the last limit is capped to it and the
// caller sees the capped base. A flat table applies the rate of the first bracket whose limit is
// not below the base to the whole base, and `rate` is that bracket's rate. A progressive table
// sums, bracket by bracket, the cent-rounded rate times the part of the base inside the bracket,
// and `rate` is the effective rate (contribution ÷ base, to four decimals; for a zero base the
// first bracket's rate). A caller that applies `rate` to another base must, when
// tables.inssProgressive, call INSSValue on that base instead.
Money CalcINSS(const TaxTables& tables, Money& base, Rate& rate);

// One slice of a progressive INSS (or the whole base of a flat one): the part of the base between
// `from` and `to` (reais) at `rate`, contributing `value` (cent-rounded).
struct INSSSlice {
    Money from, to;
    Rate rate;
    Money value;
};

// The slices that make up CalcINSS on `base` (capped as CalcINSS caps it): one per bracket reached
// for a progressive table, one for the whole base for a flat one. Their values add up to CalcINSS.
std::vector<INSSSlice> INSSSlices(const TaxTables& tables, Money base);

// CalcINSS without the rate.
Money INSSValue(const TaxTables& tables, Money& base);

// The IRPF withheld on `base`, which comes back reduced by the deduction of `dependants`
// dependants of the employee. The bracket is the first whose limit is not below the reduced base,
// or the last one (the base is never capped); the result is the cent-rounded rate times the base
// minus the bracket's deduction, not floored at zero. `rate` and `deduction` are the bracket's.
Money CalcIRPF(const TaxTables& tables, Money& base, Rate& rate, Money& deduction, int dependants);

// CalcIRPF without rate and deduction.
Money IRPFValue(const TaxTables& tables, Money& base, int dependants);

}  // namespace kelvora
