#pragma once

#include "support/MoneyText.h"
#include "worktime/VariablePayAverage.h"

namespace kelvora::test {

// The average of `count` months from `year`/`month`, each with `minutes` of overtime at 50 %
// (the last month with `lastMinutes` when given), divided by `divisor`, at `salary` and 220 hours.
inline VariablePayAverage OvertimeAverage(int year, int month, int count, int minutes, int divisor, const char* salary,
                                          int lastMinutes = -1)
{
    VariablePayAverageInput in;
    for (int i = 0; i < count; ++i) {
        const int index = year * 12 + month - 1 + i;
        WorkTimeHours hours;
        hours.overtime50 = i + 1 == count && lastMinutes >= 0 ? lastMinutes : minutes;
        in.months.push_back(MakeVariablePayMonth(index / 12, index % 12 + 1, true, hours));
    }
    in.monthsDivisor = divisor;
    in.salary = M(salary);
    return AverageVariablePay(in);
}

}  // namespace kelvora::test
