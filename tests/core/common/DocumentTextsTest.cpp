#include <gtest/gtest.h>

#include "common/DocumentTexts.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(DocumentTexts, MoneyTextIsBlankBelowOneCent)
{
    struct Case { const char* amount; const char* text; };
    const Case cases[] = {
        {"0", ""},
        {"0,0099", ""},
        {"-0,0099", ""},
        {"0,01", "0,01"},
        {"-0,01", "-0,01"},
        {"0,015", "0,02"},
        {"1234,5", "1.234,50"},
        {"-1234567,891", "-1.234.567,89"},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyText(M(c.amount)), c.text) << c.amount;
}

TEST(DocumentTexts, MoneyOrBlankIsBlankOnlyForZero)
{
    struct Case { const char* amount; const char* text; };
    const Case cases[] = {
        {"0", ""},
        {"0,0001", "0,00"},
        {"-5", "-5,00"},
        {"1500", "1.500,00"},
        {"1234567,8", "1.234.567,80"},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyOrBlank(M(c.amount)), c.text) << c.amount;
}

TEST(DocumentTexts, DateOrBlank)
{
    EXPECT_EQ(DateOrBlank(0), "");
    EXPECT_EQ(DateOrBlank(EncodeDate(2011, 7, 5)), "05/07/2011");
    EXPECT_EQ(DateOrBlank(-1), "29/12/1899");
    EXPECT_EQ(DateOrBlank(1), "31/12/1899");
}

TEST(DocumentTexts, LongDateText)
{
    struct Case { DateTime date; const char* text; };
    const Case cases[] = {
        {EncodeDate(2011, 7, 5), "5 de julho de 2011"},
        {EncodeDate(2012, 3, 1), "1 de março de 2012"},
        {EncodeDate(1999, 12, 31), "31 de dezembro de 1999"},
        {EncodeDate(2012, 2, 29) + EncodeTime(14, 30, 0), "29 de fevereiro de 2012"},
    };
    for (const Case& c : cases) EXPECT_EQ(LongDateText(c.date), c.text);
}
