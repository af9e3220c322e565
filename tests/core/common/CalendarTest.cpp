#include <gtest/gtest.h>

#include "common/Calendar.h"

using namespace kelvora;

namespace {

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), written independently of the
// computus under test.
MonthDay AnonymousGregorianEaster(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

DateTime D(int year, int month, int day) { return EncodeDate(year, month, day); }

}  // namespace

TEST(Calendar, EasterSundayKnownYears)
{
    struct Case { int year; MonthDay easter; };
    const Case cases[] = {
        {2011, {4, 24}}, {1981, {4, 19}}, {2049, {4, 18}},
        {2008, {3, 23}},  // early: Good Friday in March
        {2285, {3, 22}},  // the earliest possible date
        {2038, {4, 25}},  // the latest possible date
        {2000, {4, 23}},  // Good Friday on Tiradentes
        {1954, {4, 18}}, {1900, {4, 15}}, {2100, {3, 28}}, {2024, {3, 31}}, {2025, {4, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(EasterSunday(c.year), c.easter) << c.year;
}

TEST(Calendar, EasterSundayAgreesWithTheAnonymousAlgorithm)
{
    for (int year = 1583; year <= 4099; ++year) {
        const MonthDay easter = EasterSunday(year);
        ASSERT_EQ(easter, AnonymousGregorianEaster(year)) << year;
        // Always a Sunday between 22 March and 25 April.
        ASSERT_EQ(DayOfWeek(D(year, easter.month, easter.day)), 1) << year;
        ASSERT_TRUE((easter.month == 3 && easter.day >= 22) || (easter.month == 4 && easter.day <= 25))
            << year;
    }
}

TEST(Calendar, GoodFridayIsTwoDaysBeforeEaster)
{
    EXPECT_EQ(GoodFriday(2011), (MonthDay{4, 22}));
    EXPECT_EQ(GoodFriday(2008), (MonthDay{3, 21}));
    EXPECT_EQ(GoodFriday(2285), (MonthDay{3, 20}));  // the earliest Easter
    EXPECT_EQ(GoodFriday(2038), (MonthDay{4, 23}));  // the latest Easter
    // Easter on 1 April: Good Friday falls back into March.
    EXPECT_EQ(GoodFriday(2018), (MonthDay{3, 30}));
    EXPECT_EQ(GoodFriday(2029), (MonthDay{3, 30}));
}

TEST(Calendar, BusinessDays)
{
    struct Case { DateTime day; bool business; const char* what; };
    const Case cases[] = {
        {D(2011, 4, 20), true, "Wednesday before Tiradentes"},
        {D(2011, 4, 21), false, "Tiradentes on a Thursday"},
        {D(2011, 4, 22), false, "Good Friday 2011"},
        {D(2011, 4, 23), false, "Saturday"},
        {D(2011, 4, 24), false, "Easter Sunday"},
        {D(2011, 4, 25), true, "Monday after Easter"},
        {D(2010, 4, 21), false, "Tiradentes on a Wednesday"},
        {D(2008, 3, 21), false, "Good Friday in March"},
        {D(2008, 3, 20), true, "Thursday before Good Friday"},
        {D(2012, 4, 6), false, "Good Friday 2012"},
        {D(2011, 3, 8), true, "Carnival Tuesday is not known"},
        {D(2011, 6, 23), true, "Corpus Christi is not known"},
        {D(2013, 1, 1), false, "New Year on a Tuesday"},
        {D(2013, 5, 1), false, "Labour Day on a Wednesday"},
        {D(2013, 9, 6), true, "Friday before Independence Day"},
        {D(2014, 9, 8), true, "Monday after Independence Day on a Sunday"},
        {D(2013, 10, 11), true, "day before 12 October"},
        {D(2012, 10, 12), false, "12 October on a Friday"},
        {D(2012, 11, 2), false, "2 November on a Friday"},
        {D(2012, 11, 15), false, "15 November on a Thursday"},
        {D(2012, 12, 25), false, "Christmas on a Tuesday"},
        {D(2012, 12, 24), true, "Christmas Eve on a Monday"},
        {D(2012, 12, 31), true, "New Year's Eve on a Monday"},
        {D(2024, 11, 20), false, "Consciência Negra 2024 on a Wednesday"},
        {D(2025, 11, 20), false, "Consciência Negra 2025 on a Thursday"},
        {D(2023, 11, 20), true, "20 November 2023, before it became a national holiday"},
        {D(1979, 10, 12), true, "12 October 1979, before Nossa Senhora Aparecida was a holiday"},
        {D(1981, 10, 12), false, "12 October 1981 on a Monday"},
        {D(2011, 4, 21) + 0.75, false, "time of day ignored (holiday)"},
        {D(2011, 4, 25) + 0.99, true, "time of day ignored (business day)"},
    };
    for (const Case& c : cases) EXPECT_EQ(IsBusinessDay(c.day), c.business) << c.what;
}

TEST(Calendar, NextAndPreviousBusinessDay)
{
    struct Case { DateTime from; DateTime next; DateTime previous; };
    const Case cases[] = {
        // Saturday 24/12/2011, Christmas on the Sunday.
        {D(2011, 12, 24), D(2011, 12, 26), D(2011, 12, 23)},
        // Sunday 01/01/2012.
        {D(2012, 1, 1), D(2012, 1, 2), D(2011, 12, 30)},
        // Tiradentes, Good Friday and the weekend in a row (21 to 24 April 2011).
        {D(2011, 4, 21), D(2011, 4, 25), D(2011, 4, 20)},
        {D(2011, 4, 22), D(2011, 4, 25), D(2011, 4, 20)},
        {D(2011, 4, 24), D(2011, 4, 25), D(2011, 4, 20)},
        // Christmas on a Friday, New Year on the next Friday (2015/2016).
        {D(2015, 12, 25), D(2015, 12, 28), D(2015, 12, 24)},
        {D(2016, 1, 1), D(2016, 1, 4), D(2015, 12, 31)},
        // Consciência Negra on a Wednesday from 2024: the DAE of October 2024 fell due on the 19th.
        {D(2024, 11, 20), D(2024, 11, 21), D(2024, 11, 19)},
        // A business day is its own next and previous business day.
        {D(2023, 11, 20), D(2023, 11, 20), D(2023, 11, 20)},
        {D(2011, 7, 5), D(2011, 7, 5), D(2011, 7, 5)},
        // The time of day is dropped.
        {D(2011, 7, 5) + 0.4, D(2011, 7, 5), D(2011, 7, 5)},
        {D(2011, 12, 24) + 0.9, D(2011, 12, 26), D(2011, 12, 23)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextBusinessDay(c.from), c.next) << c.from;
        EXPECT_EQ(PreviousBusinessDay(c.from), c.previous) << c.from;
    }
}

TEST(Calendar, HolidaysIgnoreWeekends)
{
    struct Case { int year, month, day; bool holiday; };
    const Case cases[] = {
        {2011, 1, 1, true}, {2011, 4, 21, true}, {2011, 5, 1, true}, {2011, 9, 7, true},
        {2011, 10, 12, true}, {2011, 11, 2, true}, {2011, 11, 15, true}, {2011, 12, 25, true},
        {2011, 4, 22, true},    // Good Friday
        {2011, 4, 24, false},   // Easter Sunday itself is not marked
        {2011, 4, 23, false},   // a Saturday is not a holiday here
        {2012, 4, 22, false},   // 2011's Good Friday in another year
        {2012, 4, 6, true},
        {2011, 12, 24, false},
        {2000, 4, 21, true},    // Good Friday and Tiradentes on the same day
        {2024, 11, 20, true},   // Consciência Negra from 2024
        {2026, 11, 20, true},
        {2023, 11, 20, false},  // not before
        {2011, 11, 20, false},
        {1980, 10, 12, true},   // Nossa Senhora Aparecida from 1980
        {1979, 10, 12, false},
    };
    HolidayCalendar calendar;
    for (const Case& c : cases) {
        EXPECT_EQ(IsHoliday(c.year, c.month, c.day), c.holiday) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(calendar.IsHoliday(c.year, c.month, c.day), c.holiday)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(Calendar, HolidayCalendarFollowsTheYearAskedFor)
{
    HolidayCalendar calendar;
    // Alternating years must each get their own Good Friday.
    EXPECT_TRUE(calendar.IsHoliday(2011, 4, 22));
    EXPECT_FALSE(calendar.IsHoliday(2012, 4, 22));
    EXPECT_TRUE(calendar.IsHoliday(2012, 4, 6));
    EXPECT_FALSE(calendar.IsHoliday(2011, 4, 6));
    EXPECT_TRUE(calendar.IsHoliday(2011, 4, 22));

    // Every day of a span of years, asked in an order that switches year at each question,
    // answers like the stateless form.
    HolidayCalendar switching;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            for (int year = 1975; year <= 2040; ++year)
                ASSERT_EQ(switching.IsHoliday(year, month, day), IsHoliday(year, month, day))
                    << day << "/" << month << "/" << year;
}
