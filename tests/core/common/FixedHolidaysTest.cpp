#include <gtest/gtest.h>

#include <span>
#include <string>

#include "common/Calendar.h"

using namespace kelvora;

TEST(FixedHolidays, EachSaysTheYearsItIsInForce)
{
    // The national holidays on fixed dates, with the first year of those that began after the
    // list's earliest year; none has ended.
    struct Expected { MonthDay date; int firstYear; };
    const Expected expected[] = {
        {{1, 1}, 0}, {{4, 21}, 0}, {{5, 1}, 0}, {{9, 7}, 0}, {{10, 12}, 1980},
        {{11, 2}, 0}, {{11, 15}, 0}, {{11, 20}, 2024}, {{12, 25}, 0},
    };
    const std::span<const FixedHoliday> holidays = FixedHolidays();
    ASSERT_EQ(holidays.size(), std::size(expected));
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        const FixedHoliday& holiday = holidays[i];
        EXPECT_EQ(holiday.date, expected[i].date) << i;
        EXPECT_EQ(holiday.firstYear, expected[i].firstYear) << holiday.name;
        EXPECT_EQ(holiday.lastYear, 0) << holiday.name;
        EXPECT_FALSE(std::string(holiday.name).empty()) << i;
        EXPECT_FALSE(std::string(holiday.law).empty()) << holiday.name;
    }

    // Every fixed holiday holds on its date in each year it is in force and in no other.
    for (const FixedHoliday& holiday : holidays) {
        for (int year = 1960; year <= 2060; ++year) {
            const bool inForce = holiday.firstYear == 0 || year >= holiday.firstYear;
            ASSERT_EQ(IsFixedHoliday(year, holiday.date.month, holiday.date.day), inForce)
                << holiday.name << " " << year;
        }
    }
    EXPECT_FALSE(IsFixedHoliday(2024, 11, 19));
    EXPECT_FALSE(IsFixedHoliday(2024, 4, 22));
}
