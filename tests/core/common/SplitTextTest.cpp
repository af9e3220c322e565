#include <gtest/gtest.h>

#include "common/SplitText.h"

using kelvora::SplitText;

TEST(SplitText, FieldsAreTrimmedAndEmptyOnesKept)
{
    struct Case { const char* text; char separator; std::vector<std::string> fields; };
    const Case cases[] = {
        {"a;b;", ';', {"a", "b"}},
        {";", ';', {""}},
        {"", ';', {}},
        {"a||b", '|', {"a", "", "b"}},
        {" 2011-01 | 1106,90 ; 8 |", '|', {"2011-01", "1106,90 ; 8"}},
        {"x", ';', {"x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields = {"stale"};
        EXPECT_EQ(SplitText(c.text, fields, c.separator), static_cast<int>(c.fields.size())) << c.text;
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}
