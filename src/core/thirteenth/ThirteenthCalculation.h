#pragma once

#include <optional>

#include "common/DateTime.h"
#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "common/TaxTables.h"
#include "worktime/VariablePayAverage.h"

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
    // Habitual variable pay (Decreto 10.854/2021 arts. 77–78, before it Decreto 57.155/1965; hours
    // valued at the payment's hour value, TST Súmula 347). Empty without a time record.
    VariablePayAverage variableFirst;     // the months of the year before the first instalment's
                                          // month, ÷ their number, at the salary of its date
    VariablePayAverage variableDecember;  // 1/11 of January to November at December's salary
    // 1/12 of January to December at the same salary, the revision due by 10 January; none until
    // December has its time record.
    std::optional<VariablePayAverage> variableWithDecember;
};

// The revision of the thirteenth by 10 January once December's variable pay is known: the whole
// thirteenth and its contributions recomputed with 1/12 of the year's variable pay, less those of
// the December payment. Positive: paid to the employee; negative: offset.
struct ThirteenthAdjustment {
    Money gross;   // the thirteenth's difference
    Money inss;    // the difference of the employee's INSS
    Money irrf;    // the difference of the IRRF
    Money net;     // gross − inss − irrf (the INSS left out when the employer bears it)
    Money revisedGross;  // the thirteenth as revised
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
    Money variablePart;                  // of the gross, the average of variable pay (1/11 to November)
    Money firstVariablePart;             // of the first instalment, the half of its average's twelfths
    // With December's time record and a second instalment: the revision by 10 January.
    std::optional<ThirteenthAdjustment> adjustment;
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
// thirteenth too). Habitual variable pay adds its averages: to the first instalment half its
// twelfths, to the year's thirteenth (and the INSS base) 1/11 of January to November; the revision
// by 10 January to 1/12 of the whole year is given apart (`adjustment`), not in the stored figures.
// Without a second date only the first instalment is set.
ThirteenthAmounts CalculateThirteenth(const ThirteenthInputs& inputs, const TaxTables& tables,
                                      const LawRules& rules);

}  // namespace kelvora
