#pragma once

namespace kelvora {

// A moment as the rules count it: whole days since 30 December 1899 (day 0), with the time of
// day as the fraction. "start + 29 days" is plain addition; the empty date is 0.
using DateTime = double;

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    bool operator==(const CalendarDate&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The day number of a calendar date; the date must be valid (see IsValidDate).
DateTime EncodeDate(int year, int month, int day);
bool IsValidDate(int year, int month, int day);
CalendarDate DecodeDate(DateTime value);

// The time of day as a fraction of a day.
DateTime EncodeTime(int hour, int minute, int second);

// The calendar date of a moment, time of day removed (also for moments before day 0).
DateTime DateOnly(DateTime value);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(DateTime value);

// `months` calendar months later (or earlier when negative), the day clamped to the end of the
// target month (31 January + 1 month = 28 or 29 February); the time of day is kept.
DateTime IncMonth(DateTime value, int months);

int YearOf(DateTime value);
int MonthOf(DateTime value);
int DayOf(DateTime value);

}  // namespace kelvora
