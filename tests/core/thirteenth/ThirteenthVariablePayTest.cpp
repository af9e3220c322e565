#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "core/occurrences/OccurrenceFixture.h"
#include "core/worktime/AverageFixture.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "thirteenth/ThirteenthMemory.h"
#include "thirteenth/ThirteenthVariablePay.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

struct DecemberLaw {
    explicit DecemberLaw(int year)
    {
        const std::filesystem::path conf = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
        ScriptedMessages messages;
        LoadTaxTables(CompetenceKey(year, 12), conf, tables, messages);
        std::vector<TaxTableProblem> problems;
        rules = Legislation::Load(conf, problems).ForMonth(year, 12, ConfiguredRates());
    }
    TaxTables tables;
    LawRules rules;
};

ThirteenthInputs Settled(int months, const char* salary)
{
    ThirteenthInputs in;
    in.year = 2022;
    in.months = months;
    in.monthsWithMaternity = months;
    in.firstDate = D(30, 11, 2022);
    in.salaryAtFirstDate = M(salary);
    in.secondDate = D(20, 12, 2022);
    in.salaryAtDecember = M(salary);
    return in;
}

std::string Text(const std::optional<Money>& m) { return m ? FormatMoneyN(*m) : "(vazio)"; }

}  // namespace

// 10 hours of overtime a month at 1.212,00 ÷ 220 × 1,5 = 8,2636… an hour (2022, before the
// paid-rest reflection). The December payment takes 1/11 of January to November (Decreto
// 10.854/2021 art. 77; the same in Decreto 57.155/1965 art. 2): 110 h ÷ 11 = 10 h = 82,64; the
// first instalment half the twelfths of the salary and of the average of January to October:
// (1.212,00 + 82,64) × 12 ÷ 24 = 647,32. With 21 hours in December the revision by 10 January
// takes 1/12 of the year: 131 h ÷ 12 = 10,9166… h = 90,21, so 7,57 more.
TEST(ThirteenthVariablePay, ElevenTwelfthsAndTheRevisionByTenJanuary)
{
    const DecemberLaw law(2022);
    ThirteenthInputs in = Settled(12, "1212");
    in.variableFirst = OvertimeAverage(2022, 1, 10, 600, 10, "1212");
    in.variableDecember = OvertimeAverage(2022, 1, 11, 600, 11, "1212");
    in.variableWithDecember = OvertimeAverage(2022, 1, 12, 600, 12, "1212", 21 * 60);
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_EQ(Text(a.firstValue), "647,32");
    EXPECT_EQ(FormatMoneyN(a.firstVariablePart), "41,32");
    EXPECT_EQ(FormatMoneyN(a.variablePart), "82,64");
    EXPECT_EQ(Text(a.gross), "1.294,64");
    EXPECT_EQ(Text(a.secondValue), "647,32");
    EXPECT_EQ(FormatMoneyN(a.contributionBase), "1.294,64");
    ASSERT_TRUE(a.adjustment);
    EXPECT_EQ(FormatMoneyN(a.adjustment->revisedGross), "1.302,21");
    EXPECT_EQ(FormatMoneyN(a.adjustment->gross), "7,57");

    // With the whole year a thirteenth of salary S plus an average A is the thirteenth of a salary
    // S + A: the INSS and the IRRF, and so their differences, are those of the plain salaries.
    const ThirteenthAmounts at = CalculateThirteenth(Settled(12, "1294,64"), law.tables, law.rules);
    const ThirteenthAmounts revised = CalculateThirteenth(Settled(12, "1302,21"), law.tables, law.rules);
    EXPECT_EQ(a.inss, at.inss);
    EXPECT_EQ(a.irrf, at.irrf);
    EXPECT_EQ(a.net, at.net);
    EXPECT_EQ(a.adjustment->inss, *revised.inss - *at.inss);
    EXPECT_EQ(a.adjustment->irrf, *revised.irrf - *at.irrf);
    EXPECT_EQ(a.adjustment->net, a.adjustment->gross - a.adjustment->inss - a.adjustment->irrf);
}

// Admitted in July: the fixed part is 6/12 of the salary; the variable part is still 1/11 of the
// sum to November, which has only five months of hours (50 h ÷ 11 = 4,5454… h = 37,56), revised
// to 60 h ÷ 12 = 5 h = 41,32 with December: the revision makes it exactly 6/12 of the average.
TEST(ThirteenthVariablePay, APartYearIsProportionalThroughTheSum)
{
    const DecemberLaw law(2022);
    ThirteenthInputs in = Settled(6, "1212");
    in.firstDate.reset();
    in.variableDecember = OvertimeAverage(2022, 7, 5, 600, 11, "1212");
    in.variableWithDecember = OvertimeAverage(2022, 7, 6, 600, 12, "1212");
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    EXPECT_EQ(Text(a.gross), "643,56");  // 606,00 + 37,56
    ASSERT_TRUE(a.adjustment);
    EXPECT_EQ(FormatMoneyN(a.adjustment->revisedGross), "647,32");  // 606,00 + 41,32
    EXPECT_EQ(FormatMoneyN(a.adjustment->gross), "3,76");
}

// December with fewer hours than the average: the revision is a difference to offset.
TEST(ThirteenthVariablePay, ARevisionDownIsOffset)
{
    const DecemberLaw law(2022);
    ThirteenthInputs in = Settled(12, "1212");
    in.variableDecember = OvertimeAverage(2022, 1, 11, 600, 11, "1212");
    in.variableWithDecember = OvertimeAverage(2022, 1, 12, 600, 12, "1212", 0);  // 110 h ÷ 12
    const ThirteenthAmounts a = CalculateThirteenth(in, law.tables, law.rules);
    ASSERT_TRUE(a.adjustment);
    EXPECT_EQ(FormatMoneyN(a.adjustment->gross), "-6,89");  // 75,75 − 82,64
    EXPECT_LT(a.adjustment->net, Money());
    EXPECT_EQ(AdjustmentDirection(a.adjustment->net), "a compensar (descontar) do empregado");
    EXPECT_EQ(AdjustmentDirection(M("1")), "a pagar ao empregado até 10 de janeiro");
    EXPECT_EQ(AdjustmentDirection(Money()), "nada a pagar nem a compensar");
}

// Without a time record the figures are the salary's and there is no revision.
TEST(ThirteenthVariablePay, WithoutAveragesNothingChanges)
{
    const DecemberLaw law(2022);
    const ThirteenthAmounts a = CalculateThirteenth(Settled(12, "1212"), law.tables, law.rules);
    EXPECT_EQ(Text(a.gross), "1.212,00");
    EXPECT_EQ(Text(a.firstValue), "606,00");
    EXPECT_TRUE(a.variablePart.IsZero());
    EXPECT_FALSE(a.adjustment);
}

// The first instalment's months: January (or the admission's month) to the month before it.
TEST(ThirteenthVariablePay, FirstInstalmentMonths)
{
    struct Case {
        const char* what;
        DateTime first, admission;
        int firstMonth, count;  // count 0: none
    };
    for (const Case& c : std::vector<Case>{{"30 de novembro", D(30, 11, 2022), D(1, 3, 2015), 1, 10},
                                           {"com as férias em julho", D(4, 7, 2022), D(1, 3, 2015), 1, 6},
                                           {"admitida em março", D(30, 11, 2022), D(16, 3, 2022), 3, 8},
                                           {"em janeiro", D(20, 1, 2022), D(1, 3, 2015), 0, 0},
                                           {"paga no ano seguinte", D(5, 1, 2023), D(1, 3, 2015), 1, 12}}) {
        const auto months = FirstInstalmentMonths(2022, c.first, c.admission);
        if (c.count == 0) {
            EXPECT_FALSE(months) << c.what;
            continue;
        }
        ASSERT_TRUE(months) << c.what;
        EXPECT_EQ(months->first, 2022 * 12 + c.firstMonth - 1) << c.what;
        EXPECT_EQ(months->count, c.count) << c.what;
        EXPECT_EQ(months->divisor, c.count) << c.what;
    }
}

// The Memória shows the 1/11 average, the first instalment's and the revision with December.
TEST(ThirteenthVariablePay, TheMemoryShowsTheAveragesAndTheRevision)
{
    const DecemberLaw law(2022);
    ThirteenthMemoryData d;
    d.inputs = Settled(12, "1212");
    d.inputs.variableFirst = OvertimeAverage(2022, 1, 10, 600, 10, "1212");
    d.inputs.variableDecember = OvertimeAverage(2022, 1, 11, 600, 11, "1212");
    d.inputs.variableWithDecember = OvertimeAverage(2022, 1, 12, 600, 12, "1212", 21 * 60);
    d.amounts = CalculateThirteenth(d.inputs, law.tables, law.rules);
    d.receipt.year = 2022;
    d.receipt.firstValue = *d.amounts.firstValue;
    d.receipt.firstDate = d.inputs.firstDate;
    d.receipt.secondDate = d.inputs.secondDate;
    d.receipt.gross = *d.amounts.gross;
    d.receipt.inss = *d.amounts.inss;
    d.receipt.irrf = *d.amounts.irrf;
    d.receipt.net = *d.amounts.net;
    const std::string html = ThirteenthMemoryHtml(d);
    for (const char* expected :
         {"× 12 ÷ 12 = R$ 1.212,00, mais a média das verbas variáveis (1/11 da soma de janeiro a novembro) R$ 82,64 = R$ 1.294,64.",
          "Média das horas variáveis de janeiro a novembro (1/11)", "<td>11/2022</td><td align=\"right\">10:00</td>",
          "Média (÷ 11)</b></td><td align=\"right\">10,00 h</td>", "salário R$ 1.212,00 ÷ 220:00 horas = R$ 5,51",
          "Média das horas variáveis dos meses antes da primeira parcela", "a média entra com R$ 41,32",
          "Ajuste até 10 de janeiro de 2023", "13º revisto R$ 1.302,21", "<td>12/2022</td><td align=\"right\">21:00</td>",
          "Diferença do 13º: R$ 7,57", "a pagar ao empregado até 10 de janeiro"})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
}
