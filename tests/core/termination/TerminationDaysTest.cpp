#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationFlow.h"
#include "termination/TerminationLetters.h"

using namespace kelvora;
using namespace kelvora::test;

// The salary balance: the day's salary is the month's ÷ 30, whatever the month's length; a whole
// month worked is the month's salary.
struct BalanceCase {
    const char* what;
    DateTime separation;
    DateTime admission;
    int days;
    const char* balance;  // with S = 3.100,00
};

class SalaryBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(SalaryBalance, IsTheDaysSalaryTimesTheDays)
{
    const BalanceCase& c = GetParam();
    const TerminationResult r = CalculateTermination(TerminationOf(30, c.separation, c.admission, "3100"));
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.balanceDays, c.days) << c.what;
    EXPECT_EQ(FormatMoneyN(r.salaryBalance), c.balance) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ByMonth, SalaryBalance,
    ::testing::Values(
        BalanceCase{"19 days of a 31-day month", Day(19, 7, 2024), Day(1, 2, 2020), 19, "1.963,33"},
        BalanceCase{"30 days of a 31-day month", Day(30, 7, 2024), Day(1, 2, 2020), 30, "3.100,00"},
        BalanceCase{"a whole 31-day month", Day(31, 7, 2024), Day(1, 2, 2020), 30, "3.100,00"},
        BalanceCase{"a whole February", Day(28, 2, 2023), Day(1, 2, 2020), 30, "3.100,00"},
        BalanceCase{"a whole leap February", Day(29, 2, 2024), Day(1, 2, 2020), 30, "3.100,00"},
        BalanceCase{"14 days of February", Day(14, 2, 2023), Day(1, 2, 2020), 14, "1.446,67"},
        BalanceCase{"admitted on the 10th, out on the 25th", Day(25, 3, 2011), Day(10, 3, 2011), 16, "1.653,33"},
        BalanceCase{"admitted on the 1st, out on the 31st", Day(31, 3, 2011), Day(1, 3, 2011), 30, "3.100,00"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Counting the notice: the day it is given is left out and its last day counted, for worked and
// paid notice alike. 30 days from 16/03/2012 end on 15/04/2012.
TEST(NoticeCounting, ThirtyDaysFromTheSixteenthOfMarchEndOnTheFifteenthOfApril)
{
    const TerminationResult worked = CalculateTermination(TerminationOf(11, Day(16, 3, 2012), Day(1, 1, 2012), "1200"));
    EXPECT_EQ(DateText(worked.dates.separation), "15/04/2012");
    const TerminationResult paid = CalculateTermination(TerminationOf(12, Day(16, 3, 2012), Day(1, 1, 2012), "1200"));
    EXPECT_EQ(DateText(paid.dates.separation), "16/03/2012");
    EXPECT_EQ(DateText(paid.dates.projectedEnd), "15/04/2012");
    EXPECT_EQ(DateText(paid.dates.vacationPosition), "15/04/2012");
    // The projected notice reaches the 15th of April: April's twelfth is the notice's.
    EXPECT_EQ(paid.thirteenthMonths, 3);
    EXPECT_EQ(paid.thirteenthNoticeMonths, 1);
}

// The worked-notice letter and the TRCT state the same last day, also where "one month less a
// day" differs from 30 days (February).
TEST(NoticeCounting, TheLetterAndTheTrctAgree)
{
    for (const DateTime notice : {Day(1, 2, 2011), Day(16, 3, 2012), Day(31, 1, 2024)}) {
        const TerminationResult r = CalculateTermination(TerminationOf(11, notice, Day(1, 1, 2009), "1200"));
        TerminationDocumentState state;
        state.record = {11, notice, false};
        state.reason = TerminationReason::DismissalWithoutCause;
        state.page = TerminationPage::Notice;
        state.workedNoticeBox = true;
        DocumentLines lines = SplitLines("{DataAfast}");
        FillNoticeLetter(lines, state);
        EXPECT_EQ(JoinLines(lines), DateText(r.dates.separation)) << DateText(notice);

        TerminationFlow flow;
        flow.Activate(std::nullopt, TerminationPeople{"F", false, {}, Day(1, 1, 2009)});
        flow.SetDate(notice);
        EXPECT_EQ(DateText(flow.NoticeSeparationShown()), DateText(r.dates.separation)) << DateText(notice);
    }
}

// Before 11/11/2017 the pregnant employee's worked notice (91) is paid, as any worked notice, on
// the first business day after its end.
TEST(PaymentDeadlineBefore2017, AWorkedNoticeOfAPregnantEmployee)
{
    const TerminationResult r = CalculateTermination(TerminationOf(91, Day(1, 2, 2011), Day(1, 1, 2010), "1000"));
    EXPECT_EQ(DateText(r.dates.separation), "03/03/2011");
    EXPECT_EQ(DateText(r.paymentDeadline), "04/03/2011");
}
