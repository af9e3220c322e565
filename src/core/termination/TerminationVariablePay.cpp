#include "termination/TerminationVariablePay.h"

#include <algorithm>

#include "app/AppContext.h"

namespace kelvora {

namespace {

int MonthIndex(DateTime day) { return YearOf(day) * 12 + MonthOf(day) - 1; }

}  // namespace

std::optional<ReferenceMonths> MonthsBeforeSeparation(DateTime separation, DateTime admission, int count, bool sameYear)
{
    const int end = MonthIndex(separation);  // the separation's month, left out
    int first = end - count;
    if (sameYear) first = std::max(first, YearOf(separation) * 12);
    if (admission > 0) first = std::max(first, MonthIndex(admission));
    const int months = end - first;
    if (months <= 0) return std::nullopt;
    return ReferenceMonths{first, months, months};
}

TerminationVariablePay GatherTerminationVariablePay(AppContext& context, DateTime separation, DateTime admission,
                                                    Money salary)
{
    TerminationVariablePay averages;
    TDM& dm = context.DM;
    const int employee = context.selection.CurrentEmployee;
    if (const auto months = MonthsBeforeSeparation(separation, admission, 12, false))
        averages.lastMonths = VariablePayAverageOf(dm, employee, *months, salary);
    if (const auto months = MonthsBeforeSeparation(separation, admission, 12, true))
        averages.year = VariablePayAverageOf(dm, employee, *months, salary);
    return averages;
}

}  // namespace kelvora
