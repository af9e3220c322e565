// "Conferir contrato" over a data folder: sheets to redo after the tables change, and the
// selection left as it was.

#include "agenda/ContextCheck.h"
#include "core/agenda/TwoEmployeesFixture.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class ContextCheckTest : public TwoEmployeesFixture {};

}  // namespace

TEST_F(ContextCheckTest, ASheetUnderChangedTablesIsToRedoAndTheSelectionStays)
{
    const auto redo = [&] {
        std::vector<std::string> lines;
        for (const Finding& f : ContextContractCheck(*context, ana))
            if (f.kind == FindingKind::SheetToRedo) lines.push_back(f.what);
        return lines;
    };
    EXPECT_TRUE(redo().empty());
    // The INSS table becomes progressive: 8 % of 1 000,00 + 9 % of 600,00 instead of 9 % of 1 600,00.
    WriteTaxTables(kProgressiveINSS);
    EXPECT_EQ(redo(), (std::vector<std::string>{"Folha de 01/2025 calculada com tabelas ou regras que mudaram "
                                                "depois (INSS gravado 144,00, agora 134,00)."}));
    EXPECT_EQ(context->selection.CurrentEmployee, bia);
    EXPECT_EQ(context->DM.tblCONTRATO.AsInteger("ID_DOM"), bia);
    // February has no sheet for either.
    int missing = 0;
    for (const Finding& f : ContextContractCheck(*context, 0))
        if (f.kind == FindingKind::MissingSheets && f.what == "Mês sem folha de pagamento: 02/2025.") ++missing;
    EXPECT_EQ(missing, 2);
}


// A month whose recomputation would stop at a message (here, its income-tax table is missing)
// says nothing and is not judged; the message is not lost for the pay window.
TEST_F(ContextCheckTest, AMonthThatNeedsAMessageIsNotJudgedAndShowsNothing)
{
    WriteTaxTables(kProgressiveINSS);
    messages.Clear();
    std::filesystem::remove(paths.ConfDir() / "Tabela_IRPF.dat");
    const std::vector<Finding> findings = ContextContractCheck(*context, ana);
    for (const Finding& f : findings) EXPECT_NE(f.kind, FindingKind::SheetToRedo) << f.what;
    EXPECT_TRUE(messages.Texts().empty());
    // The pay window still tells of the missing table.
    Select(ana);
    Pay(2025, 1);
    EXPECT_FALSE(messages.Texts().empty());
}
