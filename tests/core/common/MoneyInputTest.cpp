#include <gtest/gtest.h>

#include <cstdint>

#include "common/MoneyInput.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(MoneyInput, ParseMoneyReadsDecimalTextExactly)
{
    struct Case { const char* text; const char* value; };
    const Case cases[] = {
        {"12,5", "12,5"},
        {"1.234,56", "1234,56"},
        {"1.500", "1500"},             // the point is the thousands separator
        {"1.234.567,89", "1234567,89"},
        {"1.500,5", "1500,5"},
        {"-1.500,25", "-1500,25"},
        {" 12,50 ", "12,5"},
        {"-5", "-5"},
        {"+5", "5"},
        {",5", "0,5"},
        {"5,", "5"},
        {"0,1", "0,1"},
        {"1234567,89", "1234567,89"},
        {"0,29", "0,29"},              // 0.29 is not exact in binary
        {"1,0005", "1,0005"},
        // More than four decimals: to the nearest ten-thousandth, a tie to even.
        {"0,00005", "0"},
        {"0,00015", "0,0002"},
        {"0,00025", "0,0002"},
        {"0,000251", "0,0003"},
        {"0,00004999", "0"},
        {"-0,00015", "-0,0002"},
        {"2,67499999", "2,675"},
        {"0,000000000000000000000001", "0"},
        // An exponent, as the number reader accepts it.
        {"1,5e3", "1500"},
        {"15E-1", "1,5"},
        {"15e-5", "0,0002"},
        {"5e-5", "0"},
        {"0e999999", "0"},
        {"1e-99999999", "0"},
        // Not a number, or nothing: zero, still a success.
        {"", "0"},
        {"   ", "0"},
        {"abc", "0"},
        {"1,2,3", "0"},
        {"12a", "0"},
        {"R$ 10", "0"},
        {"--5", "0"},
        // Points out of place: no number, never a value a hundred or a thousand times off.
        {"1.5", "0"},
        {"1.50", "0"},
        {"15.00,00", "0"},
        {"1..500", "0"},
        {".500", "0"},
        {"1.500.", "0"},
        {"1234.567", "0"},
        {"1,500.00", "0"},
        {"1.500,00.0", "0"},
        {"1e", "0"},
        {"1e+", "0"},
        {",", "0"},
        {"-", "0"},
        // The limits of the money type.
        {"922.337.203.685.477,5807", "922337203685477,5807"},
    };
    for (const Case& c : cases) {
        Money value = M("999");
        EXPECT_TRUE(ParseMoney(c.text, value)) << c.text;
        EXPECT_EQ(value, M(c.value)) << c.text;
        EXPECT_EQ(MoneyValue(c.text), M(c.value)) << c.text;
    }
    Money lowest;
    EXPECT_TRUE(ParseMoney("-922337203685477,5808", lowest));
    EXPECT_EQ(lowest.Scaled(), INT64_MIN);
}

TEST(MoneyInput, ParseMoneyFailsOnlyWhenTheNumberDoesNotFit)
{
    const char* tooLarge[] = {
        "922337203685477,5808", "-922337203685477,5809", "1e20", "99999999999999999999",
        "1e100000000", "-1,5e300",
    };
    for (const char* text : tooLarge) {
        Money value = M("999");
        EXPECT_FALSE(ParseMoney(text, value)) << text;
        EXPECT_EQ(value, Money()) << text;
        EXPECT_EQ(MoneyValue(text), Money()) << text;
    }
}

TEST(MoneyInput, IsMoneyText)
{
    struct Case { const char* text; bool money; };
    const Case cases[] = {
        {"12,50", true}, {"1.234,56", true}, {" 12 ", true}, {",50", true}, {"12,", true},
        {"", true}, {"0", true},
        {"1.500", true}, {"1.234.567,89", true}, {"1.500,5", true}, {"12.345", true},
        {" 1.500,00 ", true},
        {"1.50", false}, {"15.00,00", false}, {"1..500", false}, {".500", false},
        {"1.500.", false}, {"1234.567", false}, {"1,500.00", false}, {"1.5", false},
        {"-5", false}, {"+5", false}, {"12,3,4", false}, {"12a", false}, {"1 2", false},
        {"1e3", false}, {"R$ 5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMoneyText(c.text), c.money) << c.text;
}
