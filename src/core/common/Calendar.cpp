#include "common/Calendar.h"

#include <algorithm>
#include <array>

namespace kelvora {

namespace {

constexpr std::array<MonthDay, 8> kFixedHolidays = {{
    {1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25},
}};

bool IsFixedHoliday(int month, int day)
{
    return std::find(kFixedHolidays.begin(), kFixedHolidays.end(), MonthDay{month, day})
        != kFixedHolidays.end();
}

}  // namespace

MonthDay EasterSunday(int year)
{
    // Integer computus; every division truncates.
    const int c = year / 100;
    const int n = year - 19 * (year / 19);
    const int k = (c - 17) / 25;
    int i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i = i % 30;
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    return {month, day};
}

MonthDay GoodFriday(int year)
{
    const MonthDay easter = EasterSunday(year);
    const CalendarDate friday = DecodeDate(EncodeDate(year, easter.month, easter.day) - 2);
    return {friday.month, friday.day};
}

bool IsBusinessDay(DateTime value)
{
    const int weekday = DayOfWeek(value);
    if (weekday == 1 || weekday == 7) return false;
    const CalendarDate date = DecodeDate(value);
    if (IsFixedHoliday(date.month, date.day)) return false;
    // Good Friday always falls in March or April.
    if ((date.month == 3 || date.month == 4)
        && GoodFriday(date.year) == MonthDay{date.month, date.day})
        return false;
    return true;
}

DateTime NextBusinessDay(DateTime value)
{
    DateTime day = DateOnly(value);
    while (!IsBusinessDay(day)) day += 1;
    return day;
}

DateTime PreviousBusinessDay(DateTime value)
{
    DateTime day = DateOnly(value);
    while (!IsBusinessDay(day)) day -= 1;
    return day;
}

bool IsHoliday(int year, int month, int day)
{
    return IsFixedHoliday(month, day) || GoodFriday(year) == MonthDay{month, day};
}

bool HolidayCalendar::IsHoliday(int year, int month, int day)
{
    if (IsFixedHoliday(month, day)) return true;
    if (!cached_ || year != cachedYear_) {
        cached_ = true;
        cachedYear_ = year;
        goodFriday_ = GoodFriday(year);
    }
    return goodFriday_ == MonthDay{month, day};
}

}  // namespace kelvora
