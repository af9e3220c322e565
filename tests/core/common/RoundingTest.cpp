#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::R;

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
    struct Case { Rate rate; const char* amount; const char* result; };
    const Case cases[] = {
        {R(0.08), "1234,56", "98,76"},
        {R(0.0), "1234,56", "0"},
        {R(0.08), "-1234,56", "-98,76"},
        {R(0.5), "0,05", "0,02"},   // 2,5 cents
        {R(0.5), "0,07", "0,04"},   // 3,5 cents
        {R(0.12), "1500", "180"},
        {R(1.0), "12,345", "12,34"},
        // Exact ties that a binary rate misses (0,075 as a double is 0,07499999…).
        {R(0.075), "1045", "78,38"},       // 78,375
        {R(0.075), "1621", "121,58"},      // 121,575
        {R(0.09), "1501,50", "135,14"},    // 135,135
        {R(0.008), "1518", "12,14"},       // 12,144
        {R(0.032), "1518", "48,58"},       // 48,576
        {Rate::FromScaled(13'314'500), "6000", "798,87"},  // 0,133145 × 6 000
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentRoundedProduct(c.rate, M(c.amount)), M(c.result)) << c.rate.FractionText() << "*" << c.amount;
}

TEST(Rounding, ResultsMoneyCannotHoldThrowInsteadOfWrapping)
{
    const Money huge = Money::FromScaled(INT64_MAX / 2);
    EXPECT_THROW(CentRoundedProduct(Rate::Percent(300), huge), std::overflow_error);
    EXPECT_THROW(huge + huge + huge, std::overflow_error);
    EXPECT_THROW(huge * 3, std::overflow_error);
    EXPECT_EQ(CentRoundedProduct(Rate::Percent(100), huge), CentRoundedQuotient(huge, 1));
}

TEST(Rounding, ShareAndEffectiveRateAreExact)
{
    EXPECT_EQ(CentRoundedShare(M("100"), M("1"), M("3")), M("33,33"));
    EXPECT_EQ(CentRoundedShare(M("0,05"), M("1"), M("2")), M("0,02"));  // a tie to the even cent
    EXPECT_EQ(RateToFourDecimals(M("205"), M("2333,33")), R(0.0879));
    EXPECT_EQ(RateToFourDecimals(M("1"), M("0")), Rate());
    EXPECT_EQ(RateRoundedToFourDecimals(Rate::FromScaled(7'655'000)), R(0.0766));
    EXPECT_EQ(ProductToFourDecimals(R(0.08), M("1234,56")), M("98,7648"));
}
