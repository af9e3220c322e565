#pragma once

#include "common/DateTime.h"

namespace kelvora {

// What the calendar makes of a day for working time: Sundays are the weekly rest (LC 150 art. 16
// "preferencialmente aos domingos"), the national holidays the program knows are paid rest too,
// every other day (Saturdays included) is a working day.
enum class DayKind { WorkingDay, Sunday, Holiday };

DayKind DayKindOf(DateTime date);

// The month's days for the DSR, by the real calendar: rest days are the Sundays and the holidays
// on other weekdays; business days are the rest (Saturdays count as business days).
struct MonthRestDays {
    int businessDays = 0;
    int restDays = 0;
};
MonthRestDays RestDaysOfMonth(int year, int month);

}  // namespace kelvora
