#include "vacations/VacationVariablePay.h"

#include "app/AppContext.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora {

ReferenceMonths VacationReferenceMonths(DateTime periodStart)
{
    const CalendarDate start = DecodeDate(periodStart);
    const int first = start.year * 12 + start.month - 1 + (start.day > 15 ? 1 : 0);
    return {first, 12, 12};
}

VariablePayAverage GatherVacationVariablePay(AppContext& context, int period, Money salary)
{
    const DateTime admission = context.selection.AdmissionDate;
    if (admission <= 0 || period < 1) return VariablePayAverage();
    const DateTime start = IncMonth(admission, 12 * (period - 1));
    return VariablePayAverageOf(context.DM, context.selection.CurrentEmployee, VacationReferenceMonths(start), salary);
}

}  // namespace kelvora
