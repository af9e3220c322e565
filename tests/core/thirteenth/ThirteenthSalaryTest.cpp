#include <gtest/gtest.h>

#include "core/thirteenth/ThirteenthFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayStatements.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class ThirteenthSalaryTest : public ThirteenthFixture {};

}  // namespace

// 17 March leaves 15 days of March (it counts), 18 March 14 (it does not).
TEST_F(ThirteenthSalaryTest, AdmissionOn17MarchCountsMarchAnd18MarchDoesNot)
{
    const struct {
        int day;
        const char* gross;
    } cases[] = {{17, "1.000,00"}, {18, "900,00"}};
    for (const auto& c : cases) {
        Hire(D(21, 12, 2011), D(c.day, 3, 2011), M("1200"));
        ThirteenthSalary& t = Thirteenth();
        SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
        EXPECT_EQ(Amount(2011, "BRUTO"), c.gross) << c.day;  // 10 or 9 twelfths of 1 200
    }
}

// Maternity from May to August: 8 months paid, the INSS on 12.
TEST_F(ThirteenthSalaryTest, MaternityMayToAugustGives8And12)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1200"));
    Add(D(1, 5, 2011), kMaternityLeave, D(31, 8, 2011));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
    EXPECT_EQ(Amount(2011, "VALOR_PARC1"), "400,00");  // 1 200 × 8 ÷ 24
    EXPECT_EQ(Amount(2011, "BRUTO"), "800,00");
    EXPECT_EQ(Amount(2011, "INSS"), "108,00");          // 9 % of 1 200
    EXPECT_EQ(Amount(2011, "INSS_PAT"), "144,00");      // 12 % of 1 200
}

// A salary change counts at each instalment's date: the first at November's, the second at
// December's salary.
TEST_F(ThirteenthSalaryTest, EachInstalmentTakesTheSalaryInForce)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1000"));
    AddValueOccurrence(context->selection.CurrentEmployee, D(1, 12, 2011), kSalaryChange, M("1200"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
    EXPECT_EQ(Amount(2011, "VALOR_PARC1"), "500,00");
    EXPECT_EQ(Amount(2011, "BRUTO"), "1.200,00");
    EXPECT_EQ(Amount(2011, "VALOR_PARC2"), "700,00");
}

// The advance paid with a vacation: the record keeps it as the first instalment, without a date.
TEST_F(ThirteenthSalaryTest, TheAdvanceWithAVacationIsKeptWithoutADate)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1500"));
    advances[2011] = VacationAdvance{D(4, 7, 2011), M("1000")};
    ThirteenthSalary& t = Thirteenth();
    t.SelectYear(2011);
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    const ThirteenthView first = t.View();
    EXPECT_EQ(first.firstNote, " (paga junto com as férias) ");
    EXPECT_TRUE(first.vacationPanel);
    EXPECT_EQ(first.vacationStart, "04/07/2011");
    EXPECT_EQ(first.vacationAdvance, "1.000,00 ");
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::Second));  // no record, no first date: the vacation's advance
    ASSERT_TRUE(t.LeaveSecondDate("20/12/2011"));
    ASSERT_TRUE(t.Save());
    EXPECT_TRUE(Record(2011).IsNull("DATA_PARC1"));
    EXPECT_EQ(Amount(2011, "VALOR_PARC1"), "1.000,00");
    EXPECT_EQ(Amount(2011, "VALOR_PARC2"), "500,00");
    EXPECT_FALSE(t.View().firstReceiptEnabled);
    const std::vector<ThirteenthSummaryRow> rows = t.Summary();
    EXPECT_EQ(rows.back().firstDate, "04/07/2011");
    EXPECT_EQ(rows.back().firstValue, "1.000,00");
    EXPECT_EQ(rows.back().total, "1.500,00");
}

// The save refuses bad dates with the date's own message and then the field's.
TEST_F(ThirteenthSalaryTest, TheSaveRefusesBadDatesInOrder)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1500"));
    ThirteenthSalary& t = Thirteenth();
    t.SelectYear(2011);
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    ASSERT_TRUE(t.LeaveFirstDate("05/12/2011"));
    EXPECT_FALSE(t.Save());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Data inválida - Primeira parcela deve ser paga entre Fevereiro e Novembro",
                                    "Data Parcela 1 é inválida"}));
    EXPECT_TRUE(t.Editing());
    ASSERT_TRUE(t.LeaveFirstDate("30/11/2011"));
    ASSERT_TRUE(t.Save());
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::Second));
    for (const char* refused : {"21/12/2011", "30/11/2011"}) {
        messages.Clear();
        ASSERT_TRUE(t.LeaveSecondDate(refused));
        EXPECT_FALSE(t.Save());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                        "Data inválida - O pagamento da segunda parcela deve acontecer em dezembro, até o dia 20.",
                                        "Data Parcela 2 é inválida"}))
            << refused;
    }
    messages.Clear();
    EXPECT_FALSE(t.PickSecondDate(D(21, 12, 2011)));  // the calendar's date is checked at once
    EXPECT_EQ(messages.Texts().size(), 1u);
}

// The pages' rules: the second page needs a first instalment; a detail page with changes cannot
// be left; a year without record gets one only when something is saved.
TEST_F(ThirteenthSalaryTest, PagesRefuseWhatTheRulesRefuse)
{
    Hire(D(15, 8, 2011), D(1, 2, 2010), M("1500"));
    ThirteenthSalary& t = Thirteenth();
    EXPECT_EQ(t.Year(), 2011);
    EXPECT_FALSE(t.ShowPage(ThirteenthPage::Second));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Primeira parcela não foi registrada!"});
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    EXPECT_EQ(t.View().firstBand, "ANO 2011 - PARCELA 1");
    EXPECT_EQ(t.View().firstNote, " (Data limite: 30/11/2011) ");
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::Summary));  // nothing typed: nothing kept
    EXPECT_FALSE(context->DM.tblDECTERC.Locate("ID_DOM;ANO", {Value::Int(context->selection.CurrentEmployee),
                                                              Value::Int(2011)}));
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    ASSERT_TRUE(t.LeaveFirstDate("10/08/2011"));
    EXPECT_EQ(t.View().firstValue, "750,00");
    EXPECT_EQ(t.View().firstNote, "");
    messages.Clear();
    EXPECT_FALSE(t.ShowPage(ThirteenthPage::Summary));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Falta salvar"});
    ASSERT_TRUE(t.Save());
    EXPECT_TRUE(t.View().firstReceiptEnabled);
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::Second));
    EXPECT_EQ(t.View().secondNote, " (Data limite: 20/12/2011) ");
    EXPECT_FALSE(t.View().inssGuideEnabled);
}

// Closing with changes asks; "Cancelar" stays, "Não" drops them, "Sim" saves.
TEST_F(ThirteenthSalaryTest, ClosingWithChangesAsks)
{
    Hire(D(15, 8, 2011), D(1, 2, 2010), M("1500"));
    ThirteenthSalary& t = Thirteenth();
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    ASSERT_TRUE(t.LeaveFirstDate("10/08/2011"));
    messages.QueueAnswer(kAnswerCancel);
    EXPECT_FALSE(t.ConfirmClose());
    messages.QueueAnswer(kAnswerNo);
    EXPECT_TRUE(t.ConfirmClose());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kThirteenthUnsavedQuestion, kThirteenthUnsavedQuestion}));
    EXPECT_FALSE(t.Editing());
    EXPECT_EQ(context->DM.tblDECTERC.RecordCount(), 0);

    t.Activate();
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::First));
    ASSERT_TRUE(t.LeaveFirstDate("10/08/2011"));
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(t.ConfirmClose());
    EXPECT_EQ(Amount(2011, "VALOR_PARC1"), "750,00");
}

// "Não descontar INSS do empregado": the net keeps the INSS; the guide still has it.
TEST_F(ThirteenthSalaryTest, WithoutINSSIsStoredAndRecalculated)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("3000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
    EXPECT_EQ(Amount(2011, "LIQUIDO"), "1.063,08");
    t.SetWithoutINSS(true);
    ASSERT_TRUE(t.Save());
    EXPECT_EQ(Record(2011).AsText("SEM_INSS2"), "S");
    EXPECT_EQ(Amount(2011, "LIQUIDO"), "1.393,08");
    EXPECT_EQ(Amount(2011, "INSS"), "330,00");
    EXPECT_EQ(Amount(2011, "INSS_PAT"), "360,00");
    EXPECT_TRUE(t.View().inssGuideEnabled);
    EXPECT_TRUE(t.View().irrfGuideEnabled);
    EXPECT_EQ(t.View().inssGuideCaption, "INSS (GPS)");
}

// The summary has a row per year from the admission's to today's; an old admission starts at 2000.
TEST_F(ThirteenthSalaryTest, TheSummaryRunsFromTheAdmissionYear)
{
    Hire(D(21, 12, 2011), D(1, 2, 2009), M("3000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2011, "30/11/2011", "20/12/2011");
    const std::vector<ThirteenthSummaryRow> rows = t.Summary();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, 2009);
    EXPECT_EQ(rows[0].total, "");
    EXPECT_EQ(rows[2].firstDate, "30/11/2011");
    EXPECT_EQ(rows[2].firstValue, "1.500,00");
    EXPECT_EQ(rows[2].secondDate, "20/12/2011");
    EXPECT_EQ(rows[2].secondValue, "1.500,00");
    EXPECT_EQ(rows[2].total, "3.000,00");

    Hire(D(21, 12, 2011), D(1, 2, 1940), M("3000"));
    EXPECT_EQ(Thirteenth().Summary().front().year, 2000);
}

// December's pay meets the records saved by the thirteenth: the FGTS of each instalment in the
// month it is paid; under the single guide the thirteenth's IRRF in December's DAE, its INSS not.
TEST_F(ThirteenthSalaryTest, TheMonthlyPayReadsTheSavedInstalments)
{
    Hire(D(21, 12, 2025), D(1, 2, 2020), M("8000"));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2025, "14/11/2025", "19/12/2025");
    EXPECT_EQ(Amount(2025, "VALOR_PARC1"), "4.000,00");
    // INSS 113,85 + 114,83 + 167,63 + 533,28 = 929,59; (8 000 − 929,59) × 27,5 % − 908,73
    EXPECT_EQ(Amount(2025, "INSS"), "929,59");
    EXPECT_EQ(Amount(2025, "IRRF"), "1.035,63");
    EXPECT_EQ(t.View().inssGuideCaption, "INSS (DAE 13º)");

    MonthlyPay& november = Pay(2025, 11);
    november.Build();
    EXPECT_EQ(november.Taxes().thirteenthFirst, M("4000"));
    EXPECT_EQ(november.Taxes().fgtsDeposit, M("960"));     // 8 % of 8 000 + 4 000
    EXPECT_EQ(november.Taxes().fgtsIndemnity, M("384"));   // 3,2 %
    EXPECT_TRUE(november.Taxes().thirteenthIRRF.IsZero());

    MonthlyPay& december = Pay(2025, 12);
    december.Build();
    EXPECT_EQ(december.Taxes().thirteenthFirst, M("0"));
    EXPECT_EQ(december.Taxes().thirteenthSecond, M("4000"));
    EXPECT_EQ(december.Taxes().fgtsDeposit, M("960"));
    EXPECT_EQ(december.Taxes().thirteenthIRRF, M("1035,63"));
    const std::vector<GuidePart> parts = DaeParts(december.Taxes());
    EXPECT_EQ(parts.back().name, "IRRF sobre o 13º salário");
    EXPECT_EQ(parts.back().value, M("1035,63"));
    EXPECT_EQ(DaeTotal(december.Taxes()) - december.Taxes().irpf - december.Taxes().employeeINSS
                  - december.Taxes().EmployerShare() - december.Taxes().fgtsDeposit - december.Taxes().fgtsIndemnity,
              M("1035,63"));
}

// The vacation's own query finds the advance of a saved vacation; the pay of the vacation's month
// deposits the FGTS of the advance, December only that of the second instalment.
TEST_F(ThirteenthSalaryTest, TheAdvanceOfASavedVacationThroughToThePay)
{
    Hire(D(21, 12, 2011), D(1, 2, 2010), M("1500"));
    Vacation vacation;
    vacation.start = D(4, 7, 2011);
    vacation.salario = M("1500");
    vacation.ferias = M("1500");
    vacation.umTerco = M("500");
    vacation.baseInss = M("2000");
    vacation.comAd13 = "S";
    vacation.adiant13 = M("1000");
    AddVacation(vacation);
    ASSERT_TRUE(context->DM.SaveTable(context->DM.tblFERIAS));
    thirteenth = std::make_unique<ThirteenthSalary>(*context, VacationAdvanceOfYear(*context));
    ThirteenthSalary& t = *thirteenth;
    t.Activate();
    ASSERT_TRUE(t.AdvanceWithVacation().has_value());
    EXPECT_EQ(t.AdvanceWithVacation()->amount, M("1000"));
    ASSERT_TRUE(t.ShowPage(ThirteenthPage::Second));
    ASSERT_TRUE(t.LeaveSecondDate("20/12/2011"));
    ASSERT_TRUE(t.Save());
    EXPECT_TRUE(Record(2011).IsNull("DATA_PARC1"));
    EXPECT_EQ(Amount(2011, "VALOR_PARC1"), "1.000,00");
    EXPECT_EQ(Amount(2011, "VALOR_PARC2"), "500,00");

    MonthlyPay& july = Pay(2011, 7);
    july.Build();
    EXPECT_EQ(july.Taxes().thirteenthFirst, M("1000"));
    MonthlyPay& december = Pay(2011, 12);
    december.Build();
    EXPECT_EQ(december.Taxes().thirteenthFirst, M("0"));
    EXPECT_EQ(december.Taxes().thirteenthSecond, M("500"));
}
