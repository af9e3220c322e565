#include <gtest/gtest.h>

#include "payroll/PayDocumentNames.h"

using namespace kelvora;

TEST(PayDocumentNames, EachDocumentOfThePayWindowSaysWhatItIs)
{
    struct Case {
        const char* code;
        const char* month;
        const char* expected;
    };
    const Case cases[] = {
        {"CCH", "2024-04", "Recibo 2024-04 Maria das Dores Santos"},
        {"MEMO", "2024-04", "Memória de cálculo 2024-04 Maria das Dores Santos"},
        {"GPS2", "2024-04", "GPS 2024-04"},
        {"DARF", "2011-03", "DARF 2011-03"},
        {"DAE", "2026-03", "DAE 2026-03"},
        {"HST", "2024-04", ""},
        {"", "2024-04", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayDocumentName(c.code, c.month, "Maria das Dores Santos"), c.expected) << c.code;
    EXPECT_EQ(PayDocumentName("CCH", "2024-04", ""), "Recibo 2024-04");
}
