#include "common/IncomeTax.h"

#include <algorithm>

#include "common/Rounding.h"
#include "common/TaxCalculations.h"

namespace kelvora {

Money IncomeTaxReductionOf(const IncomeTaxReduction& reduction, Money income, Money tableTax)
{
    if (!reduction.inForce || tableTax <= Money()) return Money();
    Money amount;
    if (income <= reduction.exemptUpTo) {
        amount = reduction.exemptMaximum;
    } else if (income <= reduction.phaseOutUpTo) {
        amount = reduction.constant - CentRoundedProduct(reduction.factor, income);
    }
    return std::clamp(amount, Money(), tableTax);
}

IncomeTaxResult MonthlyIncomeTax(const TaxTables& tables, const LawRules& rules, Money income, Money inss,
                                 int dependants)
{
    IncomeTaxResult r;
    r.income = income;
    r.inss = inss;
    r.dependants = dependants;
    r.dependantsDeduction = tables.dependantDeduction * dependants;
    r.simplifiedDiscount = rules.simplifiedDiscount;

    r.base = income - inss;
    r.tableTax = CalcIRPF(tables, r.base, r.rate, r.parcel, dependants);
    if (r.simplifiedDiscount > Money()) {
        Money base = income - r.simplifiedDiscount;
        Rate rate;
        Money parcel;
        const Money tax = CalcIRPF(tables, base, rate, parcel, 0);
        // Below the first limit a table gives a negative figure, which is no tax at all.
        if (std::max(tax, Money()) < std::max(r.tableTax, Money())) {
            r.simplifiedUsed = true;
            r.base = base;
            r.rate = rate;
            r.parcel = parcel;
            r.tableTax = tax;
        }
    }
    r.reduction = IncomeTaxReductionOf(rules.reduction, income, r.tableTax);
    const Money due = r.tableTax - r.reduction;
    r.tax = due > Money() ? due : Money();
    return r;
}

}  // namespace kelvora
