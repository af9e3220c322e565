#include "core/payroll/PayrollFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayFieldChecks.h"
#include "common/DocumentTexts.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class MonthlyPayTest : public PayrollFixture {};

}  // namespace

TEST_F(MonthlyPayTest, TheWorkedMonthToTheCent)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    EXPECT_FALSE(p.SheetStored());
    EXPECT_EQ(p.View().buildCaption, "Elaborar");

    p.Build();

    ASSERT_TRUE(p.SheetStored());
    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(t.inssBase, M("1500"));
    EXPECT_EQ(t.inssRate, Rate::Percent(9));
    EXPECT_EQ(t.employeeINSS, M("135"));
    EXPECT_EQ(t.employerINSS, M("180"));
    EXPECT_EQ(t.totalINSS, M("315"));
    EXPECT_EQ(t.irpfBase, M("1365"));
    EXPECT_EQ(t.irpf, M("0"));
    EXPECT_EQ(t.fgtsBase, M("1500"));
    EXPECT_EQ(t.fgtsDeposit, M("120"));
    const PaySheetView view = p.View();
    EXPECT_EQ(view.buildCaption, "Refazer");
    EXPECT_EQ(view.somaCre, "1.500,00");
    EXPECT_EQ(view.somaDeb, "135,00");
    EXPECT_EQ(view.total, "1.365,00");
    EXPECT_EQ(view.lines[kLinePSAL].legend, "Salário base");
    EXPECT_EQ(view.lines[kLineDPRV].value, "135,00");
    EXPECT_EQ(view.lines[kLineDIRP].value, "");
    EXPECT_FALSE(view.lines[kLineDIRP].valueEnabled);
    EXPECT_FALSE(view.irpfEnabled);
    EXPECT_EQ(view.taxes.domINSSAliq, "9,00%");
    EXPECT_EQ(view.taxes.empINSSAliq, "12,00%");
    EXPECT_EQ(view.taxes.totINSS, "315,00");
    EXPECT_EQ(view.taxes.irpf, "");
    EXPECT_EQ(view.monthPanel, " MARÇO/2011");
    EXPECT_EQ(view.salaryLabel, "Salário Base: 1.500,00");
    EXPECT_FALSE(view.occurrencesMarked);

    // Exactly the rows of the sheet: the marker, the salary with the FGTS base, the INSS with
    // the month's total INSS; no IRRF row below one cent, no occurrence marker.
    EXPECT_EQ(StoredRows("2011-03"),
              (std::vector<std::string>{"-SB- 1.500,00 0 0,00 -|",
                                        "PSAL 1.500,00 0 0,00 1.500,00|Salário base",
                                        "DPRV 135,00 0 1.500,00 315,00|INSS"}));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
}

TEST_F(MonthlyPayTest, AdmissionOnTheTenthOfAThirtyDayMonthPaysTwentyOneDays)
{
    Employee(D(10, 4, 2011), M("1500"));
    MonthlyPay& p = Pay(2011, 4);
    p.Build();
    EXPECT_EQ(p.Lines()[kLinePSAL].value, M("1050"));  // 1500 × 21 ÷ 30
    EXPECT_EQ(p.Lines()[kLinePSAL].param1, 21);
    EXPECT_EQ(p.View().lines[kLinePSAL].legend, "Salário base  (21 dias)");
    EXPECT_EQ(StoredRows("2011-04")[1], "PSAL 1.050,00 21 0,00 1.050,00|Salário base  (21 dias)");
}

TEST_F(MonthlyPayTest, OneAbsenceIsChargedAndLowersEveryBase)
{
    Employee(D(1, 2, 2010), M("1500"));
    Add(D(15, 3, 2011), kUnjustifiedAbsence, D(15, 3, 2011));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(p.Lines()[kLinePSAL].value, M("1500"));  // the absent day counts as a paid day
    EXPECT_EQ(p.Lines()[kLinePSAL].param1, 0);
    EXPECT_EQ(p.Lines()[kLineDFLT].value, M("48,39"));  // 1500 ÷ 31
    EXPECT_EQ(p.View().lines[kLineDFLT].legend, "Faltas  (um dia)");
    EXPECT_EQ(p.Taxes().inssBase, M("1451,61"));
    EXPECT_EQ(p.Taxes().employeeINSS, M("130,64"));
    EXPECT_EQ(p.Taxes().fgtsDeposit, M("116,13"));
    EXPECT_EQ(p.Taxes().irpfBase, M("1320,97"));
    EXPECT_TRUE(p.View().occurrencesMarked);
    const std::vector<std::string> rows = StoredRows("2011-03");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], "OX 1,00 0 0,00 -|");
    EXPECT_EQ(rows[4], "DFLT 48,39 1 0,00 -|Faltas  (um dia)");
}

TEST_F(MonthlyPayTest, AFreeCreditLineChangesTheNetPayButNoBase)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    p.TypeLegend(kLinePEX1, "Horas extras & feriados");
    p.TypeValue(kLinePEX1, "200");
    EXPECT_TRUE(p.UnsavedChanges());
    EXPECT_TRUE(p.LeaveValueField(kLinePEX1));
    EXPECT_EQ(p.View().lines[kLinePEX1].value, "200,00");
    EXPECT_EQ(p.Taxes().inssBase, M("1500"));
    EXPECT_EQ(p.Taxes().employeeINSS, M("135"));
    EXPECT_EQ(p.Taxes().irpfBase, M("1365"));
    EXPECT_EQ(p.Taxes().fgtsDeposit, M("120"));
    EXPECT_EQ(p.View().total, "1.565,00");
    EXPECT_EQ(p.Save().status, PaySaveStatus::Saved);
    EXPECT_FALSE(p.UnsavedChanges());
    EXPECT_EQ(StoredRows("2011-03")[2], "PEX1 200,00 0 0,00 -|Horas extras & feriados");

    // Read back, the typed legend comes with it.
    MonthlyPay& again = Pay(2011, 3);
    EXPECT_EQ(again.View().lines[kLinePEX1].legend, "Horas extras & feriados");
    EXPECT_EQ(again.View().total, "1.565,00");
}

TEST_F(MonthlyPayTest, AboveTheCeilingTheINSSStopsThereAndTheIRPFTakesTheWholePay)
{
    Employee(D(1, 2, 2010), M("3500"));
    SetDependants(0);
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(t.inssBase, M("3000"));
    EXPECT_EQ(t.employeeINSS, M("330"));
    EXPECT_EQ(t.employerINSS, M("360"));
    EXPECT_EQ(t.irpfBase, M("3170"));       // uncapped pay less the employee INSS
    EXPECT_EQ(t.irpf, M("100,50"));         // 15 % of 3170 less 375
    EXPECT_EQ(t.fgtsDeposit, M("280"));     // FGTS has no ceiling
    EXPECT_TRUE(p.View().irpfEnabled);
    EXPECT_EQ(p.View().taxes.irpfAliq, "15,00");
    EXPECT_EQ(p.View().taxes.irpfDed, "375,00");
    EXPECT_EQ(StoredRows("2011-03")[3], "DIRP 100,50 0 3.170,00 -|IRRF");
}

TEST_F(MonthlyPayTest, DependantsLowerTheIRPFBase)
{
    Employee(D(1, 2, 2010), M("3500"));
    SetDependants(2);
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(p.Taxes().irpfBase, M("2970"));  // 3170 less 2 × 100
    EXPECT_EQ(p.Taxes().irpf, M("70,50"));
}

TEST_F(MonthlyPayTest, MaternityPayEntersTheEmployerINSSAndTheFGTSButNotThePay)
{
    Employee(D(1, 2, 2010), M("1500"));
    Add(D(21, 3, 2011), kMaternityLeave, D(17, 7, 2011));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(p.Lines()[kLinePSAL].value, M("967,74"));  // 20 of 31 days
    EXPECT_EQ(p.Lines()[kLinePSAL].param1, 20);
    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(t.maternityPay, M("532,26"));  // 11 of 31 days
    EXPECT_EQ(t.inssBase, M("967,74"));
    EXPECT_EQ(t.inssRate, Rate::Percent(9));             // the bracket of 967,74 + 532,26
    EXPECT_EQ(t.employeeINSS, M("87,10"));
    EXPECT_EQ(t.employerINSSBase, M("1500"));
    EXPECT_EQ(t.employerINSS, M("180"));
    EXPECT_EQ(t.fgtsBase, M("1500"));
    EXPECT_EQ(t.fgtsDeposit, M("120"));
    EXPECT_EQ(MoneyText(FgtsBreakdownOf(t).salarioMaternidade), "532,26");
}

TEST_F(MonthlyPayTest, AProgressiveTableGivesTheContributionOnTheBaseOrItsShare)
{
    WriteTaxTables(kProgressiveINSS);
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& whole = Pay(2011, 2);
    whole.Build();
    EXPECT_EQ(whole.Taxes().employeeINSS, M("125"));  // 8 % of 1000 + 9 % of 500
    EXPECT_EQ(whole.Taxes().inssRate, R(0.0833));        // shown as the effective rate
    EXPECT_EQ(whole.Taxes().totalINSS, M("305"));

    // With maternity pay the contribution on 1500 is shared: 125 × 967,74 ÷ 1500 = 80,645,
    // half a cent going to the even cent.
    Add(D(21, 3, 2011), kMaternityLeave, D(17, 7, 2011));
    MonthlyPay& shared = Pay(2011, 3);
    shared.Build();
    EXPECT_EQ(shared.Taxes().employeeINSS, M("80,64"));

    // The vacation's 21 days of April (base 1 400,00) join the 450,00 of salary: the progressive
    // table once on 1 850,00 (80 + 76,50) less the 36,00 of the salary alone.
    AddVacation({.start = D(10, 4, 2011), .days = 30, .salario = M("1500"), .ferias = M("1500"),
                 .umTerco = M("500"), .baseInss = M("2000")});
    MonthlyPay& vacation = Pay(2011, 4);
    vacation.Build();
    EXPECT_EQ(vacation.Taxes().vacationINSS, M("120,50"));
    EXPECT_EQ(vacation.Taxes().vacationEmployerINSS, M("168"));  // 12 % × 1 850,00 − 12 % × 450,00
}

TEST_F(MonthlyPayTest, WithoutTheINSSDeductionTheLineGoesButTheTotalStays)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    p.ToggleINSSDeduction();
    EXPECT_TRUE(p.UnsavedChanges());
    EXPECT_FALSE(p.View().deductINSS);
    EXPECT_EQ(p.Lines()[kLineDPRV].value, M("0"));
    EXPECT_EQ(p.Taxes().totalINSS, M("315"));
    EXPECT_EQ(p.Taxes().irpfBase, M("1365"));
    EXPECT_EQ(p.View().total, "1.500,00");
    ASSERT_EQ(p.Save().status, PaySaveStatus::Saved);
    const std::vector<std::string> rows = StoredRows("2011-03");
    // The month's total INSS stays stored on "DPRV", with the box's state.
    EXPECT_EQ(rows, (std::vector<std::string>{"-SB- 1.500,00 0 0,00 -|",
                                              "PSAL 1.500,00 0 0,00 1.500,00|Salário base",
                                              "DPRV 0,00 0 1.500,00 315,00|INSS"}));

    MonthlyPay& again = Pay(2011, 3);
    EXPECT_FALSE(again.DeductINSS());
    EXPECT_EQ(again.Taxes().totalINSS, M("315"));  // the GPS still pays the employee's part
}

TEST_F(MonthlyPayTest, TheVoucherIsLimitedToSixPercentOfTheSalaryToTheCent)
{
    Employee(D(1, 2, 2010), M("1234,56"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(VoucherLimit(p.Month().salary), M("74,07"));  // 74,0736
    p.TypeValue(kLineDVTR, "74,07");
    EXPECT_TRUE(p.LeaveValueField(kLineDVTR));
    EXPECT_EQ(p.Lines()[kLineDVTR].value, M("74,07"));
    EXPECT_TRUE(p.View().lines[kLineDVTR].legendEnabled);

    p.TypeValue(kLineDVTR, "74,08");
    EXPECT_FALSE(p.LeaveValueField(kLineDVTR));
    EXPECT_EQ(messages.Texts().back(),
              "Valor do desconto de vale-transportes inválido.\nO valor está limitado a 6% do "
              "salário base. No caso o valor máximo é igual a 74,07");
    EXPECT_EQ(p.View().lines[kLineDVTR].value, "74,07");  // the line's value is put back
    EXPECT_EQ(p.Lines()[kLineDVTR].value, M("74,07"));
    EXPECT_EQ(VoucherNote(p.Month().salary)[2], "Neste mês o máximo é: 6% * 1.234,56 = 74,07");
}

TEST_F(MonthlyPayTest, AVacationBeginningInTheMonthWithTheThirteenthAdvance)
{
    Employee(D(1, 2, 2010), M("1500"));
    SetFgtsOption("S", D(1, 2, 2010));
    Add(D(10, 3, 2011), kVacation, D(8, 4, 2011));
    AddVacation({.start = D(10, 3, 2011), .days = 30, .salario = M("1500"), .ferias = M("1500"),
                 .umTerco = M("500"), .dobro = M("150"), .adiant13 = M("750"),
                 .baseInss = M("2000"), .comAd13 = "S"});
    AddThirteenth(2011, D(10, 3, 2011), M("750"), std::nullopt);  // the same advance, recorded
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(p.Lines()[kLinePSAL].value, M("435,48"));  // 9 of 31 days worked
    EXPECT_EQ(p.Lines()[kLinePDFR].value, M("0"));
    const PayTaxes& t = p.Taxes();
    EXPECT_TRUE(t.vacationInMonth);
    EXPECT_EQ(t.employeeINSS, M("34,84"));
    EXPECT_EQ(t.employerINSS, M("52,26"));
    // 22 of the vacation's days are in March (base 1 466,67): 9 % × 1 902,15 = 171,19 on the
    // month's total, of which 34,84 on the salary and 136,35 on the vacation.
    EXPECT_EQ(t.vacationINSSBase, M("1466,67"));
    EXPECT_EQ(t.vacationINSS, M("136,35"));
    EXPECT_EQ(t.vacationEmployerINSS, M("176"));  // 12 % × 1 902,15 − 52,26
    EXPECT_EQ(t.totalINSS, M("399,45"));
    EXPECT_EQ(t.vacationFgtsPart, M("1800"));  // 1500 + 500 − 150 × 4 ÷ 3
    EXPECT_EQ(t.fgtsBase, M("2235,48"));
    EXPECT_EQ(t.thirteenthFirst, M("750"));    // once, from the vacation
    EXPECT_EQ(t.fgtsDeposit, M("238,84"));     // 8 % of 2985,48
    EXPECT_EQ(StoredRows("2011-03")[2], "PSAL 435,48 9 0,00 2.235,48|Salário base  (9 dias)");
    const FgtsBreakdown fgts = FgtsBreakdownOf(t);
    EXPECT_EQ(MoneyText(fgts.remuneracao), "435,48");
    EXPECT_EQ(MoneyText(fgts.faltas), "");
    EXPECT_EQ(MoneyText(fgts.ferias), "1.800,00");
    EXPECT_EQ(MoneyText(fgts.decTercParcela1), "750,00");
    EXPECT_EQ(MoneyText(fgts.decTercParcela2), "");
    EXPECT_EQ(MoneyText(fgts.total), "2.985,48");
    EXPECT_EQ(MoneyText(fgts.fgts), "238,84");
    const PaySheetView view = p.View();
    EXPECT_TRUE(view.vacationShown);
    EXPECT_TRUE(view.fgtsEnabled);
    EXPECT_EQ(view.taxes.domFer, "136,35");
    EXPECT_EQ(view.taxes.domFerAliq, "9,00%");
}

TEST_F(MonthlyPayTest, TheVacationDifferenceFollowsASalaryRise)
{
    Employee(D(1, 2, 2010), M("1500"));
    Add(D(1, 3, 2011), kSalaryChange, std::nullopt, M("1800"));
    AddVacation({.start = D(15, 2, 2011), .days = 30, .salario = M("1500")});
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_EQ(p.Month().salary, M("1800"));
    EXPECT_EQ(p.Lines()[kLinePDFR].value, M("160"));  // 300 × 16 ÷ 30: the vacation ends on 16/03
    EXPECT_EQ(p.Taxes().remuneration, M("1960"));
}

TEST(VacationDifference, WholeWhenItBeginsInProportionWhenItEnds)
{
    const auto vacation = [](DateTime start, int days) {
        PayVacation v;
        v.dataIni = start;
        v.dias = days;
        v.salario = M("1500");
        return std::optional<PayVacation>(v);
    };
    // Begins in March: the whole rise.
    EXPECT_EQ(VacationDifference(M("1800"), 2011, 3, vacation(D(10, 3, 2011), 30), std::nullopt), M("300"));
    // A fall in salary gives no difference.
    EXPECT_EQ(VacationDifference(M("1400"), 2011, 3, vacation(D(10, 3, 2011), 30), std::nullopt), M("0"));
    // Ends on 16 March: 16 of its 30 days.
    EXPECT_EQ(VacationDifference(M("1800"), 2011, 3, std::nullopt, vacation(D(15, 2, 2011), 30)), M("160"));
    // Returns on 1 March: its last day was in February, so nothing falls in March.
    EXPECT_EQ(VacationDifference(M("1800"), 2011, 3, std::nullopt, vacation(D(1, 2, 2011), 28)), M("0"));
}

TEST_F(MonthlyPayTest, DecemberAddsBothThirteenthInstalmentsToTheDepositOnly)
{
    Employee(D(1, 2, 2010), M("1500"));
    AddThirteenth(2010, D(20, 12, 2010), M("750"), M("700"));
    MonthlyPay& p = Pay(2010, 12);
    p.Build();
    EXPECT_EQ(p.Taxes().thirteenthFirst, M("750"));
    EXPECT_EQ(p.Taxes().thirteenthSecond, M("700"));
    EXPECT_EQ(p.Taxes().fgtsDeposit, M("236"));  // 8 % of 1500 + 750 + 700
    EXPECT_EQ(StoredRows("2010-12")[1], "PSAL 1.500,00 0 0,00 1.500,00|Salário base");
    EXPECT_EQ(MoneyText(FgtsBreakdownOf(p.Taxes()).decTercParcela2), "700,00");
    EXPECT_EQ(MoneyText(FgtsBreakdownOf(p.Taxes()).total), "2.950,00");
}

TEST_F(MonthlyPayTest, AFirstInstalmentOfAnotherMonthIsNotCounted)
{
    Employee(D(1, 2, 2010), M("1500"));
    AddThirteenth(2010, D(20, 11, 2010), M("750"), M("700"));
    MonthlyPay& november = Pay(2010, 11);
    november.Build();
    EXPECT_EQ(november.Taxes().fgtsDeposit, M("180"));  // 8 % of 1500 + 750
    MonthlyPay& december = Pay(2010, 12);
    december.Build();
    EXPECT_EQ(december.Taxes().fgtsDeposit, M("176"));  // 8 % of 1500 + 700
}

TEST_F(MonthlyPayTest, DecemberWithoutAThirteenthRowWarnsOnceASheetIsStored)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2010, 12);
    p.Build();
    EXPECT_TRUE(messages.Texts().empty());  // nothing was stored while the build computed
    p.RecalculateTaxes();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoThirteenthWarning});
    EXPECT_EQ(p.Taxes().fgtsDeposit, M("120"));
}

TEST_F(MonthlyPayTest, AZeroLineIsNotStoredExceptTheBaseSalary)
{
    Employee(D(1, 2, 2010), M("1500"));
    Add(D(1, 3, 2011), kMaternityLeave, D(30, 6, 2011));
    MonthlyPay& p = Pay(2011, 4);
    p.Build();
    EXPECT_EQ(p.Taxes().maternityPay, M("1500"));
    EXPECT_EQ(p.Taxes().employeeINSS, M("0"));
    EXPECT_EQ(p.Taxes().employerINSS, M("180"));
    EXPECT_EQ(p.Taxes().totalINSS, M("180"));
    EXPECT_EQ(p.Taxes().fgtsDeposit, M("120"));
    EXPECT_EQ(StoredRows("2011-04"),
              (std::vector<std::string>{"-SB- 1.500,00 0 0,00 -|", "OX 1,00 0 0,00 -|",
                                        "PSAL 0,00 0 0,00 1.500,00|Salário base",
                                        "DPRV 0,00 0 0,00 180,00|INSS"}));  // the month's INSS kept
    EXPECT_FALSE(p.View().lines[kLinePSAL].valueEnabled);
    EXPECT_FALSE(p.View().lines[kLinePSAL].legendEnabled);
    // Read back, the box is as it was: on (nothing of the employee's to deduct).
    EXPECT_TRUE(Pay(2011, 4).DeductINSS());
}

TEST_F(MonthlyPayTest, TheSaveRefusesAnInvalidValueAndAFreeLineWithoutLegend)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    const std::vector<std::string> stored = StoredRows("2011-03");

    p.TypeValue(kLineDEX1, "12,3,4");
    EXPECT_EQ(p.Save().status, PaySaveStatus::InvalidValue);
    EXPECT_EQ(messages.Texts().back(), "Valor inválido");

    p.TypeValue(kLineDEX1, "50");
    const PaySaveOutcome outcome = p.Save(kLineDEX1);
    EXPECT_EQ(outcome.status, PaySaveStatus::MissingLegend);
    EXPECT_EQ(outcome.line, kLineDEX1);
    EXPECT_EQ(messages.Texts().back(), "Preencha uma descrição para a legenda no campo indicado");
    EXPECT_TRUE(p.View().lines[kLineDEX1].legendHighlighted);
    EXPECT_EQ(StoredRows("2011-03"), stored);

    p.TypeLegend(kLineDEX1, "Farmácia");
    EXPECT_EQ(p.Save().status, PaySaveStatus::Saved);
    EXPECT_EQ(StoredRows("2011-03").back(), "DEX1 50,00 0 0,00 -|Farmácia");
}

TEST_F(MonthlyPayTest, LeavingAFieldWithATextThatIsNoMoneyPutsTheValueBack)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    p.TypeValue(kLineDSND, "15");
    EXPECT_TRUE(p.LeaveValueField(kLineDSND));
    p.TypeValue(kLineDSND, "1a");
    EXPECT_FALSE(p.LeaveValueField(kLineDSND));
    EXPECT_EQ(messages.Texts().back(), "Valor inválido");
    EXPECT_EQ(p.View().lines[kLineDSND].value, "15,00");
    EXPECT_EQ(p.View().total, "1.350,00");
}

TEST_F(MonthlyPayTest, AnAdvanceAddedAfterTheBuildMakesTheSheetStale)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    EXPECT_FALSE(p.CheckStaleness());
    Add(D(15, 3, 2011), kSalaryAdvance, std::nullopt, M("400"));
    EXPECT_TRUE(p.CheckStaleness());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"É necessário refazer o contracheque de 03/2011!"});

    // Selecting the month again finds the same; rebuilding takes the advance in.
    messages.Clear();
    MonthlyPay& again = Pay(2011, 3);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"É necessário refazer o contracheque de 03/2011!"});
    again.Build();
    EXPECT_EQ(again.Lines()[kLineDADS].value, M("400"));
    EXPECT_FALSE(again.CheckStaleness());
}

TEST_F(MonthlyPayTest, AMonthWithoutSheetIsNeverStale)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    Add(D(15, 3, 2011), kSalaryAdvance, std::nullopt, M("400"));
    EXPECT_FALSE(p.CheckStaleness());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MonthlyPayTest, TwoAbsenceRecordsOnOneDayDisagreeWithTheGrid)
{
    Employee(D(1, 2, 2010), M("1500"));
    Add(D(15, 3, 2011), kUnjustifiedAbsence, D(15, 3, 2011));
    Add(D(15, 3, 2011), kUnjustifiedAbsence, D(15, 3, 2011));
    MonthlyPay& p = Pay(2011, 3);
    EXPECT_EQ(messages.Entries().front().kind, "plain");
    EXPECT_EQ(messages.Entries().front().text, "ERRO INTERNO 1733");
    p.Build();
    EXPECT_EQ(p.Lines()[kLineDFLT].param1, 1);  // the grid's count
}

TEST_F(MonthlyPayTest, DeleteRemovesTheRowsAtOnceAndCoversTheSheet)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    Pay(2011, 4).Build();
    MonthlyPay& march = Pay(2011, 3);
    march.Delete();
    EXPECT_FALSE(march.SheetStored());
    EXPECT_EQ(march.View().buildCaption, "Elaborar");
    EXPECT_TRUE(StoredRows("2011-03").empty());
    EXPECT_EQ(StoredRows("2011-04").size(), 3u);  // another month keeps its sheet
    EXPECT_FALSE(context->DM.tblFOLHA.UnsavedChanges());  // the file already follows
}

TEST_F(MonthlyPayTest, ALockedContractRefusesBuildSaveAndDelete)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    AddTermination(D(10, 6, 2011), "02");
    p.Delete();
    EXPECT_EQ(p.Save().status, PaySaveStatus::Locked);
    p.Build();
    EXPECT_TRUE(p.SheetStored());
    EXPECT_EQ(StoredRows("2011-03").size(), 3u);
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_EQ(messages.Texts()[0], "Este contrato foi rescindido no dia 10/06/2011\n"
                                   "Após essa data, nenhuma alteração nos dados é admitida");
}

TEST_F(MonthlyPayTest, LeavingAMonthWithChangesAsksWhetherToSaveThem)
{
    Employee(D(1, 2, 2010), M("1500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    p.TypeValue(kLineDSND, "15");

    messages.QueueAnswer(kAnswerCancel);
    EXPECT_FALSE(p.StepMonth(+1));
    EXPECT_EQ(messages.Entries().back().text, "Salvar as alterações no mês 03/2011 ?");
    EXPECT_EQ(messages.Entries().back().buttons, "SNC");
    EXPECT_EQ(p.Month().month, 3);
    EXPECT_EQ(p.View().lines[kLineDSND].value, "15");

    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(p.StepMonth(+1));
    EXPECT_EQ(p.Month().month, 4);
    EXPECT_EQ(StoredRows("2011-03").back(), "DSND 15,00 0 0,00 -|Mensalidade sindical");

    p.Build();
    p.TypeValue(kLineDSND, "20");
    messages.QueueAnswer(kAnswerNo);
    EXPECT_TRUE(p.StepMonth(-1));
    EXPECT_EQ(p.Month().month, 3);
    EXPECT_EQ(StoredRows("2011-04").size(), 3u);  // the 20,00 was dropped
    EXPECT_EQ(messages.PendingAnswers(), 0u);

    // A month left without changes asks nothing; closing with changes asks too.
    EXPECT_TRUE(p.StepMonth(+1));
    p.TypeValue(kLineDSND, "20");
    messages.QueueAnswer(kAnswerCancel);
    EXPECT_FALSE(p.ConfirmClose());
    messages.QueueAnswer(kAnswerNo);
    EXPECT_TRUE(p.ConfirmClose());
    EXPECT_EQ(messages.Unanswered(), 0);
}

TEST_F(MonthlyPayTest, TheFgtsButtonFollowsTheOptionDate)
{
    Employee(D(1, 2, 2010), M("1500"));
    SetFgtsOption("S", D(15, 3, 2011));
    MonthlyPay& february = Pay(2011, 2);
    february.Build();
    EXPECT_FALSE(february.View().fgtsEnabled);
    MonthlyPay& march = Pay(2011, 3);
    EXPECT_FALSE(march.View().fgtsEnabled);  // no sheet yet
    march.Build();
    EXPECT_TRUE(march.View().fgtsEnabled);
    SetFgtsOption("N", D(15, 3, 2011));
    EXPECT_FALSE(march.View().fgtsEnabled);
}

TEST_F(MonthlyPayTest, TheHeaderNamesTheEmployeeWithTheRoleInflected)
{
    Employee(D(1, 2, 2010), M("1500"), "Feminino", "MARIA");
    EXPECT_EQ(Pay(2011, 3).HeaderText(), "EMPREGADA: MARIA");
}
