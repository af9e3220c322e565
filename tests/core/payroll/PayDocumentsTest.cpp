#include "common/Encoding.h"
#include "core/payroll/PayrollFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayDocuments.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

PayReceiptData SalaryAndAbsence()
{
    PayReceiptData data;
    data.year = 2011;
    data.month = 3;
    data.monthPanel = " MARÇO/2011";
    for (int n = 1; n <= kPayLineCount; ++n) data.lines[n].legend = PayLineKindOf(n).defaultLegend;
    data.lines[kLinePSAL].value = M("1500");
    data.lines[kLineDFLT] = {"Faltas  (um dia)", M("48,39")};
    data.today = EncodeDate(2011, 4, 5);
    return data;
}

class PayDocumentsTest : public PayrollFixture {
protected:
    // The installed templates in the test's program folder, the fillers registered.
    void InstallTemplates()
    {
        std::filesystem::create_directories(folder.Path() / "modelos");
        for (const char* name : {"ReciboSalario.html", "GPS_prev.html", "darf.html"}) {
            std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos" / name,
                                       folder.Path() / "modelos" / name);
        }
    }

    std::string Show(MonthlyPay& p, const char* code, const char* templatePath)
    {
        RegisterPayDocumentFillers(*context, p);
        context->documents.SetDocumentCode(code);
        const DocumentService::Page page = context->documents.ShowDocument(templatePath);
        EXPECT_TRUE(page.ok) << page.error;
        return Cp1252ToUtf8(ReadFileBytes(page.file));
    }
};

bool Has(const std::string& html, const std::string& text)
{
    return html.find(text) != std::string::npos;
}

}  // namespace

TEST(PayReceiptFill, RowsTakeTheLinesWithAValueInOrderAndTheRestStayEmpty)
{
    DocumentLines lines = {
        "[{VCRE}|{VDEB}]",  // before any legend
        "{MMMM}|{Mes}|{Dia5DoMes}|{Dia5DoMesCorr}",
        "<{CLEG}={VCRE}> <{CLEG}={VCRE}> <{DLEG}={VDEB}> <{DLEG}={VDEB}>",
        "<{CLEG}={VCRE}> <{DLEG}={VDEB}>",
        "<{CLEG}={VCRE}> <{DLEG}={VDEB}>",
        "<{CLEG}={VCRE}> <{DLEG}={VDEB}>",
        "{TOTCRE} - {TOTDEB} = {TOTLIQ}",
        "{VLiquido}",
        "{DataRecibo}",
        "{INICOM}férias {FERIAS} {DATAINIFER}{FIMCOM}",
        "{FGTS}",
    };
    FillPayReceipt(lines, SalaryAndAbsence());
    EXPECT_EQ(lines, (DocumentLines{
        "[--?" "?--|--?" "?--]",  // (split so no trigraph is read)
        " MARÇO/2011| março de 2011|5 de ABRIL de 2011|5 de  março de 2011",
        // Every legend token of one template line takes the same line (the receipt's two copies).
        "<Salário base=1.500,00> <Salário base=1.500,00> <Faltas  (um dia)=48,39> <Faltas  (um dia)=48,39>",
        "<=> <=>",
        "<=> <=>",
        "<=> <=>",
        "1.500,00 - 48,39 = 1.451,61",
        "R$ 1.451,61 (um mil quatrocentos e cinquenta e um reais e sessenta e um centavos)",
        "5 de abril de 2011",
        "<!--férias  -->",
        " --- ",
    }));
}

TEST(PayReceiptFill, TheVacationBlockAndTheFgtsOfTheMonth)
{
    PayReceiptData data = SalaryAndAbsence();
    data.month = 12;
    data.monthPanel = " DEZEMBRO/2011";
    PayVacation vacation;
    vacation.dataIni = EncodeDate(2011, 12, 10);
    vacation.dias = 30;
    vacation.ferias = M("1500");
    vacation.umTerco = M("500");
    vacation.adiant13 = M("750");
    vacation.liquido = M("2585,25");
    data.vacation = vacation;
    data.fgts = PayReceiptData::Fgts{Rate::Percent(8), Money(), Money(), Money()};
    DocumentLines lines = {"{Dia5DoMes}", "{CLEG}", "{INICOM}{DATAINIFER} a {DATAFIMFER}: {FERIAS} {UMTERCO} "
                           "[{ABONO}] {ADIANT} [{DESCONTOS}] {LIQUIDO}{FIMCOM}", "{FGTS}"};
    FillPayReceipt(lines, data);
    // The receipt's own FGTS: 8 % of the salary printed, less the absence, plus the vacation and
    // the thirteenth's advance paid with it: 8 % × 4 201,61 = 336,1288.
    EXPECT_EQ(lines, (DocumentLines{"5 de JANEIRO de 2012", "Salário base",
                                    "10/12/2011 a 08/01/2012: 1.500,00 500,00 [] 750,00 [] 2.585,25",
                                    "336,13"}));
}

TEST(PayReceiptFill, AFreeLegendIsPrintedAsTyped)
{
    PayReceiptData data = SalaryAndAbsence();
    data.lines[kLinePEX1] = {"Bônus <extra> & cia", M("10")};
    DocumentLines lines = {"{CLEG}", "{CLEG}"};
    FillPayReceipt(lines, data);
    EXPECT_EQ(lines[1], "Bônus &lt;extra&gt; &amp; cia");
}

TEST(PayGps, TheDueDateIsTheFirstBusinessDayFromTheFifteenthOfTheNextMonth)
{
    struct Case { int month, year; DateTime due; };
    const Case cases[] = {
        {12, 2010, EncodeDate(2011, 1, 17)},  // the 15th is a Saturday
        {3, 2011, EncodeDate(2011, 4, 15)},   // a Friday
        {3, 2022, EncodeDate(2022, 4, 18)},   // Good Friday, then the weekend
        {10, 2011, EncodeDate(2011, 11, 16)}, // 15 November is a holiday
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateText(LawRules().GuideDueDate(c.year, c.month)), DateText(c.due)) << c.month << "/" << c.year;
    }
    DocumentLines lines = {"{Valor} {Total} {Compet} {Vencimento}"};
    FillGps(lines, PayGpsValues(M("1315"), 2010, 12, LawRules()));
    EXPECT_EQ(lines[0], "1.315,00 1.315,00 12/2010 17/01/2011");
}

TEST(PayDarf, TheWithheldTaxAndTwoEmptyBoxes)
{
    DocumentLines lines = {"{V_IRPF}|{V_TOTIRPF}|{Data}|{PerAp}"};
    FillDarf(lines, PayDarfValues(M("1100,5")));
    EXPECT_EQ(lines[0], "1.100,50|1.100,50||");
}

TEST_F(PayDocumentsTest, TheInstalledReceiptOfTheWorkedMonth)
{
    InstallTemplates();
    Employee(D(1, 2, 2010), M("1500"));
    SetFgtsOption("S", D(1, 2, 2010));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    const std::string html = Show(p, kPayReceiptCode, kPayReceiptTemplate);
    EXPECT_TRUE(Has(html, "charset=windows-1252"));
    EXPECT_TRUE(Has(html, "<b>1.365,00</b>")) << html;  // net
    EXPECT_TRUE(Has(html, "R$ 1.365,00 (um mil trezentos e sessenta e cinco reais)"));
    EXPECT_TRUE(Has(html, "Competência: MARÇO/2011"));
    EXPECT_TRUE(Has(html, ">120,00<"));                 // FGTS of the month
    EXPECT_TRUE(Has(html, "JOSÉ &amp; FILHOS"));
    EXPECT_TRUE(Has(html, "Recife, 5 de julho de 2011."));
    EXPECT_TRUE(Has(html, "<!--"));                     // no vacation: its block is hidden
    EXPECT_EQ(html.find('{'), std::string::npos) << "a placeholder was left unfilled";
    // Both copies carry the rows.
    std::size_t count = 0;
    for (std::size_t at = html.find(">Salário base<"); at != std::string::npos;
         at = html.find(">Salário base<", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 2u);
}

TEST_F(PayDocumentsTest, TheInstalledGpsAndDarf)
{
    InstallTemplates();
    Employee(D(1, 2, 2010), M("3500"));
    MonthlyPay& p = Pay(2011, 3);
    p.Build();
    const std::string gps = Show(p, kPayGpsCode, kGpsTemplate);
    EXPECT_TRUE(Has(gps, "<b>690,00</b>"));  // 330 + 360
    EXPECT_TRUE(Has(gps, "<b>03/2011</b>"));
    EXPECT_TRUE(Has(gps, "<b>15/04/2011</b>"));
    EXPECT_EQ(gps.find('{'), std::string::npos);
    const std::string darf = Show(p, kPayDarfCode, kDarfTemplate);
    EXPECT_TRUE(Has(darf, "<b>100,50</b>"));
    EXPECT_TRUE(Has(darf, "JOSÉ &amp; FILHOS"));
    EXPECT_EQ(darf.find('{'), std::string::npos);
}

TEST_F(PayDocumentsTest, TheDecemberReceiptWarnsWithoutTheSecondInstalment)
{
    InstallTemplates();
    Employee(D(1, 2, 2010), M("1500"));
    SetFgtsOption("S", D(1, 2, 2010));
    AddThirteenth(2010, D(20, 11, 2010), M("750"), std::nullopt);
    MonthlyPay& p = Pay(2010, 12);
    p.Build();
    messages.Clear();
    Show(p, kPayReceiptCode, kPayReceiptTemplate);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoThirteenthWarning});
}
