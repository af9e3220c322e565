#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"
#include "core/occurrences/OccurrenceFixture.h"
#include "support/MoneyText.h"
#include "vacations/VacationCalculation.h"
#include "vacations/VacationInss.h"

namespace kelvora::test {
namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

TaxTables Installed(int year, int month)
{
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables(CompetenceKey(year, month), kConf, tables, messages);
    return tables;
}

VacationInputs Inputs2025(DateTime start, const char* salary)
{
    VacationInputs in;
    in.start = start;
    in.concessionEnd = D(28, 2, 2026);
    in.salary = M(salary);
    in.tables = Installed(YearOf(start), MonthOf(start));
    std::vector<TaxTableProblem> problems;
    in.rules = Legislation::Load(kConf, problems).ForMonth(YearOf(start), MonthOf(start), ConfiguredRates());
    for (const VacationMonthDays& m : VacationMonths(start, 30, Money())) {
        in.months.push_back({m.year, m.month, Installed(m.year, m.month), in.salary});
    }
    return in;
}

TEST(VacationMonths, SplitsTheDaysAndTheBaseByMonth)
{
    const auto months = VacationMonths(D(7, 7, 2025), 30, M("2933,33"));
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].month, 7);
    EXPECT_EQ(months[0].days, 25);                  // 07/07 to 31/07
    EXPECT_EQ(months[0].base, M("2444,44"));        // 2933,33 × 25 ÷ 30
    EXPECT_EQ(months[1].month, 8);
    EXPECT_EQ(months[1].days, 5);
    EXPECT_EQ(months[1].base, M("488,89"));         // the rest

    // 30 days from 31 January reach into March.
    const auto three = VacationMonths(D(31, 1, 2025), 30, M("3000"));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].days + three[1].days + three[2].days, 30);
    EXPECT_EQ(three[1].days, 28);
    EXPECT_EQ(three[0].base + three[1].base + three[2].base, M("3000"));

    const auto one = VacationMonths(D(1, 7, 2025), 30, M("2933,33"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].base, M("2933,33"));
}

TEST(SalaryOutsideVacation, TheDaysNotOnVacation)
{
    EXPECT_EQ(SalaryOutsideVacation(M("2200"), 2025, 7, 25), M("425,81"));   // 2200 × 6 ÷ 31
    EXPECT_EQ(SalaryOutsideVacation(M("2200"), 2025, 7, 0), M("2200"));
    EXPECT_EQ(SalaryOutsideVacation(M("2200"), 2025, 2, 28), Money());
}

// A vacation inside one month: the table once on the month's total, not afresh on the vacation.
TEST(VacationINSS, InsideOneMonthOnTheMonthsTotal)
{
    const VacationAmounts a = CalculateVacationAmounts(Inputs2025(D(1, 7, 2025), "2200"));
    EXPECT_EQ(a.baseInss, M("2933,33"));
    ASSERT_EQ(a.inssByMonth.size(), 1u);
    const VacationMonthINSS& july = a.inssByMonth[0];
    EXPECT_EQ(july.salaryPart, M("70,97"));         // one day of July outside the vacation
    EXPECT_EQ(july.vacationPart, M("2933,33"));
    EXPECT_EQ(july.onTotal, M("253,93"));           // 113,85 + 114,83 + 12 % × 210,42
    EXPECT_EQ(july.onSalary, M("5,32"));
    EXPECT_EQ(a.inss, M("248,61"));
    // The vacation base alone in the table would give another figure (245,41).
    Money alone = a.baseInss;
    EXPECT_EQ(INSSValue(Installed(2025, 7), alone), M("245,41"));
}

TEST(VacationINSS, SpanningTwoMonthsOneContributionPerMonth)
{
    const VacationAmounts a = CalculateVacationAmounts(Inputs2025(D(7, 7, 2025), "2200"));
    ASSERT_EQ(a.inssByMonth.size(), 2u);
    const VacationMonthINSS& july = a.inssByMonth[0];
    const VacationMonthINSS& august = a.inssByMonth[1];
    EXPECT_EQ(july.salaryPart, M("425,81"));
    EXPECT_EQ(july.vacationPart, M("2444,44"));
    EXPECT_EQ(july.onTotal, M("237,84"));           // on 2870,25
    EXPECT_EQ(july.vacationShare, M("205,90"));
    EXPECT_EQ(august.salaryPart, M("1845,16"));
    EXPECT_EQ(august.vacationPart, M("488,89"));
    EXPECT_EQ(august.onTotal, M("187,29"));         // on 2334,05
    EXPECT_EQ(august.vacationShare, M("44,00"));
    EXPECT_EQ(a.inss, M("249,90"));
}

}  // namespace
}  // namespace kelvora::test
