#include <algorithm>
#include <filesystem>

#include "core/payroll/PayrollFixture.h"
#include "app/MonthLaw.h"
#include "common/DocumentTexts.h"
#include "fgts/EmployeeSheetTaxes.h"
#include "fgts/FgtsStatement.h"
#include "fgts/FgtsGuides.h"
#include "fgts/GfipGuide.h"
#include "fgts/GfipSelection.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PaySheetStore.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// Employees of one employer with their pay sheets, under the illustrative tables (INSS 8 % up to
// 1000,00, 9 % up to 2000,00, 11 % up to 3000,00), the installed law and the installed templates.
class GfipGuideTest : public PayrollFixture {
protected:
    GfipGuideTest()
    {
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos", paths.TemplatesDir(),
                              std::filesystem::copy_options::recursive);
    }

    // An employee with a contract and the FGTS option from `option` (the admission when 0),
    // selected.
    int Hire(const std::string& name, const char* salary, DateTime admission = D(1, 2, 2010),
             const std::string& comFgts = "S", DateTime option = 0)
    {
        const int id = Employee(admission, M(salary), "Feminino", name);
        SetFgtsOption(comFgts, option ? option : admission);
        Cursor& dom = context->DM.tblDOM;
        EXPECT_TRUE(dom.Edit());
        EXPECT_TRUE(dom.SetText("NIT", "12345678900"));
        EXPECT_TRUE(dom.SetText("CTPS", "123456"));
        EXPECT_TRUE(dom.SetText("CTPS_SERIE", "00012"));
        EXPECT_TRUE(dom.SetDate("DATANASC", D(3, 4, 1980)));
        EXPECT_TRUE(dom.Post());
        return id;
    }

    // The sheet of the month built and saved in the pay window.
    void Sheet(int id, int year, int month)
    {
        Select(id);
        Pay(year, month).Build();
        ASSERT_TRUE(pay->SheetStored());
    }

    std::vector<GfipEntry> Entries(const char* competenceText)
    {
        const auto competence = ParseGfipCompetence(competenceText);
        return GfipSelectionList(context->DM, *competence, ReadMonthLaw(*context, competence->year, competence->month).rules);
    }

    GfipGuide Build(const char* competenceText, const std::string& lineTemplate)
    {
        const auto competence = ParseGfipCompetence(competenceText);
        const MonthLaw law = ReadMonthLaw(*context, competence->year, competence->month);
        return BuildGfip(*context, lineTemplate, GfipSelectionList(context->DM, *competence, law.rules), *competence,
                         law);
    }

    GfipEmployeeValues Values(int id, const char* competenceText)
    {
        const auto competence = ParseGfipCompetence(competenceText);
        return GfipValuesOf(*context, id, *competence, ReadMonthLaw(*context, competence->year, competence->month));
    }

    // The page the FGTS window shows for the competence with every employee it offers.
    std::string Issue(const char* competenceText)
    {
        FgtsGuides guides(*context);
        const auto selection = guides.Begin(competenceText);
        EXPECT_TRUE(selection.has_value());
        if (!selection) return {};
        const FgtsGuides::Issue issue = guides.Prepare(*selection);
        EXPECT_EQ(issue.error, "");
        const DocumentService::Page page = context->documents.ShowDocument(issue.templatePath);
        context->documents.ClearDocumentCode();
        EXPECT_TRUE(page.ok) << page.error;
        return JoinLines(context->documents.Lines());
    }

    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

// Sheet rows written as an earlier version kept them, for many employees at once.
void AddStoredSheet(Cursor& folha, int id, const std::string& key, Money salary, Money inss, Money total)
{
    const auto row = [&](const char* legend, Money valor, std::optional<Money> inssTotal) {
        ASSERT_TRUE(folha.Insert());
        ASSERT_TRUE(folha.SetInteger("ID_DOM", id));
        ASSERT_TRUE(folha.SetText("MES", key));
        ASSERT_TRUE(folha.SetText("LEGENDA", legend));
        ASSERT_TRUE(folha.SetMoney("VALOR", valor));
        if (inssTotal) {
            ASSERT_TRUE(folha.SetFloat("INSSTOTAL", static_cast<double>(inssTotal->Scaled()) / Money::kScale));
        }
        ASSERT_TRUE(folha.Post());
    };
    row("-SB-", salary, std::nullopt);
    row("PSAL", salary, salary);
    row("DPRV", inss, total);
}

}  // namespace

TEST_F(GfipGuideTest, TheSelectionListsEveryContractAndChecksOnlyTheCoveredSheets)
{
    const int ana = Hire("ANA", "1500");
    Sheet(ana, 2011, 3);
    Hire("BEATRIZ", "1500");                                   // opted, no sheet
    Hire("CARLA", "1500", D(4, 4, 2011));                      // admitted after the month
    const int dora = Hire("dora", "1500", D(1, 2, 2010), "N");  // not opted
    Sheet(dora, 2011, 3);
    const int elisa = Hire("ELISA", "1500", D(1, 2, 2010), "S", D(15, 3, 2011));  // opted in mid-March
    Sheet(elisa, 2011, 3);

    const std::vector<GfipEntry> march = Entries("03/2011");
    ASSERT_EQ(march.size(), 5u);
    const struct {
        const char* text;
        int id;
        bool enabled;
    } expected[] = {{"ANA", ana, true},
                    {"BEATRIZ    (sem contracheque)", 0, false},
                    {"CARLA", 0, false},
                    {"dora", 0, false},
                    {"ELISA", elisa, true}};
    for (std::size_t i = 0; i < march.size(); ++i) {
        EXPECT_EQ(march[i].text, expected[i].text) << i;
        EXPECT_EQ(march[i].employeeId, expected[i].id) << i;
        EXPECT_EQ(march[i].enabled, expected[i].enabled) << i;
        EXPECT_EQ(march[i].checked, expected[i].enabled) << i;
    }
    // February is before the option of 15 March: listed, not selectable, no suffix.
    Sheet(elisa, 2011, 2);
    const std::vector<GfipEntry> february = Entries("02/2011");
    ASSERT_EQ(february.size(), 5u);
    EXPECT_EQ(february[4].text, "ELISA");
    EXPECT_FALSE(february[4].enabled);
}

TEST_F(GfipGuideTest, TwoEmployeesFillTwoRowsAndTwelveBlankOnes)
{
    Sheet(Hire("BIA", "1000"), 2011, 3);
    Sheet(Hire("ANA", "1500"), 2011, 3);
    const GfipGuide guide = Build("03/2011", "<tr>{D_Nome}|{RemunSal}|{Remun13}|{CX}|{C_Admissao}</tr>\n");
    std::string expected = "<tr>ANA|1.500,00||6|01/02/2010</tr>\n<tr>BIA|1.000,00||6|01/02/2010</tr>\n";
    for (int blank = 0; blank < 12; ++blank) expected += "<tr>||||</tr>\n";
    EXPECT_EQ(guide.block, expected);
    // ANA: 9 % of 1500 = 135,00, employer 12 % = 180,00; BIA: 8 % of 1000 = 80,00, employer 120,00.
    EXPECT_EQ(guide.totals.deducted, M("215"));
    EXPECT_EQ(guide.totals.dueToINSS, M("515"));
    EXPECT_EQ(guide.totals.salaries, M("2500"));
    EXPECT_EQ(guide.totals.thirteenths, M("0"));
    EXPECT_EQ(guide.totals.fgts, M("200"));
    EXPECT_TRUE(guide.missingSheets.empty());
    EXPECT_TRUE(guide.leftOut.empty());

    const std::string page = Issue("03/2011");
    for (const char* part : {"03/2011", "ANA", "BIA", "1.234.567.890-0", "123456/00012", "03/04/1980",
                             "215,00", "515,00", "730,00", "2.500,00", "200,00", "JOSÉ &amp; FILHOS"})
        EXPECT_TRUE(Contains(page, part)) << part;
    EXPECT_FALSE(Contains(page, "{")) << "a placeholder was left in the page";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(GfipGuideTest, AVacationBeginningInTheMonthAddsItsInssAndTheGuideDepositsWhatThePaySheetDoes)
{
    const int id = Hire("MARIA", "1500");
    Add(D(10, 3, 2011), kVacation, D(8, 4, 2011));
    AddVacation({.start = D(10, 3, 2011), .days = 30, .salario = M("1500"), .ferias = M("1500"),
                 .umTerco = M("500"), .dobro = M("150"), .adiant13 = M("750"), .baseInss = M("2000"),
                 .comAd13 = "S"});
    Sheet(id, 2011, 3);
    const PayTaxes sheet = pay->Taxes();

    const GfipEmployeeValues v = Values(id, "03/2011");
    EXPECT_FALSE(v.recalculated);
    // The stored FGTS base already holds the vacation's part (1 500 + 500 − 150 × 4/3 = 1 800): the
    // guide takes it once, as the pay sheet deposited it.
    EXPECT_EQ(v.fgtsBase, M("2235,48"));
    EXPECT_EQ(v.fgtsBase, sheet.fgtsBase);
    EXPECT_EQ(v.employeeINSS, M("34,84"));
    // March holds 22 of the vacation's days: its base part (1 466,67) joins the month's 435,48 and
    // the table applies once: 34,84 + 136,35 for the employee, 52,26 + 176,00 for the employer.
    EXPECT_EQ(v.totalINSS, M("399,45"));
    EXPECT_EQ(v.vacationINSS, M("0"));  // the fixture's vacation row has no INSS of its own
    EXPECT_EQ(v.thirteenth, M("750"));  // the advance paid with the vacation
    EXPECT_EQ(v.thirteenthEmployeeINSS, M("60"));
    EXPECT_EQ(v.thirteenthEmployerINSS, M("90"));

    Cursor& vacations = context->DM.tblFERIAS;
    ASSERT_TRUE(vacations.Locate("DATAINI", {Value::Date(D(10, 3, 2011))}));
    ASSERT_TRUE(vacations.Edit());
    ASSERT_TRUE(vacations.SetMoney("INSS", M("180")));
    ASSERT_TRUE(vacations.Post());
    const GfipGuide guide = Build("03/2011", "<tr>{RemunSal}|{Remun13}</tr>\n");
    EXPECT_TRUE(Contains(guide.block, "<tr>2.235,48|750,00</tr>"));
    EXPECT_EQ(guide.totals.deducted, M("274,84"));  // 34,84 + 60,00 on the thirteenth + 180,00 on the vacation
    EXPECT_EQ(guide.totals.dueToINSS, M("489,45")); // 399,45 + 90,00
    EXPECT_EQ(guide.totals.fgts, sheet.fgtsDeposit);
    EXPECT_EQ(guide.totals.fgts, M("238,84"));
}

TEST_F(GfipGuideTest, DecemberTakesTheSecondInstalmentDatedInDecemberOnly)
{
    clock.Set(D(10, 1, 2012) + 0.5);
    const struct {
        const char* name;
        DateTime secondDate;
        const char* remun13;
    } cases[] = {{"ANA", D(20, 12, 2011), "<tr>ANA|500,00</tr>"}, {"BIA", D(5, 1, 2012), "<tr>BIA|</tr>"}};
    for (const auto& c : cases) {
        const int id = Hire(c.name, "1000");
        AddThirteenth(2011, D(20, 11, 2011), M("500"), M("500"));
        Cursor& thirteenth = context->DM.tblDECTERC;
        ASSERT_TRUE(thirteenth.Edit());
        ASSERT_TRUE(thirteenth.SetDate("DATA_PARC2", c.secondDate));
        ASSERT_TRUE(thirteenth.Post());
        Sheet(id, 2011, 12);
        Sheet(id, 2011, 11);
    }
    const GfipGuide december = Build("12/2011", "<tr>{D_Nome}|{Remun13}</tr>\n");
    for (const auto& c : cases) EXPECT_TRUE(Contains(december.block, c.remun13)) << c.remun13;
    EXPECT_EQ(december.totals.thirteenths, M("500"));
    EXPECT_EQ(december.totals.fgts, M("200"));  // 8 % of 1 000 + 1 000 + 500
    // November has both first instalments.
    EXPECT_EQ(Build("11/2011", "").totals.thirteenths, M("1000"));
}

TEST_F(GfipGuideTest, AMonthKeptWithoutDeductingTheInssStillShowsItsInss)
{
    const int id = Hire("MARIA", "1500");
    Sheet(id, 2011, 3);
    pay->ToggleINSSDeduction();
    ASSERT_EQ(int(pay->Save().status), int(PaySaveStatus::Saved));
    // As kept now: "DPRV" at zero, marked as paid by the employer, with the month's total.
    GfipEmployeeValues v = Values(id, "03/2011");
    EXPECT_EQ(v.employeeINSS, M("135"));
    EXPECT_EQ(v.totalINSS, M("315"));

    // As an earlier version kept it: no "DPRV" row at all.
    context->selection.FilterPayLines("2011-03");
    ASSERT_TRUE(context->DM.tblFOLHA.Locate("LEGENDA", {Value::Text("DPRV")}));
    context->DM.SilentDelete = true;
    ASSERT_TRUE(context->DM.tblFOLHA.Delete());
    context->DM.SilentDelete = false;
    v = Values(id, "03/2011");
    EXPECT_TRUE(v.recalculated);
    EXPECT_EQ(v.employeeINSS, M("135"));
    EXPECT_EQ(v.totalINSS, M("315"));
    EXPECT_EQ(v.fgtsBase, M("1500"));
    const GfipGuide guide = Build("03/2011", "");
    EXPECT_EQ(guide.totals.deducted, M("135"));
    EXPECT_EQ(guide.totals.dueToINSS, M("315"));
}

TEST_F(GfipGuideTest, CalculatingAnotherEmployeesSheetLeavesTheSelectionAsItWas)
{
    const int ana = Hire("ANA", "1500");
    Sheet(ana, 2011, 3);
    const int bia = Hire("BIA", "1000");
    Select(bia);
    context->DM.tblFERIAS.SetFilter("");  // as the FGTS window leaves it
    const auto taxes = StoredSheetTaxes(*context, ana, 2011, 3);
    ASSERT_TRUE(taxes.has_value());
    EXPECT_EQ(taxes->totalINSS, M("315"));
    EXPECT_FALSE(StoredSheetTaxes(*context, bia, 2011, 3).has_value());
    EXPECT_EQ(context->selection.CurrentEmployee, bia);
    EXPECT_EQ(context->DM.tblDOM.AsInteger("ID"), bia);
    EXPECT_EQ(context->DM.tblCONTRATO.AsInteger("ID_DOM"), bia);
    EXPECT_EQ(context->DM.tblCONTRATO.Filter(), "ID_DOM = " + std::to_string(bia));
    EXPECT_EQ(context->DM.tblFERIAS.Filter(), "");
    EXPECT_EQ(context->selection.ContractFilled, true);
}

TEST_F(GfipGuideTest, EmployeesPastTheFourteenthRowAreNamedNotDropped)
{
    for (int n = 1; n <= 16; ++n) {
        const std::string name = std::string("EMPREGADA ") + (n < 10 ? "0" : "") + std::to_string(n);
        const int id = Hire(name, "1000");
        if (n != 3) AddStoredSheet(context->DM.tblFOLHA, id, "2011-03", M("1000"), M("80"), M("200"));
    }
    const GfipGuide guide = Build("03/2011", "<tr>{D_Nome}</tr>\n");
    // Position 3 has no sheet: thirteen filled rows; positions 15 and 16 do not fit.
    EXPECT_EQ(std::count(guide.block.begin(), guide.block.end(), '\n'), 13);
    EXPECT_EQ(guide.leftOut, (std::vector<std::string>{"EMPREGADA 15", "EMPREGADA 16"}));
    EXPECT_EQ(guide.totals.salaries, M("13000"));

    const std::string page = Issue("03/2011");
    EXPECT_TRUE(Contains(page, "EMPREGADA 14"));
    EXPECT_FALSE(Contains(page, "EMPREGADA 15"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string message = messages.Texts()[0];
    EXPECT_TRUE(Contains(message, "\nEMPREGADA 15\nEMPREGADA 16\n")) << message;
    EXPECT_EQ(message, LeftOutMessage({"EMPREGADA 15", "EMPREGADA 16"}));
}

TEST_F(GfipGuideTest, ASheetGoneAfterTheSelectionIsListedAfterTheGuide)
{
    const int ana = Hire("ANA", "1500");
    Sheet(ana, 2011, 3);
    FgtsGuides guides(*context);
    const auto selection = guides.Begin("03/2011");
    ASSERT_TRUE(selection.has_value());
    Select(ana);
    DeletePaySheetRows(*context, "2011-03");
    const FgtsGuides::Issue issue = guides.Prepare(*selection);
    ASSERT_TRUE(context->documents.ShowDocument(issue.templatePath).ok);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "plain");
    EXPECT_EQ(messages.Entries()[0].text, "Contracheques não encontrados:\n\nANA");
}

TEST_F(GfipGuideTest, AMalformedCompetenceOrNoCheckedEntryIssuesNothing)
{
    Sheet(Hire("ANA", "1500"), 2011, 3);
    FgtsGuides guides(*context);
    EXPECT_FALSE(guides.Begin("3/2011").has_value());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Especifique o mês como MM/AAAA"});
    EXPECT_EQ(context->guideCompetence, "3/2011");

    auto selection = guides.Begin("03/2011");
    ASSERT_TRUE(selection.has_value());
    selection->entries[0].checked = false;
    EXPECT_EQ(guides.Prepare(*selection).templatePath, "");
    EXPECT_EQ(context->documents.DocumentCode(), "");

    // Without the line template the guide is not shown.
    selection->entries[0].checked = true;
    std::filesystem::remove(paths.TemplatesDir() / kGfipLineTemplate);
    const FgtsGuides::Issue issue = guides.Prepare(*selection);
    EXPECT_EQ(issue.templatePath, "");
    EXPECT_NE(issue.error, "");
    EXPECT_EQ(context->documents.DocumentCode(), "");
}

TEST_F(GfipGuideTest, From2015TenTheWindowExplainsTheSingleGuideAndShowsTheFgtsOfEachEmployee)
{
    clock.Set(D(10, 2, 2025) + 0.5);
    Sheet(Hire("ANA", "1518"), 2025, 1);
    Sheet(Hire("BIA", "2000", D(1, 2, 2010), "N"), 2025, 1);  // FGTS is due whatever the option says
    messages.Clear();
    FgtsGuides guides(*context);
    const auto selection = guides.Begin("01/2025");
    ASSERT_TRUE(selection.has_value());
    EXPECT_TRUE(selection->singleGuide);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{SingleGuideExplanation("01/2025")});
    ASSERT_EQ(selection->entries.size(), 2u);
    EXPECT_TRUE(selection->entries[1].checked);
    const FgtsGuides::Issue issue = guides.Prepare(*selection);
    EXPECT_EQ(issue.templatePath, kFgtsStatementTemplate);
    EXPECT_EQ(context->documents.DocumentName(), "Demonstrativo do FGTS 2025-01");
    ASSERT_TRUE(context->documents.ShowDocument(issue.templatePath).ok);
    const std::string page = JoinLines(context->documents.Lines());
    // 8 % and 3,2 % of each salary: 121,44 + 48,58 and 160,00 + 64,00.
    for (const char* part : {"DEMONSTRATIVO DO FGTS NO DAE", "01/2025", "20/02/2025", "ANA", "BIA", "8,00%",
                             "3,20%", "121,44", "48,58", "170,02", "160,00", "64,00", "224,00", "281,44",
                             "112,58", "394,02"})
        EXPECT_TRUE(Contains(page, part)) << part;
    EXPECT_FALSE(Contains(page, "{")) << "a placeholder was left in the page";
}
