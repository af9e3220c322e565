#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "common/TaxCalculations.h"
#include "common/TaxTables.h"
#include "fgts/FgtsBreakdown.h"
#include "payroll/FamilyAllowance.h"
#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"
#include "worktime/WorkPay.h"

namespace kelvora {

class AppContext;

// Everything besides the lines that the taxes of a month are computed from.
struct PayTaxInputs {
    int year = 0;
    int month = 0;                       // 1..12
    Money salary;                        // reais: the salary in force at the month's end
    int daysInMonth = 30;
    int maternityDays = 0;               // days of maternity leave in the month
    int dependants = 0;                  // the employee's dependants for the IRRF
    std::vector<PayVacation> vacations;  // the vacations beginning in the month (from 2015-10:
                                         // the vacations paid in the month), for their FGTS
    // The days of rest in the month of every vacation with days in it (a split's two periods
    // too). Their INSS bases join the month's total, the table is applied once, and what their
    // receipts already withheld is not withheld again.
    struct VacationDaysPart {
        Money base;      // the vacations' INSS base that belongs to the month
        Money withheld;  // the INSS their receipts withheld for the month
    };
    std::optional<VacationDaysPart> vacationDays;
    Money thirteenthFirst;               // the thirteenth's instalment paid in the month (or the
                                         // advance paid with the vacation), before December's
    Money thirteenthSecond;              // December: the second instalment
    Money thirteenthIRRF;                // December: the IRRF withheld on the year's thirteenth
    Money thirteenthIRRFBase;            // its base (the thirteenth less its INSS)
    // The salário-família: the employee's children and the contract's first and last days.
    std::vector<FamilyChild> children;
    std::optional<DateTime> admission;   // the admission; none: the whole month
    std::optional<DateTime> dismissal;   // the termination date; none: the contract goes on
    // The month's working-time pay (overtime, night premium, travel, their DSR reflection; hours
    // missing and rest lost): credits and debits outside the thirteen lines, inside the INSS,
    // FGTS and IRRF bases. None: the month is computed from its lines alone.
    std::optional<WorkTimePay> workTime;
};

// The result of the tax calculation of one month (money in reais). Every figure of the pay
// window, its guides, its statement and its explanation comes from here.
struct PayTaxes {
    LawRules rules;              // the law of the month (rates, guide, due day)

    Money remuneration;          // R: PSAL + PDFR + PATM + the working-time credits (the free credit
                                 // lines are outside every base)
    Money absences;              // A: line DFLT + the working-time debits
    Money workTimeCredits;       // the working-time credits in R (zero without working time)
    Money workTimeDebits;        // the working-time debits in A
    Money maternityPay;          // P: salary for the maternity-leave days

    Money contributionBase;      // X: B + P capped at the INSS ceiling (the table's lookup)
    std::vector<INSSSlice> inssSlices;  // the employee's contribution on X, slice by slice
    bool inssProgressive = false;       // the month's table is progressive (from 03/2020): each rate on its slice
    Money inssBase;              // B: R - A, capped at the INSS ceiling
    Rate inssRate;               // r: the bracket's rate (a progressive table: the effective rate)
    Money employeeINSS;          // Ce, whether or not it is deducted from the pay (from 2015-10,
                                 // with vacation days: the month's one contribution less Cv)
    Rate employerRate;           // the employer's rate of the month
    Money employerINSSBase;      // Be: P + B (from 2015-10 X, the capped base)
    Money employerINSS;          // Cp
    Rate gilratRate;             // accident insurance rate (zero before 2015-10)
    Money gilrat;                // on Be

    IncomeTaxResult incomeTax;   // every step of the IRRF
    Money irpfBase;              // I: the uncapped R - A less the deductions used
    Rate irpfRate;               // the IRPF bracket's rate
    Money irpfDeduction;         // the IRPF bracket's deduction
    Money irpf;                  // T (line DIRP); zero or more

    bool vacationInMonth = false;  // a vacation has days of rest in the month, or begins in it
                                   // (from 2015-10: is paid in it)
    Money vacationINSSBase;      // what its days add to the month's capped base
    Rate vacationRate;           // the rate of the month's total
    Money vacationINSS;          // Cv: what the vacation's receipt withheld for the month
    Money vacationEmployerINSS;  // Cvp
    Money vacationGilrat;        // GILRAT on the vacation base (from 2015-10)
    Money vacationFgtsPart;      // FERIAS + UMTERCO - DOBRO x 4/3

    Money totalINSS;             // Cp + Ce + Cv + Cvp (+ both GILRATs): stored on row DPRV
    Money fgtsBase;              // F: B before the ceiling + P + the vacation part (stored on PSAL)
    Money thirteenthFirst;       // thirteenth-salary instalment of the month before December's
                                 // addition (the advance paid with the vacation, or VALOR_PARC1)
    Money thirteenthSecond;      // VALOR_PARC2 in December; zero in other months
    Money thirteenthIRRF;        // under the single guide, December: the thirteenth's IRRF, which
    Money thirteenthIRRFBase;    // December's DAE collects (taxed alone, on its own receipt)
    Rate fgtsRate;               // the FGTS rate of the month
    Money fgtsDeposit;           // G: rate x (F + both instalments)
    Rate fgtsIndemnityRate;      // the indemnity fund's rate (zero before 2015-10)
    Money fgtsIndemnity;         // that rate x (F + both instalments)
    FamilyAllowance familyAllowance;  // the month's salário-família: a credit paid with the salary,
                                      // outside every base, deducted from the DAE

    // The IRPF is withheld (and the DARF offered) from one cent on.
    bool IRPFDue() const { return irpf >= Money::FromCents(1); }
    Money FgtsTotal() const { return fgtsBase + thirteenthFirst + thirteenthSecond; }
    // The employer's part of the month's INSS: Cp + GILRAT + the vacation's employer parts.
    Money EmployerShare() const { return employerINSS + gilrat + vacationEmployerINSS + vacationGilrat; }
};

// The taxes of a month from its lines, tables and law, without any data folder: the calculation
// the pay window, the command line and the tests share.
PayTaxes ComputePayTaxes(const PayTaxInputs& inputs, const PayLines& lines, const TaxTables& tables,
                         const LawRules& rules);

// Line DPRV gets Ce when `deductINSS` (else zero) and the base B; line DIRP gets T and the base I.
void SetTaxLines(PayLines& lines, const PayTaxes& taxes, bool deductINSS);

// Loads the tax tables and law of the month and computes its taxes for the current employee,
// with the month's working time when its record can be read, then sets the tax lines. In December without a thirteenth-salary row, and only when
// `sheetStored`, shows "AVISO: Não há registro de pagamento do décimo terceiro salário.".
PayTaxes CalculateTaxes(AppContext& context, const PayMonth& month, PayLines& lines,
                        bool deductINSS, bool sheetStored);

// The thirteenth-salary instalments paid in a month, from tblDECTERC (row of the employee and the
// month's year). `withVacation`: the advance paid with a vacation beginning in the month, which
// then stands for the first instalment.
struct ThirteenthOfMonth {
    Money first;            // the first instalment paid in the month (or the vacation's advance)
    Money second;           // December: VALOR_PARC2 of the year's row
    bool rowFound = false;  // the employee has a row for the year
    bool secondFilled = false;  // that row's VALOR_PARC2 is filled in
    Money irrf;             // December: the row's IRRF
    Money irrfBase;         // December: BRUTO − INSS of the row
};
ThirteenthOfMonth ThirteenthInMonth(AppContext& context, int year, int month,
                                    const std::optional<Money>& withVacation);

inline constexpr const char* kNoThirteenthWarning =
    "AVISO: Não há registro de pagamento do décimo terceiro salário.";

// The texts of the tax panel, as the window shows them; the IRPF texts are empty when no IRPF
// is due.
struct PayTaxPanel {
    std::string domINSSBase, domINSSAliq, domINSS;      // employee: base, "9,00%", contribution
    std::string empINSSBase, empINSSAliq, empINSS;      // employer
    bool gilratShown = false;                           // from 2015-10: accident insurance (GILRAT)
    std::string gilratBase, gilratAliq, gilrat;
    std::string totINSS;
    std::string irpfBase, irpfAliq, irpfDed, irpf, totIRPF;
    std::string domFerBase, domFerAliq, domFer;         // vacation section
    std::string empFerBase, empFerAliq, empFer;
};
PayTaxPanel TaxPanelTexts(const PayTaxes& taxes);

// The amounts of the FGTS breakdown window, from the month's last tax calculation.
FgtsBreakdown FgtsBreakdownOf(const PayTaxes& taxes);

}  // namespace kelvora
