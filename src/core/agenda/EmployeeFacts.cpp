#include "agenda/EmployeeFacts.h"

#include "termination/TerminationCodes.h"

namespace kelvora {

Money EmployeeFacts::SalaryAt(DateTime day) const
{
    Money salary = contractSalary;
    for (const auto& [date, value] : salaryChanges) {
        if (date > day) break;
        salary = value;
    }
    return salary;
}

std::set<int> EmployeeFacts::RegisteredPeriods() const
{
    std::set<int> periods;
    for (const VacationFact& vacation : vacations) periods.insert(vacation.period);
    return periods;
}

DateTime EmployeeFacts::Separation() const
{
    if (!termination || termination->date == 0) return 0;
    return ContractLockDate(termination->date, TerminationCodeText(termination->code));
}

}  // namespace kelvora
