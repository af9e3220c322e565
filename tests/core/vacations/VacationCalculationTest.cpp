#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/TaxTablesLoader.h"
#include "core/payroll/PayrollFixture.h"
#include "support/MoneyText.h"
#include "vacations/VacationCalculation.h"

namespace kelvora::test {
namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

// The illustrative tables of the pay tests (INSS 8/9/11 % flat up to 3000,00; IRPF free up to
// 2500,00, then 15 % less 375,00), or the installed tables and law of a month.
VacationInputs Inputs(DateTime start, DateTime concessionEnd, const char* salary, bool installed = false)
{
    VacationInputs in;
    in.start = start;
    in.concessionEnd = concessionEnd;
    in.salary = M(salary);
    ScriptedMessages messages;
    const DateTime month = EncodeDate(YearOf(start), MonthOf(start), 1);
    if (installed) {
        LoadTaxTables(CompetenceKey(month), kConf, in.tables, messages);
        std::vector<TaxTableProblem> problems;
        in.rules = Legislation::Load(kConf, problems).ForMonth(YearOf(start), MonthOf(start), ConfiguredRates());
        in.abonoIncomeTaxed = in.rules.abonoIncomeTaxed;
    } else {
        LoadTaxTablesFromTexts(CompetenceKey(month), kIRPF, kFlatINSS, in.tables, messages);
    }
    return in;
}

TEST(CalculateVacationAmounts, NineHundredWithoutAbonoNorDoubleDays)
{
    const VacationAmounts a = CalculateVacationAmounts(Inputs(D(1, 6, 2011), D(14, 3, 2012), "900"));
    EXPECT_EQ(a.dias, 30);
    EXPECT_EQ(a.ferias, M("900"));
    EXPECT_EQ(a.umTerco, M("300"));
    EXPECT_EQ(a.baseInss, M("1200"));
    EXPECT_EQ(a.baseIrpf, M("1200"));
    EXPECT_EQ(a.dobro, Money());
    EXPECT_EQ(a.inss, M("108"));  // 9 % of 1200,00
    EXPECT_EQ(a.irpf, Money());
    EXPECT_EQ(a.descontos, M("108"));
    EXPECT_EQ(a.liquido, M("1092"));
    EXPECT_EQ(DoublePayMessage(a.doubleDays), "");
}

TEST(CalculateVacationAmounts, TwentyFourDaysBeforeTheConcessionEnd)
{
    // 14/03/2012 − 24 days: the last 5 of the 30 days fall after the concession end.
    const DateTime start = D(19, 2, 2012);
    const VacationAmounts plain = CalculateVacationAmounts(Inputs(start, D(14, 3, 2012), "900"));
    EXPECT_EQ(plain.singleDays, 25);
    EXPECT_EQ(plain.doubleDays, 5);
    EXPECT_EQ(plain.dobro, M("150"));               // 5 × 900/30
    EXPECT_EQ(plain.ferias, M("1050"));             // 25 × 30 + 2 × 150
    EXPECT_EQ(plain.umTerco, M("350"));
    EXPECT_EQ(plain.baseInss, M("1200"));           // (750 + 150) × 4/3: the second half is outside
    EXPECT_EQ(DoublePayMessage(plain.doubleDays), "5 dias pagos em dobro");

    VacationInputs withAbono = Inputs(start, D(14, 3, 2012), "900");
    withAbono.abono = true;
    const VacationAmounts sold = CalculateVacationAmounts(withAbono);
    EXPECT_EQ(sold.dias, 20);
    EXPECT_EQ(sold.doubleDays, 0);                  // the late days fall on the sold days
    EXPECT_EQ(sold.soldDoubleDays, 5);
    EXPECT_EQ(sold.soldSingleDays, 5);
    EXPECT_EQ(sold.ferias, M("600"));
    EXPECT_EQ(sold.dobro, Money());
    EXPECT_EQ(sold.abono, M("600"));                // (2 × 150 + 150) × 4/3
    EXPECT_EQ(sold.baseInss, M("800"));
    EXPECT_EQ(DoublePayMessage(sold.doubleDays), "");
}

TEST(CalculateVacationAmounts, DayCountsAroundTheConcessionEnd)
{
    struct Case { int late; bool abono; int s, d, as, ad; };
    const DateTime end = D(14, 3, 2012);
    const Case cases[] = {
        {0, false, 30, 0, 0, 0},  {1, false, 29, 1, 0, 0},   {30, false, 0, 30, 0, 0},
        {0, true, 20, 0, 10, 0},  {10, true, 20, 0, 0, 10},  {11, true, 19, 1, 0, 10},
        {30, true, 0, 20, 0, 10},
    };
    for (const Case& c : cases) {
        const VacationDayCounts got = VacationDays(end - 29 + c.late, end, c.abono);
        EXPECT_EQ(got.singleDays, c.s) << c.late << c.abono;
        EXPECT_EQ(got.doubleDays, c.d) << c.late << c.abono;
        EXPECT_EQ(got.soldSingleDays, c.as) << c.late << c.abono;
        EXPECT_EQ(got.soldDoubleDays, c.ad) << c.late << c.abono;
    }
    EXPECT_EQ(DoublePayMessage(1), "Um dia pago em dobro");
}

TEST(CalculateVacationAmounts, AdvanceAndTheEmployerBearingTheINSS)
{
    VacationInputs in = Inputs(D(1, 6, 2011), D(14, 3, 2012), "900");
    in.advance13 = true;
    in.thirteenthMonths = 6;
    in.semInss = true;
    const VacationAmounts a = CalculateVacationAmounts(in);
    EXPECT_EQ(a.adiant13, M("225"));                // 900 × 6 ÷ 24
    EXPECT_EQ(a.inss, M("108"));                    // kept in the record...
    EXPECT_EQ(a.liquido, M("1425"));                // ...and given back: 225 + 900 + 300
}

// The abono and its third have been outside the income tax since May 2009.
TEST(CalculateVacationAmounts, AbonoLeavesTheIncomeTaxBaseFromMay2009)
{
    VacationInputs in = Inputs(D(1, 3, 2011), D(14, 3, 2012), "2000", true);
    in.abono = true;
    const VacationAmounts a = CalculateVacationAmounts(in);
    EXPECT_EQ(a.ferias, M("1333,33"));
    EXPECT_EQ(a.umTerco, M("444,44"));
    EXPECT_EQ(a.abono, M("888,89"));
    EXPECT_EQ(a.baseInss, M("1777,77"));
    // 20 days of March join its 11 salary days (2000 × 11 ÷ 31 = 709,68): 11 % × 2487,45 − 8 % × 709,68.
    EXPECT_EQ(a.inss, M("216,85"));
    EXPECT_EQ(a.baseIrpf, M("1777,77"));            // was 2666,66 with the abono
    EXPECT_EQ(a.incomeTax.base, M("1560,92"));
    EXPECT_EQ(a.irpf, M("4,64"));                   // 7,5 % − 112,43 (2010 table in force)
    EXPECT_EQ(a.liquido, M("2445,17"));             // 1333,33 + 444,44 + 888,89 − 216,85 − 4,64

    VacationInputs before = Inputs(D(1, 4, 2009), D(14, 3, 2010), "2000", true);
    before.abono = true;
    EXPECT_EQ(CalculateVacationAmounts(before).baseIrpf, M("2666,66"));
}

// In 2011 too the vacation joins the month of its days (RPS art. 214 §14): 30 days from 01/03
// leave one day of March's salary outside, and the flat table applies once to the month's total.
TEST(CalculateVacationAmounts, ThirtyDays2011JoinTheMonthsSalary)
{
    const VacationAmounts a = CalculateVacationAmounts(Inputs(D(1, 3, 2011), D(14, 3, 2012), "2000", true));
    EXPECT_EQ(a.ferias, M("2000"));
    EXPECT_EQ(a.umTerco, M("666,67"));
    EXPECT_EQ(a.baseInss, M("2666,67"));
    ASSERT_EQ(a.inssByMonth.size(), 1u);
    EXPECT_EQ(a.inssByMonth[0].salaryPart, M("64,52"));  // 2000 ÷ 31
    EXPECT_EQ(a.inssByMonth[0].onTotal, M("300,43"));    // 11 % × 2731,19
    EXPECT_EQ(a.inssByMonth[0].onSalary, M("5,16"));     // 8 % × 64,52
    EXPECT_EQ(a.inss, M("295,27"));                      // not 293,33, the vacation base alone
    EXPECT_EQ(a.baseIrpf, M("2666,67"));
    EXPECT_EQ(a.irpf, M("74,77"));                       // 15 % × 2371,40 − 280,94
}

// From 2026 the vacation's IRRF follows the monthly rule in force, with the reduction of
// Lei 15.270/2025 on its taxable income.
TEST(CalculateVacationAmounts, The2026ReductionAsInTheMonthlyRule)
{
    VacationInputs in = Inputs(D(2, 3, 2026), D(28, 2, 2027), "4000", true);
    const VacationAmounts a = CalculateVacationAmounts(in);
    EXPECT_EQ(a.baseIrpf, M("5333,33"));
    EXPECT_FALSE(a.incomeTax.reduction.IsZero());
    EXPECT_EQ(a.irpf, a.incomeTax.tableTax - a.incomeTax.reduction);
    EXPECT_LT(a.irpf, a.incomeTax.tableTax);
}

// A split's part and a part-time period: the days of rest and the sold days are the record's,
// not 30 and 10.
TEST(CalculateVacationAmounts, APartOfASplitAndAPartTimePeriod)
{
    VacationInputs part = Inputs(D(1, 6, 2016), D(14, 3, 2017), "900");
    part.restDays = 14;
    const VacationAmounts a = CalculateVacationAmounts(part);
    EXPECT_EQ(a.dias, 14);
    EXPECT_EQ(a.ferias, M("420"));  // 900 × 14 ÷ 30
    EXPECT_EQ(a.umTerco, M("140"));

    VacationInputs partTime = Inputs(D(1, 6, 2016), D(14, 3, 2017), "900");
    partTime.dueDays = 18;  // 22 to 25 hours a week
    partTime.abono = true;
    const VacationAmounts b = CalculateVacationAmounts(partTime);
    EXPECT_EQ(b.dias, 12);
    EXPECT_EQ(b.soldDays, 6);
    EXPECT_EQ(b.ferias, M("360"));  // 900 × 12 ÷ 30
    EXPECT_EQ(b.abono, M("240"));   // 900 × 6 ÷ 30, with its third
}

}  // namespace
}  // namespace kelvora::test
