#include "thirteenth/ThirteenthVariablePay.h"

#include <algorithm>

#include "app/AppContext.h"

namespace kelvora {

std::optional<ReferenceMonths> FirstInstalmentMonths(int year, DateTime firstDate, DateTime admission)
{
    int first = year * 12;
    if (admission > 0 && YearOf(admission) == year) first += MonthOf(admission) - 1;
    if (admission > 0 && YearOf(admission) > year) return std::nullopt;
    // An instalment paid in a later year (late) still averages the year's months only.
    const int paidMonth = YearOf(firstDate) > year ? year * 12 + 12 : YearOf(firstDate) * 12 + MonthOf(firstDate) - 1;
    const int count = paidMonth - first;
    if (count <= 0) return std::nullopt;
    return ReferenceMonths{first, count, count};
}

void GatherThirteenthVariablePay(AppContext& context, ThirteenthInputs& in)
{
    TDM& dm = context.DM;
    const int employee = context.selection.CurrentEmployee;
    const int january = in.year * 12;
    const std::vector<int> recorded = RecordedMonthsBetween(dm, employee, january, january + 11);
    if (recorded.empty()) return;
    if (in.firstDate && !in.advanceWithVacation) {
        if (const auto months = FirstInstalmentMonths(in.year, *in.firstDate, context.selection.AdmissionDate))
            in.variableFirst = VariablePayAverageOf(dm, employee, *months, in.salaryAtFirstDate);
    }
    if (!in.secondDate) return;
    in.variableDecember = VariablePayAverageOf(dm, employee, {january, 11, 11}, in.salaryAtDecember);
    if (!std::binary_search(recorded.begin(), recorded.end(), january + 11)) return;
    const VariablePayAverage withDecember = VariablePayAverageOf(dm, employee, {january, 12, 12}, in.salaryAtDecember);
    if (withDecember.Any() || in.variableDecember.Any()) in.variableWithDecember = withDecember;
}

}  // namespace kelvora
