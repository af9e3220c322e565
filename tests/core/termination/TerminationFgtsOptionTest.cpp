#include <gtest/gtest.h>

#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationGuides.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

TerminationResult WithOption(int code, DateTime data, DateTime admission, const char* comFgts, DateTime dataFgts = 0)
{
    TerminationInputs in = TerminationOf(code, data, admission, "2000");
    in.contract.comFgts = comFgts;
    in.contract.dataFgts = dataFgts;
    return CalculateTermination(in);
}

}  // namespace

// Before 2015-10 FGTS was optional: a contract without the option has no FGTS guide and no fine.
TEST(TerminationFgtsOption, NoGuideAndNoFineWithoutTheOptionBefore201510)
{
    const TerminationResult without = WithOption(12, Day(10, 5, 2011), Day(10, 2, 2009), "N");
    EXPECT_FALSE(without.fgtsDue);
    EXPECT_FALSE(without.grfcEnabled);
    EXPECT_TRUE(without.fgtsFineRate.IsZero());
    const TerminationResult with = WithOption(12, Day(10, 5, 2011), Day(10, 2, 2009), "S", Day(1, 3, 2009));
    EXPECT_TRUE(with.grfcEnabled);
    EXPECT_EQ(with.fgtsFineRate, Rate::Percent(40));
    // An option taken after the separation's month does not cover it.
    EXPECT_FALSE(WithOption(12, Day(10, 5, 2011), Day(10, 2, 2009), "S", Day(1, 6, 2011)).grfcEnabled);
}

// From 2015-10 the fine is owed only on the optional deposits up to 09/2015, on the balance the
// user types: 40 % (20 % in the agreement) of 5 000,00.
TEST(TerminationFgtsOption, TheFineOnTheDepositsUpTo201509FromTheTypedBalance)
{
    const Money balance = M("5000");
    EXPECT_EQ(OldDepositsFine(WithOption(12, Day(15, 7, 2024), Day(10, 2, 2012), "S"), balance), M("2000"));
    EXPECT_EQ(OldDepositsFine(WithOption(100, Day(15, 7, 2024), Day(10, 2, 2012), "S"), balance), M("1000"));
    // No option before 2015-10, an option from 2016, an admission after 2015-09, a resignation: none.
    EXPECT_FALSE(OldDepositsFineOwed(WithOption(12, Day(15, 7, 2024), Day(10, 2, 2012), "N")));
    EXPECT_EQ(OldDepositsFine(WithOption(12, Day(15, 7, 2024), Day(10, 2, 2012), "S", Day(1, 1, 2016)), balance), M("0"));
    EXPECT_EQ(OldDepositsFine(WithOption(12, Day(15, 7, 2024), Day(10, 2, 2016), "S"), balance), M("0"));
    EXPECT_EQ(OldDepositsFine(WithOption(21, Day(15, 7, 2024), Day(10, 2, 2012), "S"), balance), M("0"));
    // The FGTS itself is owed from 2015-10 whatever the option said.
    EXPECT_TRUE(WithOption(21, Day(15, 7, 2024), Day(10, 2, 2012), "N").grfcEnabled);
}

// The statement names the fine and its base.
TEST(TerminationFgtsOption, TheStatementShowsTheFine)
{
    const TerminationResult r = WithOption(12, Day(15, 7, 2024), Day(10, 2, 2012), "S");
    DocumentLines lines = SplitLines("{MultaFGTS}");
    LawRules rules;
    FillTerminationStatement(lines, r, rules, M("5000"));
    EXPECT_EQ(JoinLines(lines), "3. MULTA RESCISÓRIA DO FGTS (guia GRRF da CAIXA, fora do DAE): 40,00% sobre o saldo dos "
                                "depósitos até a competência 09/2015 (5.000,00) = 2.000,00.");
}
