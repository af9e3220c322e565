#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(Rounding, QuotientToTheNearestCentTiesToEven)
{
    struct Case { const char* amount; long divisor; const char* result; };
    const Case cases[] = {
        {"100", 3, "33,33"},
        {"0,05", 2, "0,02"},     // 2,5 cents
        {"0,15", 2, "0,08"},     // 7,5 cents
        {"12,345", 1, "12,34"},  // 1234,5 cents
        {"12,3451", 1, "12,35"},
        {"1500", 30, "50"},
        {"-0,15", 2, "-0,08"},
        {"200", 3, "66,67"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentRoundedQuotient(M(c.amount), c.divisor), M(c.result)) << c.amount << "/" << c.divisor;
}

TEST(Rounding, ProductToTheNearestCentTiesToEven)
{
    struct Case { double rate; const char* amount; const char* result; };
    const Case cases[] = {
        {0.08, "1234,56", "98,76"},
        {0.0, "1234,56", "0"},
        {0.08, "-1234,56", "-98,76"},
        {0.5, "0,05", "0,02"},   // 2,5 cents
        {0.5, "0,07", "0,04"},   // 3,5 cents
        {0.12, "1500", "180"},
        {1.0, "12,345", "12,34"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentRoundedProduct(c.rate, M(c.amount)), M(c.result)) << c.rate << "*" << c.amount;
}
