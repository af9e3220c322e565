#include <gtest/gtest.h>

#include "worktime/HourBank.h"
#include "worktime/PayableHours.h"

using namespace kelvora;

namespace {

constexpr int H = 60;  // minutes in an hour

int Month(int year, int month) { return year * 12 + month - 1; }

}  // namespace

// LC 150 art. 2 §5: the first 40 extra hours of the month are paid, less the hours missing; the
// rest goes to the bank; missing hours beyond the 40 reduce the deposit; what is still missing
// is the month's hours missing.
TEST(HourBank, TheMonthsOvertimeSplit)
{
    struct Case {
        int overtime, missing, paid, deposited, uncovered;
    };
    const std::vector<Case> cases = {
        {10 * H, 0, 10 * H, 0, 0},
        {40 * H, 0, 40 * H, 0, 0},
        {55 * H, 0, 40 * H, 15 * H, 0},
        {55 * H, 5 * H, 35 * H, 15 * H, 0},
        {55 * H, 45 * H, 0, 10 * H, 0},
        {55 * H, 60 * H, 0, 0, 5 * H},
        {10 * H, 12 * H, 0, 0, 2 * H},
        {0, 3 * H, 0, 0, 3 * H},
        {40 * H + 1, 0, 40 * H, 1, 0},
    };
    for (const Case& c : cases) {
        const BankMonthSplit split = SplitMonthOvertime(c.overtime, c.missing);
        EXPECT_EQ(split.paid, c.paid) << c.overtime << " " << c.missing;
        EXPECT_EQ(split.deposited, c.deposited) << c.overtime << " " << c.missing;
        EXPECT_EQ(split.uncovered, c.uncovered) << c.overtime << " " << c.missing;
    }
}

// Compensation takes the oldest hours first; what is not compensated within twelve months is
// taken out to be paid; the termination pays the whole balance.
TEST(HourBank, OldestFirstExpiryAndTermination)
{
    HourBank bank;
    bank.Add(Month(2025, 1), 10 * H);
    bank.Add(Month(2025, 3), 6 * H);
    bank.Add(Month(2025, 3), 2 * H);
    bank.Add(Month(2025, 4), 0);
    EXPECT_EQ(bank.Balance(), 18 * H);
    ASSERT_EQ(bank.Deposits().size(), 2u);

    EXPECT_EQ(bank.Compensate(4 * H), 4 * H);  // from January's
    EXPECT_EQ(bank.Deposits().front().minutes, 6 * H);
    EXPECT_EQ(bank.Expire(Month(2025, 12)), 0);
    EXPECT_EQ(bank.Expire(Month(2026, 1)), 6 * H);  // January's rest, a year on
    EXPECT_EQ(bank.Balance(), 8 * H);
    EXPECT_EQ(bank.Compensate(20 * H), 8 * H);      // never below zero
    EXPECT_EQ(bank.Balance(), 0);

    bank.Add(Month(2026, 2), 5 * H);
    bank.Add(Month(2026, 5), 7 * H);
    EXPECT_EQ(bank.Settle(), 12 * H);
    EXPECT_EQ(bank.Balance(), 0);
}

// With a bank the month pays only the split's paid hours; the night overtime is paid first and
// night minutes sent to the bank keep their 20 %.
TEST(HourBank, ThePayableHoursOfAMonth)
{
    MonthHours month;
    month.overtime = 50 * H;
    month.overtimeNight = 12 * H;
    month.night = 20 * H;
    month.restDay = 4 * H;
    month.restDayNight = H;
    month.missing = 2 * H;
    month.travel = 3 * H;

    const WorkTimeHours plain = PayableHours(month, std::nullopt);
    EXPECT_EQ(plain.overtime50, 50 * H);
    EXPECT_EQ(plain.overtime50Night, 12 * H);
    EXPECT_EQ(plain.night, 7 * H);
    EXPECT_EQ(plain.missing, 2 * H);
    EXPECT_EQ(plain.overtime100, 4 * H);
    EXPECT_EQ(plain.overtime100Night, H);
    EXPECT_EQ(plain.travel, 3 * H);

    const WorkTimeHours banked = PayableHours(month, SplitMonthOvertime(month.overtime, month.missing));
    EXPECT_EQ(banked.overtime50, 38 * H);
    EXPECT_EQ(banked.overtime50Night, 12 * H);
    EXPECT_EQ(banked.missing, 0);

    month.missing = 30 * H;
    const WorkTimeHours mostlyBanked = PayableHours(month, SplitMonthOvertime(month.overtime, month.missing));
    EXPECT_EQ(mostlyBanked.overtime50, 10 * H);
    EXPECT_EQ(mostlyBanked.overtime50Night, 10 * H);
    EXPECT_EQ(mostlyBanked.night, 7 * H + 2 * H);
}
