#include "vacations/VacationDaysDue.h"

#include "vacations/VacationSplit.h"

namespace kelvora {

int VacationDaysDue(double weeklyHours)
{
    if (weeklyHours <= 0 || weeklyHours > 25) return 30;
    const struct {
        double upTo;
        int days;
    } table[] = {{5, 8}, {10, 10}, {15, 12}, {20, 14}, {22, 16}, {25, 18}};
    for (const auto& row : table) {
        if (weeklyHours <= row.upTo) return row.days;
    }
    return 30;
}

int PeriodDaysDue(double weeklyHours, DateTime periodEnd)
{
    // LC 150/2015 came into force on the same day for the split and for the part-time table.
    if (DateOnly(periodEnd) < SplitVacationsFrom()) return 30;
    return VacationDaysDue(weeklyHours);
}

}  // namespace kelvora
