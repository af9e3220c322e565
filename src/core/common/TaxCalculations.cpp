/*
 * Computes INSS and IRPF from the loaded tables. Both pick a bracket by a linear scan over limits
 * held lowest first. Flat INSS and IRPF apply one bracket's rate to the whole base, while
 * progressive INSS adds per-bracket slices. Every money product goes through CentRoundedProduct,
 * and the base is taken by reference because INSS may cap it and IRPF lowers it.
 */
#include "common/TaxCalculations.h"

#include <algorithm>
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

// Each bracket's rate on the part of the base inside it. The first bracket also takes a negative
// base whole, as the flat rule does.
std::vector<INSSSlice> ProgressiveSlices(const std::vector<TaxBracket>& brackets, Money base)
{
    std::vector<INSSSlice> slices;
    Money lower;
    for (std::size_t k = 0; k < brackets.size(); ++k) {
        const Money upper = std::min(base, brackets[k].limit);
        const Money part = upper - lower;
        // k == 0 keeps one slice even for a zero or negative base; later brackets appear only when
        // the base reaches into them.
        if (k == 0 || part > Money())
            slices.push_back({lower, upper, brackets[k].rate, CentRoundedProduct(brackets[k].rate, part)});
        // Base 2 000,00 with limits 1 412,00 and 2 666,68: slice 0 spans 0 to 1 412,00, slice 1
        // spans 1 412,00 to 2 000,00, then the loop stops.
        if (base <= brackets[k].limit) break;
        lower = std::max(lower, brackets[k].limit);
    }
    return slices;
}

Money SumOf(const std::vector<INSSSlice>& slices)
{
    Money sum;
    for (const INSSSlice& slice : slices) sum += slice.value;
    return sum;
}

}  // namespace

Money CalcINSS(const TaxTables& tables, Money& base, Rate& rate)
{
    const std::vector<TaxBracket>& brackets = tables.inss.brackets;
    rate = Rate();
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
    const Money contribution = SumOf(ProgressiveSlices(brackets, base));
    rate = base.IsZero() ? brackets[0].rate : RateToFourDecimals(contribution, base);
    return contribution;
}

std::vector<INSSSlice> INSSSlices(const TaxTables& tables, Money base)
{
    const std::vector<TaxBracket>& brackets = tables.inss.brackets;
    if (brackets.empty()) return {};
    Rate rate;
    const Money contribution = CalcINSS(tables, base, rate);
    // CalcINSS has already capped the local base, so the slices rebuilt here end at the same
    // ceiling and add up to its result.
    if (tables.inssProgressive) return ProgressiveSlices(brackets, base);
    return {{Money(), base, rate, contribution}};
}

Money INSSValue(const TaxTables& tables, Money& base)
{
    Rate rate;
    return CalcINSS(tables, base, rate);
}

Money CalcIRPF(const TaxTables& tables, Money& base, Rate& rate, Money& deduction, int dependants)
{
    // Dependants come off first, so the bracket choice and the product both use the reduced base,
    // which the caller gets back.
    base -= tables.dependantDeduction * dependants;
    rate = Rate();
    deduction = Money();
    const std::vector<TaxBracket>& brackets = tables.irpf.brackets;
    if (brackets.empty()) return Money();
    // A base beyond every limit falls in the last bracket rather than being capped.
    const std::size_t k = std::min(BracketOf(brackets, base), brackets.size() - 1);
    rate = brackets[k].rate;
    deduction = brackets[k].deduction;
    return CentRoundedProduct(rate, base) - deduction;
}

Money IRPFValue(const TaxTables& tables, Money& base, int dependants)
{
    Rate rate;
    Money deduction;
    return CalcIRPF(tables, base, rate, deduction, dependants);
}

}  // namespace kelvora
