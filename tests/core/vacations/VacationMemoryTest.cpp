#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "vacations/VacationMemory.h"
#include "vacations/VacationSession.h"

namespace kelvora::test {
namespace {

class VacationMemoryTest : public VacationFixture {
protected:
    std::string MemoryOf(DateTime admission, DateTime start, const char* salary)
    {
        UseInstalledLaw();
        Employee(admission, M(salary));
        VacationSession s(*context);
        EXPECT_TRUE(s.Activate());
        EXPECT_TRUE(s.Mark());
        s.SetStart(start);
        EXPECT_TRUE(s.Save());
        return VacationMemoryHtml(s.MemoryData());
    }
};

// The memory explains the figures the receipt prints: 25 days in July and 5 in August 2025, each
// month's INSS on its total, the income tax of the month paid and the receipt's net.
TEST_F(VacationMemoryTest, ExplainsTheReceiptsFigures)
{
    clock.Set(D(1, 12, 2025));
    const std::string html = MemoryOf(D(1, 3, 2024), D(7, 7, 2025), "2200");
    for (const char* expected :
         {"Férias de 07/07/2025 a 05/08/2025: 30 dias de descanso.", "Pagamento e recibo em 05/07/2025",
          "Mês 07/2025: 25 dias de férias", "= R$ 205,90, retido neste recibo.", "Mês 08/2025: 5 dias de férias",
          "= R$ 44,00, retido neste recibo.", "INSS retido no recibo: R$ 249,90.",
          "regras do mês do pagamento (07/2025)", "IRRF retido: R$ 0,00.",
          "Créditos R$ 2.933,33 menos descontos R$ 249,90 = R$ 2.683,43."})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
}

// A vacation stored under an earlier rule keeps its figures, and the memory says so.
TEST_F(VacationMemoryTest, AStoredVacationOfAnEarlierRuleIsExplainedAsStored)
{
    VacationMemoryData data;
    data.record.start = D(6, 6, 2011);
    data.record.dias = 30;
    data.record.ferias = M("1500");
    data.record.umTerco = M("500");
    data.record.inss = M("220");  // the old rule: 11 % of 2 000,00 alone
    data.amounts.dias = 30;
    data.amounts.ferias = M("1500");
    data.amounts.umTerco = M("500");
    data.amounts.inss = M("220,83");
    data.periodText = "15/03/2010 a 14/03/2011";
    const std::string html = VacationMemoryHtml(data);
    EXPECT_NE(html.find("gravadas com a regra da época"), std::string::npos) << html;
    EXPECT_NE(html.find("INSS R$ 220,00"), std::string::npos) << html;
    EXPECT_NE(html.find("= R$ 1.780,00."), std::string::npos) << html;
}

}  // namespace
}  // namespace kelvora::test
