#include <gtest/gtest.h>

#include "common/Money.h"

using kelvora::Money;

TEST(Money, ReadsAndWritesExactText)
{
    struct Case { const char* text; std::int64_t scaled; const char* written; };
    const Case cases[] = {
        {"0", 0, "0"},
        {"1234,56", 12345600, "1234,56"},
        {"1234.56", 12345600, "1234,56"},
        {"-0,0001", -1, "-0,0001"},
        {"12", 120000, "12"},
        {",5", 5000, "0,5"},
        {"+3,10", 31000, "3,1"},
        {"922337203685477,5807", INT64_MAX, "922337203685477,5807"},
    };
    for (const Case& c : cases) {
        Money value;
        ASSERT_TRUE(Money::FromText(c.text, value)) << c.text;
        EXPECT_EQ(value.Scaled(), c.scaled) << c.text;
        EXPECT_EQ(value.ToText(), c.written) << c.text;
    }
}

TEST(Money, RefusesTextsItCannotHoldExactly)
{
    for (const char* text : {"", "-", "1,23456", "1.234,56", "abc", "12a", "1,2,3", "9999999999999999"}) {
        Money value = Money::FromCents(7);
        EXPECT_FALSE(Money::FromText(text, value)) << text;
        EXPECT_EQ(value, Money::FromCents(7)) << "left alone on failure: " << text;
    }
}

TEST(Money, ArithmeticAndOrderAreExact)
{
    const Money a = Money::FromCents(10);
    const Money b = Money::FromCents(20);
    EXPECT_EQ(a + b, Money::FromCents(30));
    EXPECT_EQ(a - b, Money::FromCents(-10));
    EXPECT_EQ(-a, Money::FromCents(-10));
    EXPECT_EQ(a * 3, Money::FromCents(30));
    EXPECT_LT(a, b);
    EXPECT_EQ(Money::FromReais(2).Scaled(), 20000);
    EXPECT_EQ(Money::FromScaled(INT64_MIN).ToText(), "-922337203685477,5808");
    EXPECT_EQ(Money::FromCents(150).ToText('.'), "1.5");
}

TEST(Money, CharactersAreTheText)
{
    for (const std::int64_t scaled : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{10000},
                                      std::int64_t{-12345600}, std::int64_t{50}, INT64_MAX, INT64_MIN}) {
        const Money amount = Money::FromScaled(scaled);
        char text[Money::kMaxTextLength];
        for (const char separator : {',', '.'}) {
            EXPECT_EQ(std::string(text, amount.ToChars(text, separator)), amount.ToText(separator)) << scaled;
        }
    }
    EXPECT_EQ(Money::FromScaled(INT64_MIN).ToText('.'), "-922337203685477.5808");
    EXPECT_EQ(Money::FromScaled(-12345600).ToText(), "-1234,56");
}
