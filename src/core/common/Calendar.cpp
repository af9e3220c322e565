#include "common/Calendar.h"

#include <algorithm>
#include <array>

namespace kelvora {

namespace {

// The list starts with the holidays of Lei 662/1949 as Lei 1.266/1950 completed them, which
// covers every year a contract can reach (admissions from 1960); the years before are read with
// the same list. Finados, like Good Friday, was a religious holiday every municipality kept
// before a federal law named it.
constexpr std::array<FixedHoliday, 9> kFixedHolidays = {{
    {{1, 1}, 0, 0, "Confraternização Universal", "Lei 662/1949"},
    {{4, 21}, 0, 0, "Tiradentes", "Lei 1.266/1950; Lei 10.607/2002"},
    {{5, 1}, 0, 0, "Dia do Trabalho", "Lei 662/1949"},
    {{9, 7}, 0, 0, "Independência do Brasil", "Lei 662/1949"},
    {{10, 12}, 1980, 0, "Nossa Senhora Aparecida", "Lei 6.802/1980"},
    {{11, 2}, 0, 0, "Finados", "Lei 10.607/2002 (before it, a religious holiday of the municipalities)"},
    {{11, 15}, 0, 0, "Proclamação da República", "Lei 662/1949"},
    {{11, 20}, 2024, 0, "Dia Nacional de Zumbi e da Consciência Negra", "Lei 14.759/2023"},
    {{12, 25}, 0, 0, "Natal", "Lei 662/1949"},
}};

bool InForce(const FixedHoliday& holiday, int year)
{
    return (holiday.firstYear == 0 || year >= holiday.firstYear)
        && (holiday.lastYear == 0 || year <= holiday.lastYear);
}

}  // namespace

std::span<const FixedHoliday> FixedHolidays() { return kFixedHolidays; }

bool IsFixedHoliday(int year, int month, int day)
{
    const MonthDay date{month, day};
    return std::any_of(kFixedHolidays.begin(), kFixedHolidays.end(), [&](const FixedHoliday& holiday) {
        return holiday.date == date && InForce(holiday, year);
    });
}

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
    if (IsFixedHoliday(date.year, date.month, date.day)) return false;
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

DateTime PreviousWorkingDay(DateTime value)
{
    DateTime day = DateOnly(value);
    while (DayOfWeek(day) == 1 || IsHoliday(YearOf(day), MonthOf(day), DayOf(day))) day -= 1;
    return day;
}

bool IsHoliday(int year, int month, int day)
{
    return IsFixedHoliday(year, month, day) || GoodFriday(year) == MonthDay{month, day};
}

bool HolidayCalendar::IsHoliday(int year, int month, int day)
{
    if (IsFixedHoliday(year, month, day)) return true;
    if (!cached_ || year != cachedYear_) {
        cached_ = true;
        cachedYear_ = year;
        goodFriday_ = GoodFriday(year);
    }
    return goodFriday_ == MonthDay{month, day};
}

}  // namespace kelvora
