#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "thirteenth/ThirteenthCalculation.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// The thirteenth window's calculation of a year settled in December with `months` twelfths of
// `salary`, under the installed tables and law of that December.
ThirteenthAmounts ThirteenthWindow(int year, int months, const char* salary, int dependants)
{
    const std::filesystem::path conf = KELVORA_SOURCE_DIR "/install/conf";
    ThirteenthInputs in;
    in.year = year;
    in.months = months;
    in.monthsWithMaternity = months;
    in.secondDate = Day(20, 12, year);
    in.salaryAtDecember = M(salary);
    in.dependants = dependants;
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables(CompetenceKey(year, 12), conf, tables, messages);
    std::vector<TaxTableProblem> problems;
    const LawRules rules = Legislation::Load(conf, problems).ForMonth(year, 12, ConfiguredRates());
    return CalculateThirteenth(in, tables, rules);
}

}  // namespace

// The same thirteenth through the thirteenth window and through the termination gives the same
// INSS and the same tax: both deduct the INSS and the dependants.
TEST(ThirteenthTaxAtTermination, TheSameAsTheThirteenthWindow)
{
    struct Case {
        int year;
        const char* salary;
        int dependants;
    } cases[] = {{2024, "8000", 0}, {2024, "8000", 2}, {2019, "5000", 1}, {2026, "6000", 0}, {2011, "3000", 0}};
    for (const Case& c : cases) {
        TerminationInputs in = TerminationOf(30, Day(31, 12, c.year), Day(1, 2, c.year - 3), c.salary);
        in.contract.dependants = c.dependants;
        const TerminationResult r = CalculateTermination(in);
        const ThirteenthAmounts window = ThirteenthWindow(c.year, 12, c.salary, c.dependants);
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(window.irrf.has_value());
        EXPECT_EQ(r.thirteenthMonths, 12);
        EXPECT_EQ(FormatMoneyN(r.inssThirteenth), FormatMoneyN(*window.inss)) << c.year << " " << c.salary;
        EXPECT_EQ(FormatMoneyN(r.irrfThirteenth), FormatMoneyN(*window.irrf))
            << c.year << " " << c.salary << " dependants " << c.dependants;
    }
}

// 2024, dismissed at 8 000,00 with the notice paid: the thirteenth's tax deducts its INSS of
// 472,15, so it withholds 27,5 % of it (129,84) less than a tax on the gross thirteenth.
TEST(ThirteenthTaxAtTermination, A2024DismissalAt8000)
{
    const TerminationResult r = CalculateTermination(TerminationOf(12, Day(15, 7, 2024), Day(10, 2, 2020), "8000"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatMoneyN(r.thirteenth + r.thirteenthNotice), "5.333,34");
    EXPECT_EQ(FormatMoneyN(r.inssThirteenth), "472,15");
    EXPECT_EQ(FormatMoneyN(r.irrfThirteenth), "440,83");  // 570,67 on the gross, less 129,84
}
