#include <gtest/gtest.h>

#include "common/Formats.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(Formats, MoneyWithThousandsAndFixedDecimals)
{
    struct Case { const char* amount; int decimals; const char* n; const char* f; };
    const Case cases[] = {
        {"0", 2, "0,00", "0,00"},
        {"1234,5", 2, "1.234,50", "1234,50"},
        {"1234567,891", 2, "1.234.567,89", "1234567,89"},
        {"999,995", 2, "1.000,00", "1000,00"},     // half away from zero
        {"-0,005", 2, "-0,01", "-0,01"},
        {"-0,0049", 2, "0,00", "0,00"},           // a negative that rounds to zero has no sign
        {"-1500", 2, "-1.500,00", "-1500,00"},
        {"12,3456", 4, "12,3456", "12,3456"},
        {"12,3456", 0, "12", "12"},
        {"100", 2, "100,00", "100,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMoneyN(M(c.amount), c.decimals), c.n) << c.amount;
        EXPECT_EQ(FormatMoneyF(M(c.amount), c.decimals), c.f) << c.amount;
    }
}

TEST(Formats, PlainNumbersAndPercentages)
{
    EXPECT_EQ(FormatNumberN(1234.5), "1.234,50");
    EXPECT_EQ(FormatNumberN(7.5, 2), "7,50");
    EXPECT_EQ(FormatNumberF(0.125, 2), "0,13");
    EXPECT_EQ(FormatNumberF(-2.5, 0), "-3");
    EXPECT_EQ(FormatPercent(Rate::Percent(8)), "8,00%");
    EXPECT_EQ(FormatPercent(Rate::PercentHundredths(2750)), "27,50%");
    EXPECT_EQ(FormatPercent(Rate::FromScaled(11'665'000)), "11,67%");  // 11,665 % half away from zero
    EXPECT_EQ(FormatPercent(Rate::PercentHundredths(80)), "0,80%");
}

TEST(Formats, IntegersDatesAndCompetenceKeys)
{
    EXPECT_EQ(PadNumber(5, 2), "05");
    EXPECT_EQ(PadNumber(123, 2), "123");
    EXPECT_EQ(PadNumber(2011, 4), "2011");
    EXPECT_EQ(PadNumber(7, 4), "0007");
    EXPECT_EQ(MonthYearText(3, 2011), "03/2011");
    EXPECT_EQ(DateText(EncodeDate(2011, 7, 5) + 0.9), "05/07/2011");
    EXPECT_EQ(CompetenceKey(2011, 3), "2011-03");
    EXPECT_EQ(CompetenceKey(EncodeDate(1999, 12, 31)), "1999-12");
}

TEST(Formats, ParsesShortDates)
{
    DateTime value = 0;
    ASSERT_TRUE(ParseDateText("05/07/2011", value));
    EXPECT_EQ(value, EncodeDate(2011, 7, 5));
    ASSERT_TRUE(ParseDateText(" 5/7/2011 ", value));
    EXPECT_EQ(value, EncodeDate(2011, 7, 5));
    ASSERT_TRUE(ParseDateText("01/01/1900", value));
    EXPECT_EQ(value, EncodeDate(1900, 1, 1));
    // Only full years from 1900: a two-digit year is never read as the year 85 or 10.
    for (const char* bad : {"", "31/04/2011", "29/02/2011", "05-07-2011", "05/07/2011x", "aa/bb/cccc",
                            "20/08/85", "1/1/99", "05/03/0010", "31/12/1899", "1/1/199", "1/1/20111"})
        EXPECT_FALSE(ParseDateText(bad, value)) << bad;
}

TEST(Formats, MonthAndDayNames)
{
    EXPECT_EQ(MonthNames[1], "JANEIRO");
    EXPECT_EQ(MonthNames[3], "MARÇO");
    EXPECT_EQ(MonthNames[12], "DEZEMBRO");
    EXPECT_EQ(ShortDayNames[1], "dom");
    EXPECT_EQ(ShortDayNames[7], "sáb");
}

TEST(Formats, CaseOfAccentedLetters)
{
    EXPECT_EQ(LowerCaseText("MARÇO"), "março");
    EXPECT_EQ(UpperCaseText("babá, ação e pão"), "BABÁ, AÇÃO E PÃO");
    EXPECT_EQ(LowerCaseText("ÀÉÎÕÜ ×"), "àéîõü ×");
    EXPECT_EQ(UpperCaseText("ÿ÷"), "ÿ÷");  // ÿ has no upper case in Latin-1; ÷ is no letter
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
}
