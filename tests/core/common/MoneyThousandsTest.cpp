#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/MoneyInput.h"

using namespace kelvora;

TEST(MoneyInput, ThousandsPointsAreDroppedOnlyWhereTheyGroupThreeDigits)
{
    struct Case { const char* text; const char* plain; };  // null: a point out of place
    const Case cases[] = {
        {"1.500", "1500"}, {"1.234.567,89", "1234567,89"}, {" 1.500,5 ", "1500,5"},
        {"-1.500", "-1500"}, {"1500,00", "1500,00"}, {"", ""}, {"abc", "abc"},
        {"1.50", nullptr}, {"15.00,00", nullptr}, {"1..500", nullptr}, {".500", nullptr},
        {"1.500.", nullptr}, {"1234.567", nullptr}, {"1,500.00", nullptr}, {"1.500,0.0", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> plain = MoneyTextWithoutThousands(c.text);
        if (c.plain) {
            ASSERT_TRUE(plain.has_value()) << c.text;
            EXPECT_EQ(*plain, c.plain) << c.text;
        } else {
            EXPECT_FALSE(plain.has_value()) << c.text;
        }
    }
}
