// The calendar over a data folder, and the command line that shows it by the same code.

#include "agenda/ContextAgenda.h"
#include "core/agenda/TwoEmployeesFixture.h"
#include "support/CommandOutput.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class ContextAgendaTest : public TwoEmployeesFixture {};

}  // namespace

TEST_F(ContextAgendaTest, TheCommandLineListsWhatThePanelLists)
{
    const std::vector<Obligation> panel = ContextAgenda(*context, D(10, 3, 2025), D(9, 5, 2025));
    ASSERT_FALSE(panel.empty());
    context.reset();  // the command line takes the data folder's lock itself

    const std::string base = std::string(KELVORA_CALC) + " agenda --csv --conf '" + paths.ConfDir().string()
                             + "' --pasta '" + paths.DataDir().string() + "' --hoje 2025-03-10";
    const std::string out = CommandOutput(base + " --de 2025-03-10 --ate 2025-05-09");
    // Header, then one line per obligation in the panel's order.
    std::string expected = "vencimento;empregado;nome;obrigacao;descricao;situacao;custo;acao;id\n";
    for (const Obligation& o : panel)
        expected += DateText(o.due) + ";" + std::to_string(o.employeeId) + ";" + o.employeeName + ";"
                    + ObligationKindKey(o.kind) + ";" + o.title + ";" + (o.overdue ? "vencido" : "a vencer") + ";"
                    + o.cost + ";" + o.action + ";" + o.uid + "\n";
    EXPECT_EQ(out, expected);
    // February's salary of ANA (no sheet) is overdue and first; her January DAE is kept.
    EXPECT_NE(out.find("\n07/03/2025;" + std::to_string(ana) + ";ANA;salario;Salário de 02/2025;vencido;"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("guia-" + std::to_string(ana) + "-2025-01@"), std::string::npos) << out;

    EXPECT_EQ(CommandOutput(base + " --de 2025-03-10 --ate 2025-03-01 2>&1 >/dev/null; echo $?"),
              "kelvora-calc: --ate (01/03/2025) é anterior a --de (10/03/2025)\n2\n");
}
