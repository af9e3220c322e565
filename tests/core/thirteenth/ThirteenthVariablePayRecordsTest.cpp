#include <gtest/gtest.h>

#include "core/thirteenth/ThirteenthFixture.h"
#include "core/worktime/RecordedOvertime.h"
#include "thirteenth/ThirteenthDocuments.h"
#include "thirteenth/ThirteenthMemory.h"

namespace kelvora::test {
namespace {

class ThirteenthVariablePayRecordsTest : public ThirteenthFixture {};

}  // namespace

// Ten hours of overtime a month in 2022 (1.212,00 ÷ 220 × 1,5 = 8,2636… an hour): the first
// instalment on 30/11 takes half the twelfths of the salary and of the average of January to
// October, (1.212,00 + 82,64) × 12 ÷ 24 = 647,32; the December payment 1/11 of January to
// November, 1.212,00 + 82,64. December's 21 hours revise it by 10 January to 131 h ÷ 12 = 90,21.
TEST_F(ThirteenthVariablePayRecordsTest, BothInstalmentsAndTheRevisionFromTheTimeRecord)
{
    const int employee = Hire(D(15, 1, 2023), D(1, 3, 2021), M("1212"));
    for (int month = 1; month <= 11; ++month)
        ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, 2022, month, 5, 120));
    ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, 2022, 12, 7, 180));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2022, "30/11/2022", "20/12/2022");
    EXPECT_EQ(Amount(2022, "VALOR_PARC1"), "647,32");
    EXPECT_EQ(Amount(2022, "BRUTO"), "1.294,64");
    EXPECT_EQ(Amount(2022, "VALOR_PARC2"), "647,32");

    const ThirteenthAmounts saved = t.SavedFigures();
    ASSERT_TRUE(saved.adjustment);
    EXPECT_EQ(FormatMoneyN(saved.adjustment->revisedGross), "1.302,21");
    EXPECT_EQ(FormatMoneyN(saved.adjustment->gross), "7,57");
    EXPECT_NE(t.View().adjustment.find("R$ 7,57"), std::string::npos) << t.View().adjustment;

    const ThirteenthDocumentInputs documents = GatherThirteenthDocumentInputs(*context, t);
    ThirteenthMemoryData memory{documents.receipt, documents.inputs, documents.amounts};
    const std::string html = ThirteenthMemoryHtml(memory);
    for (const char* expected : {"Média das horas variáveis de janeiro a novembro (1/11)", "<td>10/2022</td><td align=\"right\">10:00</td>",
                                 "Ajuste até 10 de janeiro de 2023", "<td>12/2022</td><td align=\"right\">21:00</td>",
                                 "Diferença do 13º: R$ 7,57"})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
}

// Until December is recorded there is no revision to show; the December payment is the same.
TEST_F(ThirteenthVariablePayRecordsTest, NoRevisionBeforeDecemberIsRecorded)
{
    const int employee = Hire(D(21, 12, 2022), D(1, 3, 2021), M("1212"));
    for (int month = 1; month <= 11; ++month)
        ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, 2022, month, 5, 120));
    ThirteenthSalary& t = Thirteenth();
    SaveBoth(t, 2022, "30/11/2022", "20/12/2022");
    EXPECT_EQ(Amount(2022, "BRUTO"), "1.294,64");
    EXPECT_FALSE(t.SavedFigures().adjustment);
    EXPECT_EQ(t.View().adjustment, "");
}

}  // namespace kelvora::test
