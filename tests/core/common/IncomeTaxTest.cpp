#include <gtest/gtest.h>

#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::ScriptedMessages;

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

struct MonthLaw {
    TaxTables tables;
    LawRules rules;
};

// The installed tables and rules of a month.
MonthLaw Installed(int year, int month)
{
    MonthLaw law;
    ScriptedMessages messages;
    char key[8];
    std::snprintf(key, sizeof key, "%04d-%02d", year, month);
    const TaxTablesLoadResult result = LoadTaxTables(key, kConf, law.tables, messages);
    EXPECT_TRUE(result.problems.empty());
    std::vector<TaxTableProblem> problems;
    law.rules = Legislation::Load(kConf, problems).ForMonth(year, month, ConfiguredRates());
    EXPECT_TRUE(problems.empty());
    return law;
}

}  // namespace

// The Receita's five examples of the 2026 reduction (Lei 15.270/2025), to the cent. Each gives the
// income and the legal deductions the example assumed (Rita: 649,60).
TEST(IncomeTax, TheReceitaExamplesOf2026)
{
    const MonthLaw law = Installed(2026, 1);
    struct Case {
        const char* name; const char* income; const char* legal; bool simplified; const char* base;
        const char* tableTax; const char* reduction; const char* tax;
    };
    const Case cases[] = {
        {"João", "3036", "0", true, "2428,80", "0", "0", "0"},
        {"José", "4000", "0", true, "3392,80", "114,76", "114,76", "0"},
        {"Maria", "5000", "0", true, "4392,80", "312,89", "312,89", "0"},
        {"Rita", "6000", "649,60", false, "5350,40", "562,63", "179,75", "382,88"},
        {"Vera", "7607,20", "0", true, "7000", "1016,27", "0", "1016,27"},
    };
    for (const Case& c : cases) {
        const IncomeTaxResult r = MonthlyIncomeTax(law.tables, law.rules, M(c.income), M(c.legal), 0);
        EXPECT_EQ(r.simplifiedUsed, c.simplified) << c.name;
        EXPECT_EQ(r.base, M(c.base)) << c.name;
        EXPECT_EQ(std::max(r.tableTax, Money()), M(c.tableTax)) << c.name;
        EXPECT_EQ(r.reduction, M(c.reduction)) << c.name;
        EXPECT_EQ(r.tax, M(c.tax)) << c.name;
    }
}

TEST(IncomeTax, TheReductionOnItsEdges)
{
    IncomeTaxReduction reduction{true, M("5000"), M("312,89"), M("7350"), M("978,62"), Rate::FromScaled(13'314'500)};
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("5000"), M("400")), M("312,89"));  // never past its maximum
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("4000"), M("100")), M("100"));     // never past the tax
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("5000,01"), M("900")), M("312,89"));  // 978,62 − 665,73
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("7350"), M("900")), M("0"));       // 0,00425 rounds to nothing
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("7350,01"), M("900")), M("0"));
    reduction.inForce = false;
    EXPECT_EQ(IncomeTaxReductionOf(reduction, M("4000"), M("100")), M("0"));
}

TEST(IncomeTax, TheSimplifiedDiscountOnlyWhenItGivesLessTax)
{
    // 2025-05 onward: 607,20. With few deductions it wins; with large ones the legal ones stay.
    const MonthLaw law = Installed(2025, 6);
    const IncomeTaxResult few = MonthlyIncomeTax(law.tables, law.rules, M("4000"), M("400"), 0);
    EXPECT_TRUE(few.simplifiedUsed);
    EXPECT_EQ(few.base, M("3392,80"));
    const IncomeTaxResult many = MonthlyIncomeTax(law.tables, law.rules, M("4000"), M("400"), 2);
    EXPECT_FALSE(many.simplifiedUsed);  // 400 + 2 × 189,59 = 779,18 > 607,20
    EXPECT_EQ(many.base, M("3220,82"));
    EXPECT_LT(many.tax, MonthlyIncomeTax(law.tables, law.rules, M("4000"), M("0"), 0).tax);
    // Before 2023-05 there is no simplified discount: the plain table tax.
    const MonthLaw before = Installed(2023, 4);
    const IncomeTaxResult old = MonthlyIncomeTax(before.tables, before.rules, M("4000"), M("400"), 0);
    EXPECT_FALSE(old.simplifiedUsed);
    EXPECT_EQ(old.base, M("3600"));
    EXPECT_EQ(old.reduction, M("0"));
}
