#pragma once

#include <span>

#include "common/DateTime.h"

namespace kelvora {

// Business days and the Brazilian national holidays the program knows: the fixed dates of
// FixedHolidays, each in the years its law puts it in force, and Good Friday, two days before
// Easter Sunday. No regional or other movable holiday is known.

struct MonthDay {
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    bool operator==(const MonthDay&) const = default;
};

// A national holiday on a fixed date and the years it applies, both ends included.
struct FixedHoliday {
    MonthDay date;
    int firstYear = 0;  // 0: every year the list covers
    int lastYear = 0;   // 0: still in force
    const char* name = "";
    const char* law = "";  // the law that makes it a national holiday
};

// The national holidays on fixed dates, in calendar order. A holiday that begins or ends is one
// line here.
std::span<const FixedHoliday> FixedHolidays();

// True when (month, day) is a fixed national holiday in `year`.
bool IsFixedHoliday(int year, int month, int day);

// Easter Sunday of a Gregorian year, by the integer computus.
MonthDay EasterSunday(int year);

// Good Friday of a year: Easter Sunday minus two days.
MonthDay GoodFriday(int year);

// False on Saturdays, Sundays, the fixed holidays of the date's year and Good Friday. The time of
// day of `value` is ignored.
bool IsBusinessDay(DateTime value);

// The first business day on or after (before) the date of `value`; the result has no time of day.
DateTime NextBusinessDay(DateTime value);
DateTime PreviousBusinessDay(DateTime value);

// The date of `value`, or the last day before it that is neither a Sunday nor a holiday: the day
// a household employer pays or dates a receipt due on a rest day (Saturday is a working day).
DateTime PreviousWorkingDay(DateTime value);

// True on the fixed holidays of the year and Good Friday; weekends are not holidays here. This form works
// Easter out on every call; HolidayCalendar keeps the last year's Good Friday.
bool IsHoliday(int year, int month, int day);

// The holiday marks of the calendar views, which ask day after day of the same year: Good Friday
// is worked out once per year asked and kept until another year is asked.
class HolidayCalendar {
public:
    bool IsHoliday(int year, int month, int day);

private:
    bool cached_ = false;   // false until the first question
    int cachedYear_ = 0;    // the year of goodFriday_
    MonthDay goodFriday_;
};

}  // namespace kelvora
