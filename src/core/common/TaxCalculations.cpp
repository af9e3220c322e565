#include "common/TaxCalculations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/Rounding.h"

namespace kelvora {

namespace {

// Index of the first bracket whose limit is not below the base, or brackets.size() for none.
std::size_t BracketOf(const std::vector<TaxBracket>& brackets, Money base)
{
    std::size_t k = 0;
    while (k < brackets.size() && brackets[k].limit < base) ++k;
    return k;
}

// contribution ÷ base as a fraction with four decimals.
double EffectiveRate(Money contribution, Money base)
{
    const long double tenThousandths = static_cast<long double>(contribution.Scaled()) * 10000.0L
                                       / static_cast<long double>(base.Scaled());
    return static_cast<double>(std::llround(tenThousandths)) / 10000.0;
}

// Each bracket's rate on the part of the base inside it. The first bracket also takes a negative
// base whole, as the flat rule does.
Money ProgressiveSum(const std::vector<TaxBracket>& brackets, Money base)
{
    Money sum;
    Money lower;
    for (std::size_t k = 0; k < brackets.size(); ++k) {
        const Money upper = std::min(base, brackets[k].limit);
        const Money part = upper - lower;
        if (k == 0 || part > Money()) sum += CentRoundedProduct(brackets[k].rate, part);
        if (base <= brackets[k].limit) break;
        lower = std::max(lower, brackets[k].limit);
    }
    return sum;
}

}  // namespace

Money CalcINSS(const TaxTables& tables, Money& base, double& rate)
{
    const std::vector<TaxBracket>& brackets = tables.inss.brackets;
    rate = 0.0;
    if (brackets.empty()) return Money();
    std::size_t k = BracketOf(brackets, base);
    if (k == brackets.size()) {  // above the ceiling: the contribution stops there
        k = brackets.size() - 1;
        base = brackets[k].limit;
    }
    if (!tables.inssProgressive) {
        rate = brackets[k].rate;
        return CentRoundedProduct(rate, base);
    }
    const Money contribution = ProgressiveSum(brackets, base);
    rate = base.IsZero() ? brackets[0].rate : EffectiveRate(contribution, base);
    return contribution;
}

Money INSSValue(const TaxTables& tables, Money& base)
{
    double rate = 0.0;
    return CalcINSS(tables, base, rate);
}

Money CalcIRPF(const TaxTables& tables, Money& base, double& rate, Money& deduction, int dependants)
{
    base -= tables.dependantDeduction * dependants;
    rate = 0.0;
    deduction = Money();
    const std::vector<TaxBracket>& brackets = tables.irpf.brackets;
    if (brackets.empty()) return Money();
    const std::size_t k = std::min(BracketOf(brackets, base), brackets.size() - 1);
    rate = brackets[k].rate;
    deduction = brackets[k].deduction;
    return CentRoundedProduct(rate, base) - deduction;
}

Money IRPFValue(const TaxTables& tables, Money& base, int dependants)
{
    double rate = 0.0;
    Money deduction;
    return CalcIRPF(tables, base, rate, deduction, dependants);
}

}  // namespace kelvora
