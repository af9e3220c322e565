#include <gtest/gtest.h>

#include "common/TaxCalculations.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::R;

namespace {


// The INSS table of 2011-01 (flat) and the IRPF table of 2011-04.
TaxTables Tables2011()
{
    TaxTables tables;
    tables.inss.brackets = {{M("1106,90"), R(0.08), {}}, {M("1844,83"), R(0.09), {}}, {M("3689,66"), R(0.11), {}}};
    tables.irpf.brackets = {{M("1566,61"), R(0.0), M("0")},
                            {M("2347,85"), R(0.075), M("117,49")},
                            {M("3130,51"), R(0.15), M("293,58")},
                            {M("3911,63"), R(0.225), M("528,37")},
                            {kNoUpperLimit, R(0.275), M("723,95")}};
    tables.dependantDeduction = M("157,47");
    return tables;
}

}  // namespace

TEST(TaxCalculations, FlatINSSAppliesTheBracketRateToTheWholeBase)
{
    const TaxTables tables = Tables2011();
    struct Case { const char* base; const char* contribution; double rate; const char* baseAfter; };
    const Case cases[] = {
        {"1000", "80", 0.08, "1000"},
        {"1106,90", "88,55", 0.08, "1106,90"},     // on the limit: still the first bracket
        {"1106,91", "99,62", 0.09, "1106,91"},
        {"3689,66", "405,86", 0.11, "3689,66"},
        {"3689,67", "405,86", 0.11, "3689,66"},    // above the ceiling: capped, and the caller sees it
        {"10000", "405,86", 0.11, "3689,66"},
        {"0", "0", 0.08, "0"},
    };
    for (const Case& c : cases) {
        Money base = M(c.base);
        Rate rate;
        EXPECT_EQ(CalcINSS(tables, base, rate), M(c.contribution)) << c.base;
        EXPECT_EQ(rate, R(c.rate)) << c.base;
        EXPECT_EQ(base, M(c.baseAfter)) << c.base;

        Money valueBase = M(c.base);
        EXPECT_EQ(INSSValue(tables, valueBase), M(c.contribution)) << c.base;
        EXPECT_EQ(valueBase, M(c.baseAfter)) << c.base;
    }
}

TEST(TaxCalculations, ProgressiveINSSSumsEachBracketOnItsPartOfTheBase)
{
    TaxTables tables;
    tables.inssProgressive = true;
    tables.inss.brackets = {{M("1000"), R(0.075), {}}, {M("2000"), R(0.09), {}}, {M("3000"), R(0.12), {}}};
    struct Case { const char* base; const char* contribution; double rate; const char* baseAfter; };
    const Case cases[] = {
        {"1000", "75", 0.075, "1000"},            // on the first limit
        {"1500", "120", 0.08, "1500"},            // 75 + 45
        {"2000", "165", 0.0825, "2000"},          // 75 + 90
        {"2000,01", "165", 0.0825, "2000,01"},    // 0,01 × 12 % rounds to nothing
        {"2333,33", "205", 0.0879, "2333,33"},    // 75 + 90 + 40,00 (39,9996); 205 ÷ 2333,33 = 0,08786
        {"3000", "285", 0.095, "3000"},
        {"4000", "285", 0.095, "3000"},           // capped at the ceiling, as a flat table is
        {"0", "0", 0.075, "0"},                   // no base: the first bracket's rate
        {"-100", "-7,50", 0.075, "-100"},         // a negative base stays in the first bracket
    };
    for (const Case& c : cases) {
        Money base = M(c.base);
        Rate rate;
        EXPECT_EQ(CalcINSS(tables, base, rate), M(c.contribution)) << c.base;
        EXPECT_EQ(rate, R(c.rate)) << c.base;
        EXPECT_EQ(base, M(c.baseAfter)) << c.base;
    }
}

TEST(TaxCalculations, INSSWithoutAnUpperLimitNeverCaps)
{
    TaxTables tables;
    tables.inss.brackets = {{M("1000"), R(0.08), {}}, {kNoUpperLimit, R(0.11), {}}};
    for (bool progressive : {false, true}) {
        tables.inssProgressive = progressive;
        Money base = M("1000000");
        Rate rate;
        EXPECT_EQ(CalcINSS(tables, base, rate), progressive ? M("109970") : M("110000"));
        EXPECT_EQ(base, M("1000000"));
    }
}

TEST(TaxCalculations, IRPFTakesTheBracketOfTheBaseAfterTheDependantsDeduction)
{
    const TaxTables tables = Tables2011();
    struct Case {
        const char* base; int dependants; const char* tax; double rate; const char* deduction;
        const char* baseAfter;
    };
    const Case cases[] = {
        {"1500", 0, "0", 0.0, "0", "1500"},
        {"2347,85", 0, "58,60", 0.075, "117,49", "2347,85"},      // on a limit: that bracket
        {"2347,86", 0, "58,60", 0.15, "293,58", "2347,86"},
        {"3000", 0, "156,42", 0.15, "293,58", "3000"},
        {"3000", 1, "132,80", 0.15, "293,58", "2842,53"},
        {"3000", 2, "109,18", 0.15, "293,58", "2685,06"},
        {"10000", 0, "2026,05", 0.275, "723,95", "10000"},        // above every limit: not capped
        {"10000000", 0, "2749276,05", 0.275, "723,95", "10000000"},
        {"300", 3, "0", 0.0, "0", "-172,41"},                      // negative: the first bracket
    };
    for (const Case& c : cases) {
        Money base = M(c.base);
        Rate rate;
        Money deduction = M("-1");
        EXPECT_EQ(CalcIRPF(tables, base, rate, deduction, c.dependants), M(c.tax)) << c.base;
        EXPECT_EQ(rate, R(c.rate)) << c.base;
        EXPECT_EQ(deduction, M(c.deduction)) << c.base;
        EXPECT_EQ(base, M(c.baseAfter)) << c.base;

        Money valueBase = M(c.base);
        EXPECT_EQ(IRPFValue(tables, valueBase, c.dependants), M(c.tax)) << c.base;
        EXPECT_EQ(valueBase, M(c.baseAfter)) << c.base;
    }
}

TEST(TaxCalculations, IRPFIsNotFlooredAtZero)
{
    TaxTables tables;
    tables.irpf.brackets = {{kNoUpperLimit, R(0.075), M("100")}};
    Money base = M("1000");
    EXPECT_EQ(IRPFValue(tables, base, 0), M("-25"));
}

TEST(TaxCalculations, EmptyTablesGiveZero)
{
    TaxTables tables;  // as after a month with no line in force
    tables.inssProgressive = true;
    Money base = M("5000");
    Rate rate;
    Money deduction = M("-1");
    EXPECT_EQ(CalcINSS(tables, base, rate), Money());
    EXPECT_EQ(rate, Rate());
    EXPECT_EQ(base, M("5000"));
    EXPECT_EQ(CalcIRPF(tables, base, rate, deduction, 2), Money());
    EXPECT_EQ(rate, Rate());
    EXPECT_EQ(deduction, Money());
    EXPECT_EQ(base, M("5000"));
}
