#include "thirteenth/ThirteenthGathering.h"

#include "app/AppContext.h"
#include "occurrences/OccurrenceYear.h"
#include "thirteenth/ThirteenthVariablePay.h"

namespace kelvora {

ThirteenthInputs GatherThirteenthInputs(AppContext& context, int year, const std::optional<VacationAdvance>& advance,
                                        const std::optional<DateTime>& first, const std::optional<DateTime>& second,
                                        bool withoutINSS)
{
    ThirteenthInputs in;
    in.year = year;
    const ThirteenthMonthCount count = OccurrenceYear(context).ThirteenthMonths(year);
    in.months = count.months;
    in.monthsWithMaternity = count.monthsWithMaternity;
    if (advance) in.advanceWithVacation = advance->amount;
    in.firstDate = first;
    if (first) in.salaryAtFirstDate = context.selection.SalaryAtDate(*first);
    in.secondDate = second;
    in.salaryAtDecember = context.selection.SalaryAtDate(EncodeDate(year, 12, 31));
    in.withoutINSS = withoutINSS;
    const Cursor& employee = context.DM.tblDOM;
    in.dependants = employee.IsEmpty() || employee.IsNull("NUM_DEP") ? 0 : employee.AsInteger("NUM_DEP");
    GatherThirteenthVariablePay(context, in);
    return in;
}

}  // namespace kelvora
