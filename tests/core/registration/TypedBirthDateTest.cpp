#include <gtest/gtest.h>

#include "common/DateInput.h"
#include "registration/PersonRecordSave.h"

using namespace kelvora;

// A birth date typed with a two-digit year reaches the age check as a year of this century or
// the last, never as the year 10.
TEST(TypedBirthDateTest, TheAgeCheckSeesTheExpandedYear)
{
    const std::string minor = "A contratação de menores de 16 anos de idade é proibida por lei";
    struct Case { DateTime today; bool refused; };
    const Case cases[] = {
        {EncodeDate(2026, 3, 4) + 0.5, true},   // 2010-03-05: fifteen years old
        {EncodeDate(2026, 3, 5) + 0.5, false},  // sixteen today
    };
    for (const Case& c : cases) {
        const DateReading birth = ReadTypedDate("05/03/10", c.today);
        ASSERT_TRUE(birth.ok);
        EXPECT_EQ(YearOf(birth.date), 2010);
        EXPECT_EQ(HireAgeRefusal(birth.date, c.today), c.refused ? std::optional<std::string>(minor) : std::nullopt);
    }
}
