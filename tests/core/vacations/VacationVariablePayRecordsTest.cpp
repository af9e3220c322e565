#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "core/worktime/RecordedOvertime.h"
#include "vacations/VacationMemory.h"
#include "vacations/VacationSession.h"

namespace kelvora::test {
namespace {

class VacationVariablePayRecordsTest : public VacationFixture {
protected:
    void SetUp() override
    {
        UseInstalledLaw();
        clock.Set(D(1, 12, 2022));
        employee = Employee(D(1, 3, 2021), M("1212"));
    }
    int employee = 0;
};

}  // namespace

// Overtime recorded in the acquisition period (03/2021 to 02/2022): 10 hours in each month but
// February, which has no time record and counts as none. 110 h ÷ 12 × 1.212,00 ÷ 220 × 1,5 =
// 75,75 joins the salary for the vacation pay and its third.
TEST_F(VacationVariablePayRecordsTest, AVacationAfterMonthsWithOvertime)
{
    for (int i = 0; i < 11; ++i) {
        const int index = 2021 * 12 + 2 + i;  // March 2021 onward
        ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, index / 12, index % 12 + 1, 5, 120));
    }
    VacationSession s(*context);
    ASSERT_TRUE(s.Activate());
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(1, 3, 2022));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(FormatMoneyN(s.Record().salario), "1.212,00");
    EXPECT_EQ(FormatMoneyN(s.Record().ferias), "1.287,75");
    EXPECT_EQ(FormatMoneyN(s.Record().umTerco), "429,25");
    EXPECT_EQ(FormatMoneyN(s.Record().baseInss), "1.717,00");

    const std::string html = VacationMemoryHtml(s.MemoryData());
    for (const char* expected : {"<td>03/2021</td><td align=\"right\">10:00</td>", "<td>02/2022</td><td align=\"right\">—</td>",
                                 "Média (÷ 12)</b></td><td align=\"right\">9,17 h</td>",
                                 "(salário R$ 1.212,00 + média das verbas variáveis R$ 75,75 = R$ 1.287,75)"})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
    EXPECT_EQ(html.find("regra da época"), std::string::npos) << html;
}

// A month recorded without overtime changes nothing and shows no average.
TEST_F(VacationVariablePayRecordsTest, RecordsWithoutOvertimeLeaveTheVacationAsItWas)
{
    ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, 2021, 5, 0, 0));
    VacationSession s(*context);
    ASSERT_TRUE(s.Activate());
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(1, 3, 2022));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(FormatMoneyN(s.Record().ferias), "1.212,00");
    EXPECT_EQ(VacationMemoryHtml(s.MemoryData()).find("Média"), std::string::npos);
}

}  // namespace kelvora::test
