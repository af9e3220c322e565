#pragma once

#include "common/Legislation.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "common/TaxTables.h"

namespace kelvora {

// The income tax withheld on one month's taxable income, every step kept so that the pay window,
// its statement and its explanation show the same figures.
struct IncomeTaxResult {
    Money income;              // R: taxable income of the month, before any deduction
    Money inss;                // the employee's INSS, a legal deduction
    int dependants = 0;
    Money dependantsDeduction; // dependants × the table's deduction per dependant
    bool simplifiedUsed = false;  // the simplified discount replaced the legal deductions
    Money simplifiedDiscount;  // the month's simplified discount; zero when there is none
    Money base;                // R less the deductions used (shown as the IRRF base)
    Rate rate;                 // the bracket's rate
    Money parcel;              // the bracket's deduction ("parcela a deduzir")
    Money tableTax;            // rate × base − parcel; may be negative below the first limit
    Money reduction;           // the 2026 reduction (never more than the table tax)
    Money tax;                 // what is withheld: tableTax − reduction, never below zero
};

// The monthly tax on `income` with the legal deductions `inss` and `dependants`, by the tables and
// the law of the month: from 2023-05 the simplified discount replaces the legal deductions when it
// gives less tax; from 2026-01 the reduction of Lei 15.270/2025 is taken off. Before those months
// this is the plain table tax on income − INSS − dependants.
IncomeTaxResult MonthlyIncomeTax(const TaxTables& tables, const LawRules& rules, Money income, Money inss,
                                 int dependants);

// The 2026 reduction on the tax `tableTax` of the taxable income `income`; zero when not in force.
Money IncomeTaxReductionOf(const IncomeTaxReduction& reduction, Money income, Money tableTax);

}  // namespace kelvora
