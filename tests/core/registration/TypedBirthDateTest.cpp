#include <gtest/gtest.h>

#include "common/DateInput.h"
#include "registration/PersonRecordSave.h"

using namespace kelvora;

// A birth date typed with a two-digit year reaches the age check as a year of this century or
// the last, never as the year 10. In 2026 the minimum age for domestic work is 18.
TEST(TypedBirthDateTest, TheAgeCheckSeesTheExpandedYear)
{
    struct Case { const char* typed; DateTime today; int year; bool refused; };
    const Case cases[] = {
        {"05/03/10", EncodeDate(2026, 3, 5) + 0.5, 2010, true},   // sixteen: too young
        {"05/03/08", EncodeDate(2026, 3, 4) + 0.5, 2008, true},   // eighteen tomorrow
        {"05/03/08", EncodeDate(2026, 3, 5) + 0.5, 2008, false},  // eighteen today
    };
    for (const Case& c : cases) {
        const DateReading birth = ReadTypedDate(c.typed, c.today);
        ASSERT_TRUE(birth.ok) << c.typed;
        EXPECT_EQ(YearOf(birth.date), c.year) << c.typed;
        EXPECT_EQ(HireAgeRefusal(birth.date, c.today, 18).has_value(), c.refused) << c.typed;
    }
}
