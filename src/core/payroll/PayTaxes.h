#pragma once

#include <string>

#include "common/Money.h"
#include "fgts/FgtsBreakdown.h"
#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"

namespace kelvora {

class AppContext;

// The result of the tax calculation of one month (money in reais, rates as fractions).
struct PayTaxes {
    Money remuneration;          // R: PSAL + PDFR + PATM (the free credit lines are outside every base)
    Money absences;              // A: line DFLT
    Money maternityPay;          // P: salary for the maternity-leave days

    Money inssBase;              // B: R - A, capped at the INSS ceiling
    double inssRate = 0.0;       // r: the bracket's rate (a progressive table: the effective rate)
    Money employeeINSS;          // Ce, whether or not it is deducted from the pay
    double employerRate = 0.0;   // the configured employer rate
    Money employerINSSBase;      // Be: P + B
    Money employerINSS;          // Cp

    Money irpfBase;              // I: the uncapped R - A, less Ce and the dependants' deduction
    double irpfRate = 0.0;       // the IRPF bracket's rate
    Money irpfDeduction;         // the IRPF bracket's deduction
    Money irpf;                  // T (line DIRP); zero or more

    bool vacationInMonth = false;  // a vacation begins in the month
    Money vacationINSSBase;      // its BASEINSS, capped at the ceiling; zero without one
    double vacationRate = 0.0;   // the rate of its bracket
    Money vacationINSS;          // Cv
    Money vacationEmployerINSS;  // Cvp
    Money vacationFgtsPart;      // FERIAS + UMTERCO - DOBRO x 4/3

    Money totalINSS;             // Cp + Ce + Cv + Cvp: stored on row DPRV, printed on the GPS
    Money fgtsBase;              // F: B before the ceiling + P + the vacation part (stored on PSAL)
    Money thirteenthFirst;       // thirteenth-salary instalment of the month before December's
                                 // addition (the advance paid with the vacation, or VALOR_PARC1)
    Money thirteenthSecond;      // VALOR_PARC2 in December; zero in other months
    double fgtsRate = 0.0;       // the configured FGTS rate
    Money fgtsDeposit;           // G: rate x (F + both instalments)

    // The IRPF is withheld (and the DARF offered) from one cent on.
    bool IRPFDue() const { return irpf >= Money::FromCents(1); }
    Money FgtsTotal() const { return fgtsBase + thirteenthFirst + thirteenthSecond; }
};

// Loads the tax tables of the month and computes the employee's and employer's INSS, the IRPF,
// the vacation contributions, the total INSS, the FGTS base and deposit from the lines; sets
// line DPRV (Ce when `deductINSS`, else zero; base B) and line DIRP (T; base I). In December
// without a thirteenth-salary row, and only when `sheetStored`, shows
// "AVISO: Não há registro de pagamento do décimo terceiro salário.".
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
    std::string totINSS;
    std::string irpfBase, irpfAliq, irpfDed, irpf, totIRPF;
    std::string domFerBase, domFerAliq, domFer;         // vacation section
    std::string empFerBase, empFerAliq, empFer;
};
PayTaxPanel TaxPanelTexts(const PayTaxes& taxes);

// The eight amounts of the FGTS breakdown window, from the month's last tax calculation.
FgtsBreakdown FgtsBreakdownOf(const PayTaxes& taxes);

}  // namespace kelvora
