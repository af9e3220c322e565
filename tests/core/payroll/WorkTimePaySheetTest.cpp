#include "core/payroll/PayrollFixture.h"
#include "core/payroll/RecordedMonth.h"
#include "fgts/EmployeeSheetTaxes.h"
#include "payroll/ExtraPayLines.h"
#include "payroll/IncomeStatement.h"
#include "payroll/MonthTaxes.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayStatements.h"
#include "payroll/PaySheetStore.h"
#include "occurrences/OccurrenceTypes.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// Salary 3.851,00: the hour is 3.851 ÷ 220 = 17,5045454..., never rounded on the way. The
// illustrative tables: INSS 11 % up to the ceiling of 3.000,00, IRPF 15 % less 375,00.
class WorkTimePaySheetTest : public PayrollFixture {
protected:
    int RecordJuly()
    {
        clock.Set(D(5, 8, 2025));
        const int id = Employee(D(1, 2, 2024), M("3851"));
        Add(D(15, 7, 2025), kUnjustifiedAbsence, D(15, 7, 2025));
        EXPECT_TRUE(SaveTimeRecordMonth(context->DM, id, 2025, 7, RecordedJuly2025(context->DM, id)));
        return id;
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace

TEST_F(WorkTimePaySheetTest, ARecordedMonthPaysItsHoursInsideEveryBaseToTheCent)
{
    RecordJuly();
    MonthlyPay& p = Pay(2025, 7);
    p.Build();

    // Overtime 50 %: 7 day hours + 1 night hour counted as 60 ÷ 52,5 = 8/7 of an hour:
    //   17,5045454 × 1,5 × (7 + 8/7) = 213,8055 → 213,81.
    // Sunday: 17,5045454 × 2 × 4 = 140,0364 → 140,04.
    // Night premium on the night overtime hour: 20 % × 17,5045454 × 1,5 × 8/7 = 6,0016 → 6,00.
    // DSR: (213,8055 + 140,0364 + 6,0016) = 359,8434 ÷ 27 business days × 4 Sundays = 53,3101 → 53,31.
    // Hours missing: 17,5045454 × 2 = 35,0091 → 35,01. Rest lost to the absence: 3.851 ÷ 30 = 128,37.
    const PaySheetView view = p.View();
    ASSERT_EQ(view.workTimeCredits.size(), 4u);
    EXPECT_EQ(view.workTimeCredits[0].legend, "Horas extras 50% (8:00)");
    EXPECT_EQ(view.workTimeCredits[0].value, "213,81");
    EXPECT_EQ(view.workTimeCredits[1].legend, "Horas extras 100% (4:00)");
    EXPECT_EQ(view.workTimeCredits[1].value, "140,04");
    EXPECT_EQ(view.workTimeCredits[2].legend, "Adicional noturno (1:00)");
    EXPECT_EQ(view.workTimeCredits[2].value, "6,00");
    EXPECT_EQ(view.workTimeCredits[3].legend, "DSR s/ variáveis");
    EXPECT_EQ(view.workTimeCredits[3].value, "53,31");
    ASSERT_EQ(view.workTimeDebits.size(), 2u);
    EXPECT_EQ(view.workTimeDebits[0].legend, "Horas não trabalhadas (2:00)");
    EXPECT_EQ(view.workTimeDebits[0].value, "35,01");
    EXPECT_EQ(view.workTimeDebits[1].legend, "DSR perdido (1 dia)");
    EXPECT_EQ(view.workTimeDebits[1].value, "128,37");

    // R = 3.851,00 + 413,16; A = the absent day 3.851 ÷ 31 = 124,23 + 163,38; B = 3.976,55.
    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(p.Lines()[kLineDFLT].value, M("124,23"));
    EXPECT_EQ(t.workTimeCredits, M("413,16"));
    EXPECT_EQ(t.workTimeDebits, M("163,38"));
    EXPECT_EQ(t.remuneration, M("4264,16"));
    EXPECT_EQ(t.absences, M("287,61"));
    EXPECT_EQ(t.inssBase, M("3000"));         // the ceiling
    EXPECT_EQ(t.employeeINSS, M("330"));      // 11 % × 3.000,00
    EXPECT_EQ(t.employerINSS, M("240"));      // 8 % × 3.000,00
    EXPECT_EQ(t.gilrat, M("24"));             // 0,8 % × 3.000,00
    EXPECT_EQ(t.fgtsBase, M("3976,55"));      // no ceiling
    EXPECT_EQ(t.fgtsDeposit, M("318,12"));    // 8 % × 3.976,55 = 318,124
    EXPECT_EQ(t.fgtsIndemnity, M("127,25"));  // 3,2 % × 3.976,55 = 127,2496
    // IRRF: the simplified discount of 607,20 beats the INSS: (3.976,55 − 607,20) × 15 % − 375 = 130,4025.
    EXPECT_EQ(t.incomeTax.income, M("3976,55"));
    EXPECT_EQ(t.irpfBase, M("3369,35"));
    EXPECT_EQ(t.irpf, M("130,40"));
    // Net: 4.264,16 − (330,00 + 130,40 + 124,23 + 163,38) = 3.516,15.
    EXPECT_EQ(view.somaCre, "4.264,16");
    EXPECT_EQ(view.somaDeb, "748,01");
    EXPECT_EQ(view.total, "3.516,15");
    // DAE: 330,00 + 240,00 + 24,00 + 318,12 + 127,25 + 130,40.
    EXPECT_EQ(DaeTotal(t), M("1169,77"));
    const std::vector<GuidePart> dae = DaeParts(t);
    ASSERT_FALSE(dae.empty());
    EXPECT_EQ(dae[0].details.back(),
              "a base inclui R$ 413,16 de horas extras, adicionais e DSR do controle de ponto e desconta "
              "R$ 163,38 de horas não trabalhadas e DSR perdido");

    // The explanation names every amount and the bases with them.
    const std::string memory = CalculationMemoryHtml(p.Month(), p.Lines(), t, p.DeductINSS());
    for (const char* figure : {"Crédito: Horas extras 50% (8:00) = R$ 213,81", "Desconto: DSR perdido (1 dia) = R$ 128,37",
                               "do ponto (R$ 413,16) = R$ 4.264,16", "do ponto (R$ 163,38) de R$ 287,61 = R$ 3.976,55",
                               "Créditos R$ 4.264,16 menos descontos R$ 748,01 = R$ 3.516,15"})
        EXPECT_TRUE(Has(memory, figure)) << figure << "\n" << memory;

    // Each amount is a row of its own; read back, the sheet is the same and not stale.
    const std::vector<std::string> rows = StoredRows("2025-07");
    const std::vector<std::string> work(rows.end() - 6, rows.end());
    EXPECT_EQ(work, (std::vector<std::string>{"HEXT 213,81 480 0,00 -|Horas extras 50% (8:00)",
                                              "HE100 140,04 240 0,00 -|Horas extras 100% (4:00)",
                                              "ADNOT 6,00 60 0,00 -|Adicional noturno (1:00)",
                                              "DSRV 53,31 0 0,00 -|DSR s/ variáveis",
                                              "HFAL 35,01 120 0,00 -|Horas não trabalhadas (2:00)",
                                              "DSRP 128,37 1 0,00 -|DSR perdido (1 dia)"}));
    EXPECT_EQ(rows[2], "PSAL 3.851,00 0 0,00 3.976,55|Salário base");  // the FGTS base with them
    const StoredPaySheet stored = LoadPaySheet(*context, "2025-07");
    EXPECT_TRUE(SameAmounts(stored.workTime, p.Month().workTime));
    messages.Clear();
    EXPECT_FALSE(p.CheckStaleness());

    // The month as paid (the guides, the checks of stored sheets) takes the amounts the sheet
    // kept, without reading the record again.
    const std::optional<PayTaxes> asStored = StoredSheetTaxes(*context, context->selection.CurrentEmployee, 2025, 7);
    ASSERT_TRUE(asStored);
    EXPECT_EQ(asStored->employeeINSS, M("330"));
    EXPECT_EQ(asStored->fgtsDeposit, M("318,12"));
    EXPECT_EQ(asStored->irpf, M("130,40"));
    EXPECT_EQ(MonthTaxesAsPaid(*context, 2025, 7).fgtsBase, M("3976,55"));

    // The yearly statement counts them in the taxable income: the month's B.
    const IncomeStatement s = BuildIncomeStatement(context->DM, context->selection.CurrentEmployee, 2025, clock.Today());
    EXPECT_EQ(s.months[7].income, M("3976,55"));
    EXPECT_EQ(s.months[7].inss, M("330"));
    EXPECT_EQ(s.months[7].irrf, M("130,40"));
}

TEST_F(WorkTimePaySheetTest, TheReceiptPrintsTheAmountsAndItsFgtsIsOnTheSameBase)
{
    RecordJuly();
    MonthlyPay& p = Pay(2025, 7);
    p.Build();
    const PayReceiptData data = PayReceiptDataOf(p, D(5, 8, 2025));
    // Two plain rows of each kind and room for more that only a month with more lines prints.
    DocumentLines lines = {"{CLEG}={VCRE}", "{CLEG}={VCRE}", "{SEHOUVER}{CLEG}={VCRE}", "{SEHOUVER}{CLEG}={VCRE}",
                           "{SEHOUVER}{CLEG}={VCRE}", "{SEHOUVER}{CLEG}={VCRE}", "{SEHOUVER}{CLEG}={VCRE}",
                           "{DLEG}={VDEB}", "{DLEG}={VDEB}", "{DLEG}={VDEB}", "{DLEG}={VDEB}",
                           "{SEHOUVER}{DLEG}={VDEB}", "{SEHOUVER}{DLEG}={VDEB}", "{TOTCRE} {TOTDEB} {TOTLIQ} {FGTS}"};
    FillPayReceipt(lines, data);
    EXPECT_EQ(lines, (DocumentLines{"Salário base=3.851,00", "Horas extras 50% (8:00)=213,81",
                                    "Horas extras 100% (4:00)=140,04", "Adicional noturno (1:00)=6,00",
                                    "DSR s/ variáveis=53,31",  // the last two optional credit rows left out
                                    "INSS=330,00", "IRRF=130,40", "Faltas  (um dia)=124,23",
                                    "Horas não trabalhadas (2:00)=35,01", "DSR perdido (1 dia)=128,37",
                                    // 8 % × (4.264,16 − 124,23 − 163,38) = 318,124
                                    "4.264,16 748,01 3.516,15 318,12"}));
}

TEST_F(WorkTimePaySheetTest, AMonthWithoutARecordIsComputedAndStoredAsBefore)
{
    RecordJuly();
    MonthlyPay& p = Pay(2025, 6);
    p.Build();
    EXPECT_TRUE(p.View().workTimeCredits.empty());
    EXPECT_TRUE(p.View().workTimeDebits.empty());
    EXPECT_EQ(p.Taxes().remuneration, M("3851"));
    EXPECT_EQ(p.Taxes().workTimeCredits, Money());
    for (const std::string& row : StoredRows("2025-06"))
        for (const WorkTimeRowCode& code : kWorkTimeRowCodes)
            EXPECT_NE(row.substr(0, row.find(' ')), code.code) << row;
    EXPECT_EQ(PayReceiptDataOf(p, D(5, 7, 2025)).extraCredits.size(), 0u);
}

TEST_F(WorkTimePaySheetTest, ADayThatCannotBeReadIsNamedAndTheMonthIsComputedWithoutTheRecord)
{
    const int id = RecordJuly();
    std::map<int, RecordedDay> days = RecordedJuly2025(context->DM, id);
    days[9].times.exit.reset();  // an entry without an exit
    ASSERT_TRUE(SaveTimeRecordMonth(context->DM, id, 2025, 7, days));
    messages.Clear();
    MonthlyPay& p = Pay(2025, 7);
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string shown = messages.Texts()[0];
    EXPECT_TRUE(Has(shown, "O controle de ponto de 07/2025 tem um dia que não pode ser calculado. Dia 09/07:")) << shown;
    EXPECT_TRUE(Has(shown, "Corrija esse dia em \"Controle de ponto\" e depois refaça o contracheque.")) << shown;
    EXPECT_EQ(p.Taxes().workTimeCredits, Money());
    EXPECT_TRUE(p.View().workTimeCredits.empty());

    // Built all the same (the pay is due), with the message again and no working-time rows.
    messages.Clear();
    p.Build();
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(p.Taxes().remuneration, M("3851"));
    EXPECT_EQ(p.Taxes().workTimeDebits, Money());
    EXPECT_EQ(StoredRows("2025-07").back().substr(0, 4), "DFLT");

    // The window opened on the month says it once it is up, not before.
    clock.Set(D(20, 7, 2025));
    messages.Clear();
    MonthlyPay opened(*context);
    opened.Activate();
    EXPECT_TRUE(messages.Texts().empty());
    opened.CheckStaleness();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], shown);

    // Once the day is corrected the stored sheet is out of date, and the window says so.
    ASSERT_TRUE(SaveTimeRecordMonth(context->DM, id, 2025, 7, RecordedJuly2025(context->DM, id)));
    messages.Clear();
    EXPECT_TRUE(p.CheckStaleness());
    EXPECT_EQ(p.View().workTimeCredits.size(), 4u);  // the figures shown follow the record
    EXPECT_EQ(p.Taxes().workTimeCredits, M("413,16"));
}

// Before LC 150 (06/2015) a time record pays nothing: the month is computed from its lines alone.
TEST_F(WorkTimePaySheetTest, ARecordBeforeTheLawOfTheTimeRecordPaysNothing)
{
    clock.Set(D(10, 6, 2015));
    const int id = Employee(D(1, 2, 2014), M("1500"));
    for (const auto& [month, paid] : {std::pair{5, false}, std::pair{6, true}}) {
        std::map<int, RecordedDay> days = AsScheduled(context->DM, id, 2015, month);
        days[5].times.exit = T("19:00");  // the 5th, a weekday in both months: two hours over
        ASSERT_TRUE(SaveTimeRecordMonth(context->DM, id, 2015, month, days));
        MonthlyPay& p = Pay(2015, month);
        p.Build();
        SCOPED_TRACE(month);
        EXPECT_EQ(p.View().workTimeCredits.size(), paid ? 2u : 0u);  // the overtime and its DSR
        EXPECT_EQ(p.Taxes().workTimeCredits > Money(), paid);
        EXPECT_EQ(LoadPaySheet(*context, CompetenceKey(2015, month)).workTime.size(), paid ? 2u : 0u);
        messages.Clear();
        EXPECT_FALSE(p.CheckStaleness());
    }
}
