#include "common/DateTime.h"

#include <cmath>

namespace kelvora {

namespace {

// The serial of 30 December 1899 when 1 January of year 1 is day 1 (proleptic Gregorian).
constexpr long kDayZeroSerial = 693594;

long DaysBeforeYear(int year)
{
    const long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

int DaysBeforeMonth(int year, int month)
{
    int days = 0;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days;
}

}  // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonth(year, month);
}

DateTime EncodeDate(int year, int month, int day)
{
    const long serial = DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day;
    return static_cast<DateTime>(serial - kDayZeroSerial);
}

CalendarDate DecodeDate(DateTime value)
{
    long days = static_cast<long>(std::floor(value)) + kDayZeroSerial - 1;  // 0 = 1 January of year 1
    // 400-year cycles keep the arithmetic exact for every year the type allows.
    int year = 1;
    const long cycle400 = 146097;
    year += static_cast<int>(days / cycle400) * 400;
    days %= cycle400;
    while (true) {
        const int length = IsLeapYear(year) ? 366 : 365;
        if (days < length) break;
        days -= length;
        ++year;
    }
    int month = 1;
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(days) + 1};
}

DateTime EncodeTime(int hour, int minute, int second)
{
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

DateTime DateOnly(DateTime value)
{
    return std::floor(value);
}

int DayOfWeek(DateTime value)
{
    // Day 0 (30 December 1899) was a Saturday.
    long days = static_cast<long>(std::floor(value));
    long index = (days + 6) % 7;  // 0 = Sunday
    if (index < 0) index += 7;
    return static_cast<int>(index) + 1;
}

DateTime IncMonth(DateTime value, int months)
{
    const CalendarDate date = DecodeDate(value);
    long monthIndex = static_cast<long>(date.year) * 12 + (date.month - 1) + months;
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const int day = date.day < DaysInMonth(year, month) ? date.day : DaysInMonth(year, month);
    return EncodeDate(year, month, day) + (value - std::floor(value));
}

int YearOf(DateTime value) { return DecodeDate(value).year; }
int MonthOf(DateTime value) { return DecodeDate(value).month; }
int DayOf(DateTime value) { return DecodeDate(value).day; }

}  // namespace kelvora
