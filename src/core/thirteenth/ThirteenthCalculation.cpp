#include "thirteenth/ThirteenthCalculation.h"

#include "common/Rounding.h"
#include "common/TaxCalculations.h"

namespace kelvora {

IncomeTaxResult ThirteenthIncomeTax(const TaxTables& tables, const LawRules& rules, Money income, Money inss,
                                    int dependants)
{
    LawRules thirteenthRules = rules;
    thirteenthRules.simplifiedDiscount = Money();
    return MonthlyIncomeTax(tables, thirteenthRules, income, inss, dependants);
}

ThirteenthAmounts CalculateThirteenth(const ThirteenthInputs& in, const TaxTables& tables, const LawRules& rules)
{
    ThirteenthAmounts a;
    a.withoutINSS = in.withoutINSS;
    a.employerRate = rules.employerINSS;
    a.gilratRate = rules.gilrat;

    Money first;
    if (in.advanceWithVacation) {
        first = *in.advanceWithVacation;
        a.firstValue = first;
    } else if (in.firstDate) {
        a.firstDate = in.firstDate;
        first = CentRoundedQuotient(in.salaryAtFirstDate * in.months, 24);
        a.firstValue = first;
    }
    if (!in.secondDate) return a;

    const Money whole = CentRoundedQuotient(in.salaryAtDecember * in.months, 12);
    a.secondValue = whole - first;
    a.gross = whole;

    Money base = CentRoundedQuotient(in.salaryAtDecember * in.monthsWithMaternity, 12);
    Rate rate;
    const Money inss = CalcINSS(tables, base, rate);  // caps the base at the ceiling
    a.inss = inss;
    a.contributionBase = base;
    a.inssRate = rate;
    a.employerINSS = CentRoundedProduct(rules.employerINSS, base);
    a.gilrat = CentRoundedProduct(rules.gilrat, base);

    a.incomeTax = ThirteenthIncomeTax(tables, rules, whole, inss, in.dependants);
    a.irrf = a.incomeTax.tax;

    a.net = whole - *a.irrf - first - (in.withoutINSS ? Money() : inss);
    return a;
}

}  // namespace kelvora
