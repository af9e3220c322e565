#include "core/payroll/PayrollFixture.h"
#include "common/DocumentTexts.h"
#include "common/IncomeTax.h"
#include "common/Rounding.h"
#include "common/TaxTablesLoader.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayStatements.h"
#include "payroll/PaySheetBuild.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

// A whole month of a full-time employee with no occurrences, under the installed tables and law:
// what the pay window and the command line compute.
PayTaxes WholeMonth(int year, int month, const char* salary, int maternityDays = 0)
{
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables(CompetenceKey(year, month), kConf, tables, messages);
    std::vector<TaxTableProblem> problems;
    const LawRules rules = Legislation::Load(kConf, problems).ForMonth(year, month, ConfiguredRates());
    EXPECT_TRUE(problems.empty());
    PayMonth m;
    m.year = year;
    m.month = month;
    m.daysInMonth = DaysInMonth(year, month);
    m.salary = M(salary);
    m.paidDays = m.daysInMonth - maternityDays;
    m.counts.maternityDays = maternityDays;
    PayTaxInputs in;
    in.year = year;
    in.month = month;
    in.salary = m.salary;
    in.daysInMonth = m.daysInMonth;
    in.maternityDays = maternityDays;
    return ComputePayTaxes(in, BuildSheetLines(m), tables, rules);
}

class PayLawTest : public PayrollFixture {};

}  // namespace

TEST(PayLaw, TheCalculationMemoryNamesTheInssMethodOfTheMonth)
{
    struct Case { int year, month; const char* salary; const char* method; const char* notMethod; };
    const Case cases[] = {
        // The minimum wage falls in the first slice: one slice, and still the progressive method.
        {2025, 3, "1518", "progressiva, desde 03/2020: cada alíquota incide só sobre a parte do salário", "toda a base"},
        {2025, 3, "3000", "progressiva, desde 03/2020", "toda a base"},
        {2020, 3, "1045", "progressiva, desde 03/2020", "toda a base"},
        {2020, 2, "1039", "até 02/2020: a alíquota da faixa em que a base se encaixa incide sobre toda a base",
         "progressiva"},
        {2011, 7, "545", "incide sobre toda a base", "progressiva"},
    };
    for (const Case& c : cases) {
        const PayTaxes t = WholeMonth(c.year, c.month, c.salary);
        PayMonth m;
        m.year = c.year;
        m.month = c.month;
        m.daysInMonth = DaysInMonth(c.year, c.month);
        m.salary = M(c.salary);
        const std::string memory = CalculationMemoryHtml(m, BuildSheetLines(m), t, true);
        EXPECT_NE(memory.find(c.method), std::string::npos) << c.year << "-" << c.month << "\n" << memory;
        EXPECT_EQ(memory.find(c.notMethod), std::string::npos) << c.year << "-" << c.month;
    }
}

TEST(PayLaw, TheSingleGuideMonthsToTheCent)
{
    // 2025, the minimum wage: the published figures of each part of the DAE.
    const PayTaxes t = WholeMonth(2025, 1, "1518");
    EXPECT_EQ(t.employeeINSS, M("113,85"));
    EXPECT_EQ(t.employerINSS, M("121,44"));
    EXPECT_EQ(t.gilrat, M("12,14"));
    EXPECT_EQ(t.fgtsDeposit, M("121,44"));
    EXPECT_EQ(t.fgtsIndemnity, M("48,58"));
    EXPECT_EQ(t.totalINSS, M("247,43"));
    EXPECT_EQ(DaeTotal(t), M("417,45"));  // 247,43 + 121,44 + 48,58 + no IRRF
    EXPECT_TRUE(t.rules.SingleGuide());
}

TEST(PayLaw, AboveTheCeilingTheEmployerPartsStopThereButTheFgtsDoesNot)
{
    const PayTaxes t = WholeMonth(2026, 3, "10000");
    EXPECT_EQ(t.contributionBase, M("8475,55"));
    EXPECT_EQ(t.employeeINSS, M("988,10"));
    EXPECT_EQ(t.employerINSSBase, M("8475,55"));
    EXPECT_EQ(t.employerINSS, M("678,04"));
    EXPECT_EQ(t.gilrat, M("67,80"));
    EXPECT_EQ(t.fgtsDeposit, M("800"));
    EXPECT_EQ(t.fgtsIndemnity, M("320"));
    EXPECT_EQ(t.irpfBase, M("9011,90"));
    EXPECT_EQ(t.irpf, M("1569,54"));
    ASSERT_EQ(t.inssSlices.size(), 4u);
    EXPECT_EQ(t.inssSlices[0].value, M("121,58"));

    // A whole month of maternity leave: the employer's base is the capped contribution base, not
    // the maternity pay plus the salary as before 2015-10.
    const PayTaxes maternity = WholeMonth(2025, 3, "10000", 31);
    EXPECT_EQ(maternity.maternityPay, M("10000"));
    EXPECT_EQ(maternity.employerINSSBase, M("8157,41"));
    EXPECT_EQ(maternity.employerINSS, M("652,59"));
    const PayTaxes before = WholeMonth(2011, 3, "10000", 31);
    EXPECT_EQ(before.employerINSSBase, M("10000"));
}

TEST(PayLaw, MonthsBeforeTheSingleGuideKeepTheirRules)
{
    const PayTaxes t = WholeMonth(2011, 3, "1500");
    EXPECT_EQ(t.employerINSS, M("180"));
    EXPECT_EQ(t.gilrat, M("0"));
    EXPECT_EQ(t.fgtsIndemnity, M("0"));
    EXPECT_EQ(t.totalINSS, M("315"));
    EXPECT_FALSE(t.rules.SingleGuide());
}

TEST_F(PayLawTest, ASingleGuideMonthInThePayWindow)
{
    clock.Set(D(10, 1, 2026));
    Employee(D(1, 2, 2024), M("1500"));  // no FGTS option: FGTS is mandatory all the same
    MonthlyPay& p = Pay(2025, 3);
    p.Build();
    const PaySheetView view = p.View();
    EXPECT_TRUE(view.singleGuide);
    EXPECT_TRUE(view.fgtsEnabled);
    EXPECT_EQ(view.taxes.empINSSAliq, "8,00%");
    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(t.employerINSS, M("120"));
    EXPECT_EQ(t.gilrat, M("12"));
    EXPECT_EQ(t.fgtsIndemnity, M("48"));
    const FgtsBreakdown fgts = FgtsBreakdownOf(t);
    EXPECT_TRUE(fgts.withIndemnity);
    EXPECT_EQ(fgts.indenizacao, M("48"));
    EXPECT_EQ(fgts.totalRecolher, M("168"));

    // The statement: each part with base, rate and value; due the 20th of April 2025, a Sunday
    // after Good Friday: Thursday the 17th.
    DocumentLines lines = {"<p>{Compet} {Vencimento}</p>", "<table>{LinhasDAE}</table>", "<b>{TotalDAE}</b>"};
    FillPayDae(lines, t, 2025, 3);
    const std::string text = JoinLines(lines);
    EXPECT_NE(text.find("03/2025 17/04/2025"), std::string::npos) << text;
    EXPECT_NE(text.find("<td align=\"left\">INSS do empregador (CPP)</td><td align=\"right\">1.500,00</td>"
                        "<td align=\"right\">8,00%</td><td align=\"right\">120,00</td>"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Indenização compensatória (FGTS)</td><td align=\"right\">1.500,00</td>"
                        "<td align=\"right\">3,20%</td><td align=\"right\">48,00</td>"),
              std::string::npos) << text;
    EXPECT_NE(text.find("<b>" + FormatMoneyN(DaeTotal(t)) + "</b>"), std::string::npos) << text;

    // The explanation names the same figures.
    const std::string memory = CalculationMemoryHtml(p.Month(), p.Lines(), t, p.DeductINSS());
    for (const char* figure : {"R$ 1.500,00", "8,00% × R$ 1.500,00 = R$ 120,00",
                               "0,80% × R$ 1.500,00 = R$ 12,00", "3,20% × R$ 1.500,00 = R$ 48,00",
                               "17/04/2025"})
        EXPECT_NE(memory.find(figure), std::string::npos) << figure << "\n" << memory;
}

TEST_F(PayLawTest, TheReceiptFgtsIsItsOwnCalculationOverTheRowsItPrints)
{
    Employee(D(1, 2, 2010), M("1500"));
    SetFgtsOption("S", D(1, 2, 2010));
    Add(D(2, 3, 2011), kMedicalCertificate, D(4, 3, 2011));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    PayReceiptData data = PayReceiptDataOf(p, D(31, 3, 2011));
    ASSERT_TRUE(data.fgts.has_value());
    // All credit rows printed: salary and certificate, 8 % of 1500 kept to four decimals.
    DocumentLines all = {"{CLEG}{VCRE}", "{CLEG}{VCRE}", "{FGTS}"};
    FillPayReceipt(all, data);
    EXPECT_EQ(all.back(), "120,00");
    // A template with one credit row prints only the first line, and its FGTS is on that line.
    DocumentLines one = {"{CLEG}{VCRE}", "{FGTS}"};
    FillPayReceipt(one, data);
    EXPECT_EQ(one.back(), MoneyText(ProductToFourDecimals(Rate::Percent(8), p.Lines()[kLinePSAL].value)));
    EXPECT_NE(one.back(), "120,00");
}

TEST_F(PayLawTest, AProblemOfTheTableFilesIsShownOncePerChangeOfTheFile)
{
    Employee(D(1, 2, 2010), M("1500"));
    WriteTaxTables("2000-01|1000,00;8|2000,00;x|3000,00;11|");
    MonthlyPay& p = Pay(2011, 3);
    const auto shown = [&] {
        int count = 0;
        for (const std::string& text : messages.Texts()) count += text.find("Tabela_INSS.dat, linha 2") == 0;
        return count;
    };
    const int first = shown();
    EXPECT_GE(first, 1);
    p.RecalculateTaxes();
    p.RecalculateTaxes();
    EXPECT_EQ(shown(), first);  // not again at every recalculation
    // The file changes (still broken): shown again, once.
    std::filesystem::last_write_time(paths.ConfDir() / "Tabela_INSS.dat",
                                     std::filesystem::last_write_time(paths.ConfDir() / "Tabela_INSS.dat")
                                         + std::chrono::seconds(5));
    p.RecalculateTaxes();
    p.RecalculateTaxes();
    EXPECT_EQ(shown(), 2 * first);
}

TEST_F(PayLawTest, TheSelectedMonthIsTheCompetenceOfTheGuides)
{
    Employee(D(1, 2, 2010), M("1500"));
    Pay(2011, 3);
    EXPECT_EQ(context->guideCompetence, "03/2011");
}
