#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "core/occurrences/OccurrenceFixture.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"
#include "thirteenth/ThirteenthCalculation.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// The installed tables and rules of December of `year`.
struct DecemberLaw {
    explicit DecemberLaw(int year)
    {
        const std::filesystem::path conf = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
        ScriptedMessages messages;
        LoadTaxTables(CompetenceKey(year, 12), conf, tables, messages);
        std::vector<TaxTableProblem> problems;
        rules = Legislation::Load(conf, problems).ForMonth(year, 12, ConfiguredRates());
        EXPECT_TRUE(problems.empty());
    }
    TaxTables tables;
    LawRules rules;
};

ThirteenthInputs Settled(int year, Money salary, std::optional<DateTime> first = std::nullopt)
{
    ThirteenthInputs in;
    in.year = year;
    in.months = 12;
    in.monthsWithMaternity = 12;
    in.firstDate = first;
    in.salaryAtFirstDate = salary;
    in.secondDate = D(20, 12, year);
    in.salaryAtDecember = salary;
    return in;
}

std::string Text(const std::optional<Money>& m) { return m ? FormatMoneyN(*m) : "(vazio)"; }

}  // namespace

// 2011, a flat table and the GPS: every figure of the record worked by hand.
TEST(ThirteenthCalculationTest, A2011ThirteenthGivesTheFiguresWorkedByHand)
{
    const DecemberLaw law(2011);
    const ThirteenthAmounts a = CalculateThirteenth(Settled(2011, M("3000"), D(30, 11, 2011)), law.tables, law.rules);
    EXPECT_EQ(Text(a.firstValue), "1.500,00");   // 3 000 × 12 ÷ 24
    EXPECT_EQ(Text(a.gross), "3.000,00");
    EXPECT_EQ(Text(a.secondValue), "1.500,00");
    EXPECT_EQ(Text(a.inss), "330,00");           // 11 % of 3 000
    EXPECT_EQ(FormatMoneyN(a.employerINSS), "360,00");  // 12 %
    EXPECT_EQ(FormatMoneyN(a.gilrat), "0,00");
    EXPECT_EQ(Text(a.irrf), "106,92");           // 15 % × 2 670,00 − 293,58
    EXPECT_EQ(Text(a.net), "1.063,08");          // 3 000 − 330 − 106,92 − 1 500
    EXPECT_EQ(DateText(law.rules.ThirteenthGuideDueDate(2011)), "20/12/2011");
}

// The dependants' deduction comes off the IRRF base of the thirteenth.
TEST(ThirteenthCalculationTest, DependantsReduceTheIRRF)
{
    const DecemberLaw law(2011);
    ThirteenthInputs in = Settled(2011, M("3000"));
    in.dependants = 1;
    EXPECT_EQ(Text(CalculateThirteenth(in, law.tables, law.rules).irrf), "83,30");  // 15 % × 2 512,53 − 293,58
}

// Maternity May to August: paid on 8 months, the contribution on 12.
TEST(ThirteenthCalculationTest, MaternityMonthsCountForTheINSSBaseOnly)
{
    const DecemberLaw law(2011);
    ThirteenthInputs in = Settled(2011, M("1200"));
    in.months = 8;
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_EQ(Text(a.gross), "800,00");
    EXPECT_EQ(FormatMoneyN(a.contributionBase), "1.200,00");
    EXPECT_EQ(Text(a.inss), "108,00");  // 9 % of 1 200
}

// The advance paid with a vacation stands for the first instalment; a typed first date goes.
TEST(ThirteenthCalculationTest, TheAdvancePaidWithAVacationIsTheFirstInstalment)
{
    const DecemberLaw law(2011);
    ThirteenthInputs in = Settled(2011, M("1500"), D(10, 6, 2011));
    in.advanceWithVacation = M("1000");
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_EQ(Text(a.firstValue), "1.000,00");
    EXPECT_EQ(Text(a.secondValue), "500,00");
    EXPECT_FALSE(a.firstDate.has_value());
}

// "Não descontar INSS do empregado": the net keeps the INSS, which stays for the guide.
TEST(ThirteenthCalculationTest, WithoutINSSTheNetKeepsIt)
{
    const DecemberLaw law(2011);
    ThirteenthInputs in = Settled(2011, M("3000"), D(30, 11, 2011));
    in.withoutINSS = true;
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_TRUE(a.withoutINSS);
    EXPECT_EQ(Text(a.inss), "330,00");
    EXPECT_EQ(FormatMoneyN(a.employerINSS), "360,00");
    EXPECT_EQ(Text(a.net), "1.393,08");  // 3 000 − 106,92 − 1 500
}

// Without a second date only the first instalment is computed.
TEST(ThirteenthCalculationTest, WithoutASecondDateOnlyTheFirstInstalment)
{
    const DecemberLaw law(2011);
    ThirteenthInputs in = Settled(2011, M("3000"), D(30, 11, 2011));
    in.secondDate.reset();
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_EQ(Text(a.firstValue), "1.500,00");
    for (const auto* value : {&a.secondValue, &a.gross, &a.inss, &a.irrf, &a.net}) EXPECT_FALSE(value->has_value());
}

// Under the single guide: employer 8 % and GILRAT 0,8 % on the capped base; the guide of the
// thirteenth's INSS due on 7 January (20 January from the thirteenth of 2024), the business day
// before when it is not one.
TEST(ThirteenthCalculationTest, TheSingleGuideYearsDueDatesAndEmployerParts)
{
    const DecemberLaw law2025(2025);
    const ThirteenthAmounts a = CalculateThirteenth(Settled(2025, M("10000")), law2025.tables, law2025.rules);
    EXPECT_EQ(FormatMoneyN(a.contributionBase), "8.157,41");  // the 2025 ceiling
    EXPECT_EQ(FormatMoneyN(a.employerINSS), "652,59");
    EXPECT_EQ(FormatMoneyN(a.gilrat), "65,26");
    const struct {
        int year;
        const char* due;
    } cases[] = {
        {2009, "18/12/2009"},  // GPS: 20 December a Sunday, Friday 18
        {2015, "07/01/2016"},  // the first thirteenth under the DAE
        {2017, "05/01/2018"},  // 7 January a Sunday
        {2022, "06/01/2023"},  // 7 January a Saturday
        {2023, "05/01/2024"},
        {2024, "20/01/2025"},
        {2025, "20/01/2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateText(DecemberLaw(c.year).rules.ThirteenthGuideDueDate(c.year)), c.due) << c.year;
}

// From 2026 the reduction of Lei 15.270/2025 applies to the thirteenth (taxed alone, on its own
// income); the monthly simplified discount does not.
TEST(ThirteenthCalculationTest, The2026ReductionAppliesToTheThirteenth)
{
    const DecemberLaw law(2026);
    const struct {
        const char* salary;
        const char* inss;
        const char* tableTax;
        const char* irrf;
    } cases[] = {
        {"4000", "368,61", "150,55", "0,00"},      // up to 5 000,00: no tax
        {"6000", "641,52", "564,85", "385,10"},    // 978,62 − 0,133145 × 6 000 = 179,75 off
        {"10000", "988,10", "1.569,54", "1.569,54"},  // above 7 350,00: no reduction
    };
    for (const auto& c : cases) {
        const ThirteenthAmounts a = CalculateThirteenth(Settled(2026, M(c.salary)), law.tables, law.rules);
        EXPECT_EQ(Text(a.inss), c.inss) << c.salary;
        EXPECT_FALSE(a.incomeTax.simplifiedUsed) << c.salary;
        EXPECT_EQ(FormatMoneyN(a.incomeTax.tableTax), c.tableTax) << c.salary;
        EXPECT_EQ(Text(a.irrf), c.irrf) << c.salary;
    }
}
