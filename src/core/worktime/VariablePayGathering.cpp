#include "worktime/VariablePayGathering.h"

#include <algorithm>

#include "data/TDM.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TimeRecordStore.h"

namespace kelvora {

std::vector<int> RecordedMonthsBetween(TDM& dm, int employeeId, int first, int last)
{
    std::vector<int> months;
    for (const auto& [month, days] : ReadTimeRecordMonths(dm.tblPONTO, employeeId, first, last)) months.push_back(month);
    return months;
}

VariablePayAverage VariablePayAverageOf(TDM& dm, int employeeId, const ReferenceMonths& months, Money salary)
{
    VariablePayAverageInput in;
    in.monthsDivisor = months.divisor;
    in.salary = salary;
    // Only the recorded months are worked out; the others count as no hours.
    const std::vector<int> recordedMonths =
        RecordedMonthsBetween(dm, employeeId, months.first, months.first + months.count - 1);
    bool anyRecorded = false;
    for (int i = 0; i < months.count; ++i) {
        const int index = months.first + i;
        const int year = index / 12, month = index % 12 + 1;
        const bool hasRecord = std::binary_search(recordedMonths.begin(), recordedMonths.end(), index);
        const MonthWorkTime work = hasRecord ? WorkTimeOfMonth(dm, employeeId, salary, year, month) : MonthWorkTime();
        // A month whose record cannot be read pays nothing in its own pay sheet: nothing of it
        // enters the average either.
        const bool recorded = work.recorded && work.error.empty();
        anyRecorded = anyRecorded || recorded;
        in.months.push_back(MakeVariablePayMonth(year, month, recorded, work.payable));
    }
    if (!anyRecorded) return VariablePayAverage();
    const ContractSchedule schedule = ContractScheduleOf(dm, employeeId);
    in.divisorMinutes = DivisorMinutes(schedule.Schedule());
    in.twelveByThirtySix = schedule.kind == ScheduleKind::TwelveByThirtySix;
    return AverageVariablePay(in);
}

}  // namespace kelvora
