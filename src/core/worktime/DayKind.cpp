/*
 * Classifies calendar days for working time and counts a month's rest and business days. Holidays
 * are checked before the weekday, so a holiday on a Sunday is a Holiday and is counted once.
 */
#include "worktime/DayKind.h"

#include "common/Calendar.h"

namespace kelvora {

namespace {

constexpr int kSunday = 1;

}  // namespace

DayKind DayKindOf(DateTime date)
{
    const CalendarDate day = DecodeDate(date);
    if (IsHoliday(day.year, day.month, day.day)) return DayKind::Holiday;
    return DayOfWeek(date) == kSunday ? DayKind::Sunday : DayKind::WorkingDay;
}

MonthRestDays RestDaysOfMonth(int year, int month)
{
    MonthRestDays days;
    HolidayCalendar holidays;
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const bool rest = DayOfWeek(EncodeDate(year, month, day)) == kSunday || holidays.IsHoliday(year, month, day);
        (rest ? days.restDays : days.businessDays) += 1;
    }
    return days;
}

}  // namespace kelvora
