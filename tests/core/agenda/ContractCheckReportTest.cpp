// The printable check: one row per finding, escaped, with the link to its window.

#include <gtest/gtest.h>

#include "agenda/ContractCheckReport.h"
#include "agenda/Obligation.h"
#include "common/Encoding.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

TEST(ContractCheckReport, OneRowPerFindingWithTheLinkToItsWindow)
{
    const std::string templ = Cp1252ToUtf8(test::ReadFileBytes(KELVORA_SOURCE_DIR "/install/modelos/ConferirContrato.html"));
    DocumentLines lines = SplitLines(templ);
    const std::vector<Finding> findings = {
        {FindingKind::ConcessionEnded, 3, "ANA & BIA", "As férias do período 1 não foram concedidas até 28/02/2025.",
         "Conceder as férias já, pagas em dobro, em Férias.", kTaskVacations},
        {FindingKind::MissingSheets, 5, "CÉLIA", "Mês sem folha de pagamento: 02/2025.",
         "Calcular e gravar a folha de cada mês em Pagamentos mensais.", kTaskMonthlyPay},
    };
    FillContractCheckReport(lines, findings, EncodeDate(2025, 3, 10), "todos os empregados");
    const std::string text = JoinLines(lines);
    EXPECT_NE(text.find("<tr><td>ANA &amp; BIA</td><td>As férias do período 1 não foram concedidas até 28/02/2025."
                        "</td><td>Conceder as férias já, pagas em dobro, em Férias.</td><td>"
                        "<a href=\"kelvora:tarefa/6/3\">FÉRIAS</a></td></tr>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<a href=\"kelvora:tarefa/5/5\">PAGAMENTOS MENSAIS</a>"), std::string::npos);
    EXPECT_NE(text.find("Data da conferência: <b>10/03/2025</b>"), std::string::npos);
    EXPECT_NE(text.find("<b>2 itens a acertar.</b>"), std::string::npos);
    EXPECT_NE(text.find("Conferido: <b>todos os empregados</b>"), std::string::npos);
    for (const char* token : {"{Data}", "{Alcance}", "{LinhasConferencia}", "{Total}"})
        EXPECT_EQ(text.find(token), std::string::npos) << token;
}

struct LinkCase {
    const char* link;
    bool ok;
    int task, employee;
};

class TaskLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(TaskLinks, AreReadBackOnlyWhenWhole)
{
    const LinkCase& c = GetParam();
    int task = -1, employee = -1;
    EXPECT_EQ(ReadTaskLink(c.link, task, employee), c.ok) << c.link;
    if (c.ok) {
        EXPECT_EQ(task, c.task);
        EXPECT_EQ(employee, c.employee);
        EXPECT_EQ(TaskLink(task, employee), c.link);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskLinks,
                         ::testing::Values(LinkCase{"kelvora:tarefa/6/3", true, 6, 3},
                                           LinkCase{"kelvora:tarefa/11/120", true, 11, 120},
                                           LinkCase{"kelvora:tarefa/6/3x", false, 0, 0},
                                           LinkCase{"kelvora:tarefa/13/3", false, 0, 0},  // no such window
                                           LinkCase{"kelvora:tarefa/6/0", false, 0, 0},
                                           LinkCase{"http://exemplo/tarefa/6/3", false, 0, 0}));

}  // namespace
}  // namespace kelvora
