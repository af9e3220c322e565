#pragma once

#include <optional>

#include "common/DateTime.h"
#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "common/TaxTables.h"

namespace kelvora {

// What the thirteenth salary of one year is computed from (money in reais). The flow that reads
// the tables fills it; the command line fills it from typed values.
struct ThirteenthInputs {
    int year = 0;
    int months = 0;                   // m: months that count for the amount paid
    int monthsWithMaternity = 0;      // m21: the same with maternity-leave months, for the INSS base
    // The advance paid with a vacation of the year (its ADIANT13); none when the advance was not
    // paid with a vacation. It then stands for the first instalment, whatever date is typed.
    std::optional<Money> advanceWithVacation;
    std::optional<DateTime> firstDate;   // DATA_PARC1; none when empty
    Money salaryAtFirstDate;             // SalaryAtDate(DATA_PARC1)
    std::optional<DateTime> secondDate;  // DATA_PARC2; none when empty
    Money salaryAtDecember;              // SalaryAtDate(31 December of the year)
    bool withoutINSS = false;            // "Não descontar INSS do empregado": the employer bears it
    int dependants = 0;                  // the employee's dependants for the IRRF
};

// The figures of the record. An empty optional is a cleared field of the record.
struct ThirteenthAmounts {
    std::optional<DateTime> firstDate;   // DATA_PARC1 as it stays (cleared with a vacation's advance)
    std::optional<Money> firstValue;     // VALOR_PARC1 (F)
    std::optional<Money> secondValue;    // VALOR_PARC2: T − F
    std::optional<Money> gross;          // BRUTO: T
    std::optional<Money> inss;           // INSS: the employee's, on the contribution base
    std::optional<Money> irrf;           // IRRF
    std::optional<Money> net;            // LIQUIDO: what the second instalment pays
    bool withoutINSS = false;            // SEM_INSS2 "S"
    Money employerINSS;                  // INSS_PAT: the employer's rate × the capped base
    // Not stored: the rest of the contributions of the thirteenth, for its guide.
    Money contributionBase;              // B = salary × m21 ÷ 12, capped at the INSS ceiling
    Rate inssRate;                       // the effective rate of the employee's INSS on B
    Rate employerRate;                   // the employer's rate of December
    Rate gilratRate;                     // GILRAT's rate of December (zero before 2015-10)
    Money gilrat;                        // GILRAT on B
    IncomeTaxResult incomeTax;           // every step of the IRRF
};

// The income tax withheld on a thirteenth salary `income`, taxed alone: the legal deductions are
// its INSS `inss` and the dependants, the simplified monthly discount is not used, the 2026
// reduction is. The thirteenth window and the termination both tax the thirteenth through it.
IncomeTaxResult ThirteenthIncomeTax(const TaxTables& tables, const LawRules& rules, Money income, Money inss,
                                    int dependants);

// The thirteenth salary from its inputs, with the tables and the law of December of the year:
// the first instalment (the vacation's advance, or salary × m ÷ 24 at its date), the second (the
// year's thirteenth T = December's salary × m ÷ 12, less the first), the INSS on the base with the
// maternity months, the employer's parts, and the IRRF on T − INSS, taxed alone: the simplified
// monthly discount is not used for it, while the 2026 reduction is (the law applies it to the
// thirteenth too). Without a second date only the first instalment is set.
ThirteenthAmounts CalculateThirteenth(const ThirteenthInputs& inputs, const TaxTables& tables,
                                      const LawRules& rules);

}  // namespace kelvora
