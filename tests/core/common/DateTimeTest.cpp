#include <gtest/gtest.h>

#include "common/DateTime.h"

using namespace kelvora;

TEST(DateTime, DayNumbersCountFromThirtiethOfDecember1899)
{
    struct Case { int y, m, d; double serial; int weekday; };
    const Case cases[] = {
        {1899, 12, 30, 0, 7},      // Saturday
        {1899, 12, 31, 1, 1},
        {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},       // 1900 is not a leap year
        {2000, 2, 29, 36585, 3},
        {2011, 7, 5, 40729, 3},    // Tuesday
        {1800, 1, 1, -36522, 4},
        {9999, 12, 31, 2958465, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DecodeDate(c.serial), (CalendarDate{c.y, c.m, c.d})) << c.serial;
        EXPECT_EQ(DayOfWeek(c.serial + 0.75), c.weekday) << c.serial;
    }
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips)
{
    for (double day = EncodeDate(1900, 1, 1); day <= EncodeDate(2300, 12, 31); ++day) {
        const CalendarDate d = DecodeDate(day);
        ASSERT_TRUE(IsValidDate(d.year, d.month, d.day)) << day;
        ASSERT_EQ(EncodeDate(d.year, d.month, d.day), day);
    }
}

TEST(DateTime, MonthLengthsAndValidity)
{
    EXPECT_EQ(DaysInMonth(2011, 2), 28);
    EXPECT_EQ(DaysInMonth(2012, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2011, 4), 30);
    EXPECT_EQ(DaysInMonth(2011, 12), 31);
    EXPECT_FALSE(IsValidDate(2011, 2, 29));
    EXPECT_FALSE(IsValidDate(2011, 13, 1));
    EXPECT_FALSE(IsValidDate(2011, 4, 31));
    EXPECT_TRUE(IsValidDate(2012, 2, 29));
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime)
{
    const DateTime noon = EncodeTime(12, 0, 0);
    EXPECT_EQ(IncMonth(EncodeDate(2011, 1, 31), 1), EncodeDate(2011, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2012, 1, 31), 1), EncodeDate(2012, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2011, 11, 15), 3), EncodeDate(2012, 2, 15));
    EXPECT_EQ(IncMonth(EncodeDate(2011, 3, 31), -1), EncodeDate(2011, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2011, 1, 10), -13), EncodeDate(2009, 12, 10));
    EXPECT_EQ(IncMonth(EncodeDate(2011, 5, 5) + noon, 12), EncodeDate(2012, 5, 5) + noon);
}

TEST(DateTime, DateOnlyDropsTheTimeOfDay)
{
    EXPECT_EQ(DateOnly(40729.99), 40729);
    EXPECT_EQ(DateOnly(40729.0), 40729);
    EXPECT_EQ(DateOnly(-1.25), -2);  // before day 0 the date still lies at or before the moment
    EXPECT_EQ(YearOf(40729.5), 2011);
    EXPECT_EQ(MonthOf(40729.5), 7);
    EXPECT_EQ(DayOf(40729.5), 5);
    EXPECT_DOUBLE_EQ(EncodeTime(18, 0, 0), 0.75);
}
