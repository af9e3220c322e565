#pragma once

#include <array>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora {

// The number and date formats of the program: "," as decimal and "." as thousands separator,
// short dates "dd/mm/yyyy". Each function names the format it writes.

// The upper-case Portuguese month names, index 1..12 (index 0 is empty).
extern const std::array<std::string, 13> MonthNames;

// The short weekday names "dom" .. "sáb", index 1 = Sunday .. 7 = Saturday (index 0 is empty).
extern const std::array<std::string, 8> ShortDayNames;

// "%.Nn": thousands separators and `decimals` decimals, rounded half away from zero on the exact
// amount ("1.234,57", "-0,50"). Used with 2 decimals almost everywhere.
std::string FormatMoneyN(Money amount, int decimals = 2);

// "%.Nn" of a plain number ("%n" is two decimals), rounded half away from zero.
std::string FormatNumberN(double value, int decimals = 2);

// "%.Nf": `decimals` decimals and no thousands separators ("1234,50").
std::string FormatMoneyF(Money amount, int decimals = 2);
std::string FormatNumberF(double value, int decimals = 2);

// "%.2n%%": a rate as a percentage with two decimals and the sign ("7,50%").
std::string FormatPercent(Rate rate);

// "%.Nd": an integer left-padded with zeros to at least `width` digits ("%.2d" of 5 is "05").
std::string PadNumber(long value, int width);

// "%2.2d/%4.4d": month and year ("03/2011").
std::string MonthYearText(int month, int year);

// "dd/mm/yyyy".
std::string DateText(DateTime value);

// Reads "dd/mm/yyyy" (also "d/m/yyyy") with a year from 1900 on; false for anything else. Dates
// typed by the user, which may have two-digit years, are read by ReadTypedDate (DateInput.h).
bool ParseDateText(const std::string& text, DateTime& out);

// "yyyy-mm" ("%.4d-%.2d"): the key of a competence month.
std::string CompetenceKey(int year, int month);
std::string CompetenceKey(DateTime value);

// Upper and lower case of UTF-8 text with the Latin-1 accented letters ("MARÇO" <-> "março").
std::string UpperCaseText(const std::string& text);
std::string LowerCaseText(const std::string& text);

// Blanks (space, tab, line breaks) removed from both ends.
std::string Trim(const std::string& text);

}  // namespace kelvora
