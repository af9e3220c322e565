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
        // Half the twelfths of the salary and of the average of the months before it (art. 78 §1).
        const Money remuneration = in.salaryAtFirstDate + in.variableFirst.Monthly();
        first = CentRoundedQuotient(remuneration * in.months, 24);
        a.firstVariablePart = first - CentRoundedQuotient(in.salaryAtFirstDate * in.months, 24);
        a.firstValue = first;
    }
    if (!in.secondDate) return a;

    // The variable part is 1/11 of the months' sum to November whatever the months worked: a
    // month not worked adds no hours, so the sum is already proportional (art. 77).
    a.variablePart = in.variableDecember.Monthly();
    const Money whole = CentRoundedQuotient(in.salaryAtDecember * in.months, 12) + a.variablePart;
    a.secondValue = whole - first;
    a.gross = whole;

    Money base = CentRoundedQuotient(in.salaryAtDecember * in.monthsWithMaternity, 12) + a.variablePart;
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

    if (in.variableWithDecember) {
        ThirteenthInputs revised = in;
        revised.variableDecember = *in.variableWithDecember;
        revised.variableWithDecember.reset();
        const ThirteenthAmounts r = CalculateThirteenth(revised, tables, rules);
        ThirteenthAdjustment adjustment;
        adjustment.revisedGross = *r.gross;
        adjustment.gross = *r.gross - whole;
        adjustment.inss = *r.inss - inss;
        adjustment.irrf = *r.irrf - *a.irrf;
        adjustment.net = adjustment.gross - adjustment.irrf - (in.withoutINSS ? Money() : adjustment.inss);
        a.adjustment = adjustment;
    }
    return a;
}

}  // namespace kelvora
