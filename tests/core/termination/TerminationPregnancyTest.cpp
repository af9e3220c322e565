#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "core/vacations/VacationFixture.h"
#include "termination/TerminationFlow.h"
#include "termination/TerminationStore.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

TerminationResult Pregnant(int code, DateTime data, DateTime childBirth)
{
    TerminationInputs in = TerminationOf(code, data, Day(10, 2, 2020), "2000");
    in.record.childBirth = childBirth;
    return CalculateTermination(in);
}

}  // namespace

// The stability lasts to five months after the childbirth; what the notice does not pay is
// indemnified: the salaries, with the thirteenth and vacation twelfths of those months.
TEST(PregnantEmployeeStability, IndemnifiedFromTheNoticesEndToFiveMonthsAfterTheChildbirth)
{
    // Notice paid, 42 days from 15/07/2024: it runs to 26/08/2024; the stability to 10/02/2025,
    // 5 months and 15 days later.
    const TerminationResult paid = Pregnant(92, Day(15, 7, 2024), Day(10, 9, 2024));
    ASSERT_TRUE(paid.ok);
    EXPECT_EQ(DateText(paid.stabilityEnd), "10/02/2025");
    EXPECT_EQ(FormatMoneyN(paid.pregnancyIndemnity), "11.000,00");  // 5 × 2000 + 15 × 2000 ÷ 30
    EXPECT_EQ(paid.stabilityMonths, 6);
    EXPECT_EQ(FormatMoneyN(paid.pregnancyThirteenth), "1.000,00");
    EXPECT_EQ(FormatMoneyN(paid.pregnancyVacation), "1.000,00");
    EXPECT_EQ(FormatMoneyN(paid.pregnancyVacationThird), "333,33");
    bool listed = false;
    for (const TerminationRow& row : paid.rows)
        listed |= row.label == "Indenização da estabilidade da gestante (até 10/02/2025)" && row.credit == M("11000");
    EXPECT_TRUE(listed);

    // Worked notice from 01/06/2024: separation 01/07, the 12 days paid beyond reach 13/07; the
    // stability ends on 01/12/2024: 4 months and 18 days.
    const TerminationResult worked = Pregnant(91, Day(1, 6, 2024), Day(1, 7, 2024));
    EXPECT_EQ(DateText(worked.dates.projectedEnd), "13/07/2024");
    EXPECT_EQ(FormatMoneyN(worked.pregnancyIndemnity), "9.200,00");

    // A stability already over, and an old record without the childbirth: nothing to indemnify
    // (never a flat four salaries).
    EXPECT_EQ(Pregnant(92, Day(15, 7, 2024), Day(1, 1, 2024)).pregnancyIndemnity, M("0"));
    EXPECT_EQ(Pregnant(92, Day(15, 7, 2024), 0).pregnancyIndemnity, M("0"));
}

// The notice page asks the childbirth of reason 9 before it goes on.
TEST(PregnantEmployeeStability, TheNoticePageAsksTheChildbirth)
{
    TerminationFlow flow;
    flow.Activate(std::nullopt, TerminationPeople{"Feminino", false, {}, Day(10, 2, 2020)});
    flow.CheckReason(TerminationReason::PregnantDismissal);
    ASSERT_TRUE(flow.AdvanceFromReason().moved);
    flow.CheckPaidNotice();
    flow.SetDate(Day(15, 7, 2024));
    const FlowStep refused = flow.AdvanceFromNotice();
    EXPECT_FALSE(refused.moved);
    EXPECT_EQ(refused.message, kChildBirthMissing);
    flow.SetChildBirth(Day(10, 9, 2024));
    EXPECT_TRUE(flow.AdvanceFromNotice().moved);
    EXPECT_EQ(flow.Record().code, 92);
    EXPECT_EQ(flow.Record().childBirth, Day(10, 9, 2024));
}

namespace {
class PregnancyStoreTest : public VacationFixture {};
}  // namespace

// The childbirth is kept in MOTIVO and read back only for the pregnant employee's codes.
TEST_F(PregnancyStoreTest, TheChildbirthIsKept)
{
    Employee(D(10, 2, 2020), M("2000"));
    std::string message;
    ASSERT_TRUE(InsertTerminationRow(context->DM, 1, context->selection.CurrentEmployee, message)) << message;
    TerminationRecord record{92, D(15, 7, 2024), true};
    record.childBirth = D(10, 9, 2024);
    ASSERT_TRUE(WriteTerminationRecord(context->DM, record, message)) << message;
    EXPECT_EQ(context->DM.tblRESCISAO.AsText("MOTIVO"), "10/09/2024");
    EXPECT_EQ(ReadTerminationRecord(context->DM.tblRESCISAO)->childBirth, D(10, 9, 2024));
    ASSERT_TRUE(WriteTerminationRecord(context->DM, {12, D(15, 7, 2024), true}, message)) << message;
    EXPECT_EQ(context->DM.tblRESCISAO.AsText("MOTIVO"), "");
}
