#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "core/occurrences/OccurrenceFixture.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"
#include "thirteenth/ThirteenthMemory.h"

namespace kelvora::test {
namespace {

// 2011, 3 000,00 a month, the first half paid on 30/11: the memory explains the figures the
// settlement receipt prints (INSS 11 % of 3 000,00; IRRF 15 % × 2 670,00 − 293,58).
TEST(ThirteenthMemory, ExplainsTheSettlementReceipt)
{
    const std::filesystem::path conf = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
    ScriptedMessages messages;
    TaxTables tables;
    LoadTaxTables(CompetenceKey(2011, 12), conf, tables, messages);
    std::vector<TaxTableProblem> problems;
    const LawRules rules = Legislation::Load(conf, problems).ForMonth(2011, 12, ConfiguredRates());

    ThirteenthMemoryData data;
    data.inputs.year = 2011;
    data.inputs.months = 12;
    data.inputs.monthsWithMaternity = 12;
    data.inputs.firstDate = D(30, 11, 2011);
    data.inputs.salaryAtFirstDate = M("3000");
    data.inputs.secondDate = D(20, 12, 2011);
    data.inputs.salaryAtDecember = M("3000");
    data.amounts = CalculateThirteenth(data.inputs, tables, rules);
    data.receipt.year = 2011;
    data.receipt.firstValue = *data.amounts.firstValue;
    data.receipt.firstDate = data.inputs.firstDate;
    data.receipt.secondDate = data.inputs.secondDate;
    data.receipt.gross = *data.amounts.gross;
    data.receipt.inss = *data.amounts.inss;
    data.receipt.irrf = *data.amounts.irrf;
    data.receipt.net = *data.amounts.net;

    const std::string html = ThirteenthMemoryHtml(data);
    for (const char* expected :
         {"13º do ano: salário de dezembro R$ 3.000,00 × 12 ÷ 12 = R$ 3.000,00.",
          "Primeira parcela: R$ 1.500,00, paga em 30/11/2011.", "INSS do empregado: R$ 330,00",
          "base R$ 2.670,00", "INSS R$ 330,00; IRRF R$ 106,92.",
          "Créditos R$ 3.000,00 menos descontos (IRRF, INSS e primeira parcela) R$ 1.936,92 = R$ 1.063,08."})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
    EXPECT_EQ(html.find("diferem"), std::string::npos);

    data.receipt.irrf = M("100");  // stored under other figures
    EXPECT_NE(ThirteenthMemoryHtml(data).find("Os valores gravados diferem"), std::string::npos);
}

}  // namespace
}  // namespace kelvora::test
