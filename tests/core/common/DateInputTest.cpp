#include <gtest/gtest.h>

#include "common/DateInput.h"

using namespace kelvora;

namespace {

DateTime D(int year, int month, int day) { return EncodeDate(year, month, day); }

}  // namespace

TEST(DateInput, TwoDigitYearsFallInTheHundredYearsAroundTheCurrentOne)
{
    struct Case { int twoDigits; int currentYear; int year; };
    const Case cases[] = {
        {85, 2026, 1985}, {99, 2026, 1999}, {10, 2026, 2010}, {0, 2026, 2000}, {26, 2026, 2026},
        {45, 2026, 2045},  // the last year of the window: current + 19
        {46, 2026, 1946},  // the first: current - 80
        {11, 2011, 2011}, {30, 2011, 2030}, {31, 2011, 1931}, {95, 2011, 1995},
        {20, 2000, 1920}, {19, 2000, 2019},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandTwoDigitYear(c.twoDigits, c.currentYear), c.year) << c.twoDigits << " in " << c.currentYear;
}

TEST(DateInput, TypedDatesWithTwoOrFourDigitYears)
{
    const DateTime today = D(2026, 6, 15);
    struct Case { const char* text; DateTime date; };
    const Case cases[] = {
        {"20/08/85", D(1985, 8, 20)},
        {"1/1/99", D(1999, 1, 1)},
        {"05/03/10", D(2010, 3, 5)},
        {"29/02/00", D(2000, 2, 29)},
        {"05/03/2010", D(2010, 3, 5)},
        {" 5/3/2010 ", D(2010, 3, 5)},
        {"01/01/1900", D(1900, 1, 1)},
        {"31/12/45", D(2045, 12, 31)},
    };
    for (const Case& c : cases) {
        const DateReading reading = ReadTypedDate(c.text, today + 0.7);
        EXPECT_TRUE(reading.ok) << c.text << ": " << reading.message;
        EXPECT_EQ(reading.date, c.date) << c.text;
        EXPECT_TRUE(reading.message.empty()) << c.text;
    }
}

TEST(DateInput, RefusedTextsSayWhy)
{
    const DateTime today = D(2026, 6, 15);
    struct Case { const char* text; const char* message; };
    const Case cases[] = {
        {"05/03/0010", "\"05/03/0010\" não é uma data válida: o ano não pode ser anterior a 1900."},
        {"31/12/1899", "\"31/12/1899\" não é uma data válida: o ano não pode ser anterior a 1900."},
        {"1/1/199", "\"1/1/199\" não é uma data válida: escreva o ano com quatro algarismos, "
                    "como em 25/12/2011."},
        {"1/1/5", "\"1/1/5\" não é uma data válida: escreva o ano com quatro algarismos, "
                  "como em 25/12/2011."},
        {"31/04/2011", "\"31/04/2011\" não é uma data válida."},
        {"29/02/01", "\"29/02/01\" não é uma data válida."},
        {"05-03-2010", "\"05-03-2010\" não é uma data válida."},
        {"05/03", "\"05/03\" não é uma data válida."},
        {"005/03/2010", "\"005/03/2010\" não é uma data válida."},
        {"5/+3/2010", "\"5/+3/2010\" não é uma data válida."},
        {"aa/bb/cc", "\"aa/bb/cc\" não é uma data válida."},
        {"", "\"\" não é uma data válida."},
    };
    for (const Case& c : cases) {
        const DateReading reading = ReadTypedDate(c.text, today);
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_EQ(reading.message, c.message) << c.text;
    }
}

TEST(DateInput, FullDatesTakeNoTwoDigitYear)
{
    EXPECT_TRUE(ReadFullDate("20/08/1985").ok);
    EXPECT_EQ(ReadFullDate("20/08/1985").date, D(1985, 8, 20));
    const DateReading twoDigits = ReadFullDate("20/08/85");
    EXPECT_FALSE(twoDigits.ok);
    EXPECT_EQ(twoDigits.message,
              "\"20/08/85\" não é uma data válida: escreva o ano com quatro algarismos, como em 25/12/2011.");
    EXPECT_FALSE(ReadFullDate("05/03/0010").ok);
}
