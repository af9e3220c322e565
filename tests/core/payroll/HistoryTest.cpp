#include "core/occurrences/OccurrenceFixture.h"
#include "common/Encoding.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/History.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class HistoryTest : public OccurrenceFixture {
protected:
    // An employee admitted on 01/02/2010 with one occurrence of each kind.
    void Contract(const std::string& experiencia = "N", const std::string& prazo = "")
    {
        const int id = AddEmployee("MARIA");
        AddContract(id, D(1, 2, 2010), Money::FromReais(1000), experiencia, prazo);
        Select(id);
        Add(D(20, 1, 2010), kUnjustifiedAbsence, D(20, 1, 2010));  // before the admission
        Add(D(1, 3, 2010), kSalaryChange, std::nullopt, Money::FromReais(1100));
        Add(D(5, 3, 2010), kSalaryAdvance, std::nullopt, Money::FromCents(20050));
        Add(D(8, 3, 2010), kUnjustifiedAbsence, D(8, 3, 2010));
        Add(D(10, 4, 2010), kMedicalCertificate);  // no end date
        Add(D(1, 6, 2010), kSicknessBenefit, D(10, 6, 2010));
        Add(D(1, 9, 2010), kMaternityLeave, D(29, 12, 2010));
        Add(D(3, 1, 2011), kVacation, D(1, 2, 2011), Money(), 1);
    }

    // Each event as "date | type | complement".
    std::vector<std::string> Lines(const HistoryOptions& options)
    {
        std::vector<std::string> lines;
        for (const HistoryEvent& e : HistoryEvents(*context, options))
            lines.push_back(e.date + " | " + e.type + " | " + e.complement);
        return lines;
    }
};

}  // namespace

TEST_F(HistoryTest, ListsTheContractsLifeFromTheAdmission)
{
    Contract();
    EXPECT_EQ(Lines({}), (std::vector<std::string>{
                             "01/02/2010 | Admissão | Salário inicial: 1.000,00",
                             "01/03/2010 | Alteração Salarial | Novo salário: 1.100,00",
                             "05/03/2010 | Adiantamento (vale) | Valor: 200,50",
                             "08/03/2010 | Falta não justificada | &nbsp;",
                             "10/04/2010 | Afastamento por doença (com atestado médico) | Data final: &lt;N/I&gt;",
                             "01/06/2010 | Afastamento por auxílio-doença | Data final: 10/06/2010",
                             "01/09/2010 | Afastamento por licença-maternidade | Data final: 29/12/2010",
                             "03/01/2011 | Férias | Data final: 01/02/2011"}));
}

TEST_F(HistoryTest, UncheckedBoxesLeaveOutAbsencesAndAdvances)
{
    Contract();
    HistoryOptions options;
    options.includeAbsences = false;
    options.includeAdvances = false;
    const std::vector<std::string> lines = Lines(options);
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Falta"), std::string::npos) << line;
        EXPECT_EQ(line.find("Adiantamento"), std::string::npos) << line;
    }
    options.includeAdvances = true;
    EXPECT_EQ(Lines(options).size(), 7u);
}

TEST_F(HistoryTest, ExperienceTermFollowsTheInitialSalaryWithItsTextEscaped)
{
    Contract("S", "90 dias (45 + 45) <b>");
    EXPECT_EQ(HistoryEvents(*context, {}).front().complement,
              "Salário inicial: 1.000,00<br>Contrato por experiência pelo prazo de 90 dias (45 + 45) &lt;b&gt;");
}

// Termination with notice (11, 21): occurrences up to 30 days after the date; else up to the date.
struct TerminationCase {
    const char* code;
    std::vector<std::string> tail;  // the last lines
};

class HistoryTerminationTest : public HistoryTest, public ::testing::WithParamInterface<TerminationCase> {};

TEST_P(HistoryTerminationTest, CutsOffTheOccurrencesAndEndsWithTheTermination)
{
    const int id = AddEmployee("MARIA");
    AddContract(id, D(1, 2, 2010), Money::FromReais(1000));
    Select(id);
    Add(D(10, 5, 2011), kUnjustifiedAbsence, D(10, 5, 2011));
    Add(D(9, 6, 2011), kUnjustifiedAbsence, D(9, 6, 2011));
    Add(D(10, 6, 2011), kUnjustifiedAbsence, D(10, 6, 2011));
    AddTermination(D(10, 5, 2011), GetParam().code);
    std::vector<std::string> lines = Lines({});
    lines.erase(lines.begin());  // the admission
    EXPECT_EQ(lines, GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, HistoryTerminationTest,
    ::testing::Values(
        TerminationCase{"11", {"10/05/2011 | Falta não justificada | &nbsp;",
                               "09/06/2011 | Falta não justificada | &nbsp;",
                               "10/05/2011 | Aviso prévio | ", "10/05/2011 | Demissão sem justa causa | "}},
        TerminationCase{"21", {"10/05/2011 | Falta não justificada | &nbsp;",
                               "09/06/2011 | Falta não justificada | &nbsp;",
                               "10/05/2011 | Aviso prévio | ",
                               "10/05/2011 | Demissão a pedido do empregado | "}},
        TerminationCase{"12", {"10/05/2011 | Falta não justificada | &nbsp;",
                               "10/05/2011 | Demissão sem justa causa | "}},
        TerminationCase{"91", {"10/05/2011 | Falta não justificada | &nbsp;", "10/05/2011 |  | "}},
        TerminationCase{"AC", {"10/05/2011 | Falta não justificada | &nbsp;",
                               "10/05/2011 | Acordo entre empregado e empregador | "}},
        TerminationCase{"", {"10/05/2011 | Falta não justificada | &nbsp;",
                             "09/06/2011 | Falta não justificada | &nbsp;",
                             "10/06/2011 | Falta não justificada | &nbsp;"}}),
    [](const ::testing::TestParamInfo<TerminationCase>& info) {
        return std::string("Code") + (*info.param.code ? info.param.code : "None");
    });

TEST(HistoryReasons, TextOfEveryReasonCode)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {{11, "Demissão sem justa causa"}, {12, "Demissão sem justa causa"},
                 {90, "Demissão sem justa causa"}, {21, "Demissão a pedido do empregado"},
                 {22, "Demissão a pedido do empregado"}, {23, "Demissão a pedido do empregado"},
                 {30, "Falecimento do empregado"}, {40, "Término do contrato de experiência"},
                 {50, "Rescisão antecipada do contrato"}, {60, "Rescisão antecipada do contrato"},
                 {70, "Aposentadoria"}, {80, "Demissão por justa causa"}, {91, ""}, {0, ""},
                 {100, "Acordo entre empregado e empregador"}};
    for (const auto& c : cases) EXPECT_EQ(TerminationReasonText(c.code), c.text) << c.code;
}

TEST(HistoryFill, LinesFromTheTemplateJoinedByLineBreaks)
{
    const std::string lineTemplate = "<tr><td>{DATA}</td><td>{TIPO}</td><td>{COMPL}{COMPL}</td></tr>";
    DocumentLines page = {"<table>", "{RELACAO}", "</table>"};
    FillHistory(page, lineTemplate,
                {{"01/02/2010", "Admissão", "a<br>b"}, {"02/02/2010", "R&D <x>", "&nbsp;"}});
    EXPECT_EQ(page, (DocumentLines{"<table>", "<tr><td>01/02/2010</td><td>Admissão</td><td>a<br>ba<br>b</td></tr>",
                                   "<tr><td>02/02/2010</td><td>R&amp;D &lt;x&gt;</td><td>&nbsp;&nbsp;</td></tr>",
                                   "</table>"}));
}

TEST_F(HistoryTest, PreviewFillsTheInstalledTemplates)
{
    std::filesystem::create_directories(folder.Path() / "modelos");
    for (const char* name : {"Historico.html", "linhahistorico.dat"})
        std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos" / name,
                                   folder.Path() / "modelos" / name);
    Contract();
    HistoryReport report(*context);
    report.Options().includeAdvances = false;
    const DocumentService::Page page = report.Preview();
    ASSERT_TRUE(page.ok) << page.error;
    EXPECT_EQ(context->documents.DocumentCode(), "HST");
    const std::string html = Cp1252ToUtf8(ReadFileBytes(page.file));
    EXPECT_NE(html.find("<tr><td align=\"center\">01/02/2010</td><td>Admissão</td>"
                        "<td>Salário inicial: 1.000,00</td></tr>\r\n"
                        "<tr><td align=\"center\">01/03/2010</td><td>Alteração Salarial</td>"),
              std::string::npos) << html;
    EXPECT_EQ(html.find("Adiantamento (vale)"), std::string::npos);
    EXPECT_NE(html.find("Data final: &lt;N/I&gt;"), std::string::npos);
    EXPECT_NE(html.find("MARIA"), std::string::npos);
    EXPECT_EQ(html.find('{'), std::string::npos) << "a placeholder was left unfilled";
}

TEST_F(HistoryTest, PreviewWithoutTheLineTemplateSaysWhy)
{
    Contract();
    HistoryReport report(*context);
    const DocumentService::Page page = report.Preview();
    EXPECT_FALSE(page.ok);
    EXPECT_NE(page.error.find("linhahistorico.dat"), std::string::npos) << page.error;
}
