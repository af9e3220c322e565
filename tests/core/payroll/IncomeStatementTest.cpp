#include "core/payroll/PayrollFixture.h"
#include "documents/DocumentLines.h"
#include "payroll/IncomeStatement.h"
#include "payroll/PaySheetStore.h"
#include "registration/ChildrenRecord.h"
#include "termination/TerminationIncome.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class IncomeStatementTest : public PayrollFixture {};

}  // namespace

TEST_F(IncomeStatementTest, TheTotalsAreTheSumsOfTheStoredMonthsVacationsAndThirteenth)
{
    clock.Set(D(15, 5, 2026));
    const int id = Employee(D(1, 2, 2024), M("1500"));
    ASSERT_TRUE(SaveChildren(context->DM, id, {{"ANA", "10/03/2020", "01/04/2020"}}, clock.Now()));
    Add(D(10, 2, 2026), 60);  // one absence in February
    Money income, inss, irrf, family;
    for (int month = 1; month <= 3; ++month) {
        MonthlyPay& p = Pay(2026, month);
        p.Build();
        const PayLines& lines = p.Lines();
        income += lines[kLinePSAL].value + lines[kLinePDFR].value + lines[kLinePATM].value - lines[kLineDFLT].value;
        inss += lines[kLineDPRV].value;
        irrf += lines[kLineDIRP].value;
        family += p.Taxes().familyAllowance.total;
    }
    EXPECT_EQ(family, M("202,62"));  // 3 × 67,54
    AddVacation({D(4, 5, 2026), 20, M("1500"), M("1000"), M("333,33"), Money(), M("500"), Money(),
                 M("1333,33"), Money(), Money()});  // 20 days and 10 sold
    Cursor& vacation = context->DM.tblFERIAS;
    ASSERT_TRUE(vacation.Edit());
    ASSERT_TRUE(vacation.SetMoney("INSS", M("120")));
    ASSERT_TRUE(vacation.SetMoney("IRPF", M("0")));
    ASSERT_TRUE(vacation.Post());
    AddThirteenth(2026, D(20, 11, 2026), M("750"), M("630"));
    Cursor& thirteenth = context->DM.tblDECTERC;
    ASSERT_TRUE(thirteenth.Edit());
    ASSERT_TRUE(thirteenth.SetMoney("BRUTO", M("1500")));
    ASSERT_TRUE(thirteenth.SetMoney("INSS", M("120")));
    ASSERT_TRUE(thirteenth.SetMoney("IRRF", M("0")));
    ASSERT_TRUE(thirteenth.Post());
    AddThirteenth(2025, D(20, 11, 2025), M("700"), M("600"));  // another year: left out

    const IncomeStatement s = BuildIncomeStatement(context->DM, id, 2026, clock.Today());

    EXPECT_EQ(s.monthlyIncome, income);
    EXPECT_EQ(s.monthlyIncome, M("4446,43"));  // 1 500,00 × 3 less one day of February (1 500,00 ÷ 28)
    EXPECT_EQ(s.vacationIncome, M("1333,33"));
    EXPECT_EQ(s.TaxableIncome(), income + M("1333,33"));
    EXPECT_EQ(s.officialPension, inss + M("120"));
    EXPECT_EQ(s.irrfWithheld, irrf);
    EXPECT_EQ(s.familyAllowance, family);
    EXPECT_EQ(s.abonoPecuniario, M("500"));
    EXPECT_EQ(s.ExemptIncome(), family + M("500"));
    EXPECT_EQ(s.thirteenth, M("1500"));
    EXPECT_EQ(s.thirteenthINSS, M("120"));
    EXPECT_EQ(s.monthsWithoutSheet, (std::vector<int>{4, 5}));
    EXPECT_EQ(MissingSheetsWarning(s), "Atenção: não há contracheque salvo para 04/2026 e 05/2026; os valores "
                                       "desses meses não entram no comprovante.");

    DocumentLines lines = {"{Ano}|{AnoExercicio}|{Rend}|{Prev}|{IRRF}|{SalFam}|{Abono}|{Isentos}|{Decimo}",
                           "{Meses}", "{Aviso}"};
    FillIncomeStatement(lines, s, clock.Today());
    EXPECT_EQ(lines[0], "2026|2027|5.779,76|" + FormatMoneyN(inss + M("120")) + "|0,00|202,62|500,00|702,62|1.500,00");
    const std::string months = JoinLines(lines);
    EXPECT_NE(months.find("<tr><td>02/2026</td><td align=\"right\">1.446,43</td>"), std::string::npos) << months;
    EXPECT_NE(months.find("<tr><td>04/2026</td><td colspan=\"4\" align=\"center\"><i>sem contracheque salvo</i>"),
              std::string::npos);
    EXPECT_EQ(months.find("06/2026"), std::string::npos);  // after today: not a missing month
}

TEST_F(IncomeStatementTest, MonthsBeforeTheAdmissionAndAfterTheTerminationAreNotMissing)
{
    clock.Set(D(15, 12, 2025));
    const int id = Employee(D(10, 3, 2025), M("1500"));
    AddTermination(D(20, 6, 2025), "11");
    const IncomeStatement s = BuildIncomeStatement(context->DM, id, 2025, clock.Today());
    EXPECT_EQ(s.monthsWithoutSheet, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(s.TaxableIncome(), Money());
}

// A contract that ended in the year: the termination's month is covered by it (the balance is
// taxable, the proportional vacation and its third exempt) and its thirteenth is the year's.
TEST_F(IncomeStatementTest, TheTerminationOfTheYearJoinsTheStatement)
{
    clock.Set(D(15, 12, 2025));
    Employee(D(10, 3, 2025), M("1500"));
    Money income, inss;
    for (int month = 3; month <= 5; ++month) {
        MonthlyPay& p = Pay(2025, month);
        p.Build();
        income += p.Lines()[kLinePSAL].value;
        inss += p.Lines()[kLineDPRV].value;
    }
    AddTermination(D(20, 6, 2025), "30");

    const IncomeStatement s = CurrentEmployeeIncomeStatement(*context, 2025);
    EXPECT_TRUE(s.monthsWithoutSheet.empty());
    EXPECT_EQ(s.monthlyIncome, income + M("1000"));      // 20 days of June
    EXPECT_EQ(s.officialPension, inss + M("80"));        // the fixture's flat 8 % of 1 000,00
    EXPECT_EQ(s.indemnities, M("500"));                  // 3/12 of vacation, 375,00, and its third
    EXPECT_EQ(s.thirteenth, M("500"));                   // 4/12
    EXPECT_EQ(s.thirteenthINSS, M("40"));
    DocumentLines lines = {"{Meses}|{Indenizacoes}"};
    FillIncomeStatement(lines, s, clock.Today());
    EXPECT_NE(JoinLines(lines).find("<tr><td>06/2025 (rescisão)</td><td align=\"right\">1.000,00</td>"),
              std::string::npos) << JoinLines(lines);
    EXPECT_NE(JoinLines(lines).find("|500,00"), std::string::npos);

    // Another year's statement does not take it.
    EXPECT_EQ(CurrentEmployeeIncomeStatement(*context, 2024).indemnities, Money());
}
