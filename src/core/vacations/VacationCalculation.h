#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/TaxTables.h"
#include "vacations/VacationInss.h"
#include "worktime/VariablePayAverage.h"

namespace kelvora {

// One month of the days enjoyed, as the single-guide INSS rule needs it.
struct VacationMonthInput {
    int year = 0;
    int month = 0;
    TaxTables tables;  // the tables of that competence month
    Money salary;      // reais: the salary in force at the month's last day
};

// Everything a vacation's amounts are computed from; no data folder needed.
struct VacationInputs {
    DateTime start = 0;          // first day of rest
    DateTime concessionEnd = 0;  // last day of the period's concession
    bool abono = false;          // a third of the days due sold ("Incluir Abono Pecuniário")
    int dueDays = 30;            // days of vacation the acquisition period earns
    int restDays = 0;            // this period's days of rest; 0: the days due less the abono's
    bool advance13 = false;      // the thirteenth's first instalment paid with the vacation
    bool semInss = false;        // the employer bears the employee's INSS
    Money salary;                // S: reais, SalaryAtDate(start)
    int thirteenthMonths = 0;    // months of the start's year that count for the thirteenth
    int dependants = 0;          // for the IRRF
    TaxTables tables;            // the payment month's tables (VacationPaymentDate): the IRRF
    LawRules rules;              // the payment month's law: the IRRF's rules
    bool abonoIncomeTaxed = false;  // the start month's law still taxes the abono and its third
    // Each month of the days enjoyed, in order: the vacation's INSS joins that month's salary
    // (the table applied once to the month's total). A month not given counts with `tables`
    // and `salary`.
    std::vector<VacationMonthInput> months;
    // The average of habitual variable pay of the acquisition period at the hour value of the
    // start (CLT art. 142 §§5–6, TST Súmula 347): part of the remuneration the days of rest, the
    // double days and the sold days are paid on. Empty without a time record.
    VariablePayAverage variablePay;
};

// The day a vacation beginning on `start` is paid and its receipt dated: two days before, or the
// working day before that when it is a Sunday or a holiday.
DateTime VacationPaymentDate(DateTime start);

// The amounts of tblFERIAS (reais) and what the window shows besides them.
struct VacationAmounts {
    int dias = 30;              // days of rest: the days due (30), less the abono's (20), or a split's part
    int soldDays = 0;           // the abono's days: a third of the days due, 0 without
    int singleDays = 0;         // s
    int doubleDays = 0;         // d: days of rest after the concession end (paid twice)
    int soldSingleDays = 0;     // as
    int soldDoubleDays = 0;     // ad
    Money ferias, dobro, abono, umTerco, adiant13;
    Money baseInss;             // (P + DOBRO) × 4 ÷ 3, never changed by the ceiling
    Money inss;                 // what the receipt withholds (or the employer bears)
    Money baseIrpf;             // the taxable income before the INSS: FERIAS + UMTERCO (+ ABONO while the law taxes it)
    IncomeTaxResult incomeTax;  // every step of the vacation's IRRF
    Money irpf;
    Money descontos, liquido;
    std::vector<VacationMonthDays> inssMonths;    // the months of the days enjoyed
    std::vector<VacationMonthINSS> inssByMonth;   // and the INSS of each, the table applied once
    Money remuneration;         // the salary plus the monthly average of variable pay: each day is 1/30 of it
    VariablePayAverage variablePay;  // that average, for the Memória
};

// How the window of days from the start (the days of rest, then the sold days) falls around the
// concession end.
struct VacationDayCounts {
    int singleDays = 0;      // s: days of rest paid once
    int doubleDays = 0;      // d: days of rest after the concession end (paid twice)
    int soldSingleDays = 0;  // as
    int soldDoubleDays = 0;  // ad
};
VacationDayCounts VacationDays(DateTime start, DateTime concessionEnd, int restDays, int soldDays);
// The whole vacation of 30 days: 30 of rest, or 20 and 10 sold.
VacationDayCounts VacationDays(DateTime start, DateTime concessionEnd, bool abono);

// "", "Um dia pago em dobro" or "N dias pagos em dobro".
std::string DoublePayMessage(int doubleDays);

// Steps 1 to 12 of the vacation's calculation.
VacationAmounts CalculateVacationAmounts(const VacationInputs& inputs);

}  // namespace kelvora
