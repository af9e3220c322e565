#pragma once

#include <string>

#include "common/DateTime.h"

namespace kelvora {

// Dates typed by the user: day, month and year with "/" between them, the day and the month of
// one or two digits, the year of four digits or of two.
//
// A two-digit year is the year ending in those digits within the hundred years that run from 80
// years before the current year to 19 years after it. With 2026 as the current year, "85" is
// 1985, "10" is 2010, "45" is 2045 and "46" is 1946. The current year comes from the clock
// object, never from the computer's clock.
//
// No year before 1900 is accepted: such a year is a typing slip ("05/03/0010"), and a date of
// the program's records (births, admissions, payments) is never that old.

constexpr int kEarliestDateYear = 1900;
constexpr int kTwoDigitYearsBack = 80;  // the window's first year: the current year minus this

// The year ending in the two digits `twoDigits` (0..99) within the window of `currentYear`.
int ExpandTwoDigitYear(int twoDigits, int currentYear);

struct DateReading {
    bool ok = false;
    DateTime date = 0;    // the day read, without time of day; 0 when refused
    std::string message;  // when refused: what to tell the user, with the text as typed
};

// A date typed in a date field; `today` gives the current year for two-digit years.
DateReading ReadTypedDate(const std::string& text, DateTime today);

// A date written with its four-digit year ("dd/mm/yyyy", also "d/m/yyyy"), as the program
// writes dates; a two-digit year is refused, as there is no current year to place it.
DateReading ReadFullDate(const std::string& text);

}  // namespace kelvora
