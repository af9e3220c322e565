#pragma once

#include <functional>

#include "vacations/VacationRecord.h"

namespace kelvora {

// Where the inputs of a vacation come from: the window's flow reads them from the employee's
// records and the configuration folder, the command line from typed values. No data folder is
// needed to call a calculation through these.
struct VacationSources {
    std::function<Money(DateTime day)> salaryAt;                 // reais: the salary in force on `day`
    std::function<TaxTables(int year, int month)> tablesOf;      // a competence month's tax tables
    std::function<LawRules(int year, int month)> rulesOf;        // a competence month's law
    std::function<int(int year)> thirteenthMonths;               // months of `year` that count for the thirteenth
    int dependants = 0;                                          // for the IRRF
    int dueDays = 30;                                            // days each acquisition period earns
    // The average of variable pay of acquisition period `period` at `salary` (none: no average).
    std::function<VariablePayAverage(int period, Money salary)> variablePay;
};

// The inputs of the vacation `record` (its start, days of rest, abono, advance and INSS choice):
// the salary at
// the start, each month of the days enjoyed with its tables and month-end salary, the payment
// month's tables and law (VacationPaymentDate), whether the start month's law taxes the abono,
// and the thirteenth's months of the start's year
// when the advance is paid with it; the average of variable pay of the record's period at that salary.
VacationInputs VacationInputsFrom(const VacationRecord& record, DateTime concessionEnd, const VacationSources& sources);

}  // namespace kelvora
