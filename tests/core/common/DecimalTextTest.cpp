#include <gtest/gtest.h>

#include "common/DecimalText.h"

using namespace kelvora;

TEST(DecimalText, ReadsTheNearestDouble)
{
    struct Case { const char* text; double value; double percent; };
    const Case cases[] = {
        {"7,65", 7.65, 0.0765}, {"27,5", 27.5, 0.275}, {"8,73", 8.73, 0.0873}, {"7,50", 7.5, 0.075},
        {"7,05", 7.05, 0.0705}, {"0,12", 0.12, 0.0012}, {"14", 14.0, 0.14}, {"100", 100.0, 1.0},
        {"0", 0.0, 0.0}, {"-10", -10.0, -0.1}, {"+0,4", 0.4, 0.004}, {"7.5", 7.5, 0.075},
        {",5", 0.5, 0.005}, {"3,", 3.0, 0.03}, {"0,00000000000000000001", 1e-20, 1e-22},
    };
    for (const Case& c : cases) {
        double value = -99.0;
        double fraction = -99.0;
        EXPECT_TRUE(ReadDecimalText(c.text, value)) << c.text;
        EXPECT_TRUE(ReadPercentText(c.text, fraction)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;  // exactly the nearest double, not merely close
        EXPECT_EQ(fraction, c.percent) << c.text;
    }
}

TEST(DecimalText, RefusesAnythingElse)
{
    for (const char* text : {"", "-", ",", "8%", "1.000,00", "7,5,0", " 7", "x", "1e3",
                             "12345678901234567890", "0,00000000000000000000001"}) {
        double value = -99.0;
        EXPECT_FALSE(ReadDecimalText(text, value)) << text;
        EXPECT_EQ(value, -99.0) << text;
    }
}
