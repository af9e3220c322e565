#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "core/worktime/RecordedOvertime.h"
#include "termination/TerminationGathering.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class TerminationVariablePayRecordsTest : public VacationFixture {};

}  // namespace

// Ten hours of overtime in each of the twelve months before a dismissal on 10/06/2022 (admitted
// 01/03/2020, 36 days of paid notice): the last months' average and the year's are both 10 h ×
// 1.212,00 ÷ 220 × 1,5 = 82,64. The notice is 1.294,64 × 36 ÷ 30 = 1.553,57; the thirteenth's
// 5 twelfths 1.294,64 × 5 ÷ 12 = 539,43; the vacation due 1.294,64, the older period double.
TEST_F(TerminationVariablePayRecordsTest, NoticeThirteenthAndVacationsFromTheTimeRecord)
{
    UseInstalledLaw();
    clock.Set(D(20, 6, 2022));
    const int employee = Employee(D(1, 3, 2020), M("1212"));
    for (int i = 0; i < 12; ++i) {
        const int index = 2021 * 12 + 5 + i;  // June 2021 to May 2022
        ASSERT_TRUE(RecordMonthWithOvertime(context->DM, employee, index / 12, index % 12 + 1, 5, 120));
    }
    const TerminationRecord record{12, D(10, 6, 2022), true};
    const TerminationInputs in = GatherTerminationInputs(*context, record, false);
    EXPECT_EQ(FormatMoneyN(in.variablePay.lastMonths.Monthly()), "82,64");
    EXPECT_EQ(FormatMoneyN(in.variablePay.year.Monthly()), "82,64");
    EXPECT_EQ(in.variablePay.year.basis.months.size(), 5u);

    const TerminationResult r = CalculateStoredTermination(*context, record);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatMoneyN(r.noticePaid), "1.553,57");
    EXPECT_EQ(FormatMoneyN(r.thirteenth), "539,43");
    EXPECT_EQ(FormatMoneyN(r.vacationDue), "1.294,64");
    EXPECT_EQ(FormatMoneyN(r.vacationDouble), "2.589,28");
    EXPECT_EQ(FormatMoneyN(r.salaryBalance), "404,00");  // 1.212,00 × 10 ÷ 30: the balance stays on S
}

// Without a time record the termination is the salary's.
TEST_F(TerminationVariablePayRecordsTest, WithoutARecordTheSalaryAlone)
{
    UseInstalledLaw();
    clock.Set(D(20, 6, 2022));
    Employee(D(1, 3, 2020), M("1212"));
    const TerminationResult r = CalculateStoredTermination(*context, {12, D(10, 6, 2022), true});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatMoneyN(r.noticePaid), "1.454,40");
    EXPECT_FALSE(r.variablePay.lastMonths.Any());
}
