#include "termination/TerminationIncome.h"

#include "app/AppContext.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationStore.h"

namespace kelvora {

TerminationIncome TerminationIncomeOf(const TerminationResult& r)
{
    TerminationIncome income;
    income.separation = r.dates.separation;
    const Money balance = r.salaryBalance - r.absenceDiscount;
    income.taxable = balance < Money() ? Money() : balance;
    income.inss = r.inssSalary;
    income.irrf = r.irrfSalary + r.irrfVacation;
    income.familyAllowance = r.familyAllowance.total;
    income.indemnities = r.noticePaid + r.vacationDue + r.vacationDouble + r.vacationProportional + r.vacationThird
                         + r.contractBreakCredit + r.pregnancyIndemnity + r.pregnancyThirteenth + r.pregnancyVacation
                         + r.pregnancyVacationThird;
    income.thirteenth = r.thirteenth + r.thirteenthNotice;
    income.thirteenthINSS = r.thirteenthInssWhole;
    income.thirteenthIRRF = r.thirteenthIrrfWhole;
    return income;
}

IncomeStatement CurrentEmployeeIncomeStatement(AppContext& context, int year)
{
    const int employee = context.selection.CurrentEmployee;
    IncomeStatement statement = BuildIncomeStatement(context.DM, employee, year, context.clock.Today());
    const std::optional<TerminationRecord> record = ReadTerminationRecord(context.DM.tblRESCISAO);
    if (!record || record->code == 0 || record->date <= 0) return statement;
    const TerminationResult result = CalculateTermination(GatherTerminationInputs(context, *record, false));
    if (result.ok) AddTerminationIncome(statement, TerminationIncomeOf(result));
    return statement;
}

}  // namespace kelvora
