#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/vacations/VacationFixture.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora::test {
namespace {

std::string Describe(const AcquisitionPeriod& p)
{
    return std::to_string(p.number) + " " + DateText(p.start) + "-" + DateText(p.end) + " " + DateText(p.concessionStart)
           + "-" + DateText(p.concessionEnd) + (p.open ? " aberto" : " registrado");
}

TEST(AcquisitionPeriodsRule, TwoPeriodsFromMarch2010SeenInMay2011)
{
    const AcquisitionPeriodList list = BuildAcquisitionPeriods(D(15, 3, 2010), D(20, 5, 2011), {});
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(Describe(list.entries[0]), "1 15/03/2010-14/03/2011 15/03/2011-14/03/2012 aberto");
    EXPECT_EQ(Describe(list.entries[1]), "2 15/03/2011-14/03/2012 15/03/2012-14/03/2013 aberto");
    EXPECT_EQ(list.current, 0);
    EXPECT_FALSE(list.OpenBefore(0));
    EXPECT_TRUE(list.OpenBefore(1));
}

TEST(AcquisitionPeriodsRule, CurrentIsFirstOpenOrLast)
{
    EXPECT_EQ(BuildAcquisitionPeriods(D(15, 3, 2010), D(20, 5, 2011), {1}).current, 1);
    const AcquisitionPeriodList all = BuildAcquisitionPeriods(D(15, 3, 2010), D(20, 5, 2011), {1, 2});
    EXPECT_EQ(all.current, 1);
    EXPECT_FALSE(all.OpenBefore(1));
}

TEST(AcquisitionPeriodsRule, StartsStrictlyBeforeToday)
{
    // On the anniversary the second period has not started before today.
    EXPECT_EQ(BuildAcquisitionPeriods(D(15, 3, 2010), D(15, 3, 2011), {}).entries.size(), 1u);
    EXPECT_EQ(BuildAcquisitionPeriods(D(15, 3, 2010), D(16, 3, 2011), {}).entries.size(), 2u);
    // Admission today or later: no period.
    const AcquisitionPeriodList none = BuildAcquisitionPeriods(D(15, 3, 2010), D(15, 3, 2010), {});
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.current, -1);
    EXPECT_EQ(BuildAcquisitionPeriods(D(1, 1, 1900), D(1, 1, 2020), {}).entries.size(), 99u);
}

TEST(AcquisitionPeriodsRule, LeapDayAdmissionClampsAndChains)
{
    const AcquisitionPeriodList list = BuildAcquisitionPeriods(D(29, 2, 2012), D(1, 4, 2014), {});
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(Describe(list.entries[0]), "1 29/02/2012-27/02/2013 28/02/2013-27/02/2014 aberto");
    EXPECT_EQ(DateText(list.entries[2].start), "28/02/2014");
}

TEST(DaysBeyondConcessionRule, CountsTheLateDaysHeldTo0To30)
{
    struct Case { int days; DateTime start; int expected; };
    const DateTime concessionEnd = D(14, 3, 2012);
    const Case cases[] = {
        {30, D(19, 2, 2012), 5},   // 24 days before the end (2012 is a leap year): the last 5 of 30 are late
        {20, D(20, 2, 2012), 0},   // 20 days end on 10/03
        {30, D(14, 2, 2012), 0},   // ends on 14/03 exactly
        {30, D(15, 3, 2012), 30},  // wholly after
        {30, D(1, 6, 2012), 30},   // held to 30
        {30, D(1, 1, 2012), 0},    // held to 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysBeyondConcession(c.days, concessionEnd, c.start), c.expected) << DateText(c.start);
    }
    EXPECT_EQ(DaysBeyondConcession(30, concessionEnd + 0.75, D(19, 2, 2012) + 0.5), 5);
}

TEST(ProportionalMonthsRule, FifteenDaysMakeAMonth)
{
    struct Case { DateTime start, end; int expected; };
    const Case cases[] = {
        {D(15, 3, 2011), D(28, 6, 2011), 3},
        {D(15, 3, 2011), D(29, 6, 2011), 4},
        {D(15, 3, 2011), D(15, 3, 2011), 0},
        {D(15, 3, 2011), D(1, 3, 2011), 0},
        {D(15, 3, 2011), D(28, 3, 2011), 0},  // 14 days counting both ends
        {D(15, 3, 2011), D(29, 3, 2011), 1},  // 15 days
        // 60 days estimate 2 months, but 01/09 is after the end: 1 month and 29 days.
        {D(1, 7, 2011), D(30, 8, 2011), 2},
        {D(1, 7, 2011), D(14, 8, 2011), 1},
        {D(31, 1, 2011), D(2, 4, 2011), 2},
        {D(1, 1, 2011), D(31, 12, 2011), 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProportionalMonths(c.start, c.end), c.expected) << DateText(c.start) << " " << DateText(c.end);
    }
}

TEST(PendingVacationRule, AnniversaryCountsTheYearComplete)
{
    const DateTime admission = D(15, 3, 2010);
    EXPECT_EQ(PendingVacationFrom(admission, {}, D(15, 3, 2011)).completePeriods, 1);
    EXPECT_EQ(PendingVacationFrom(admission, {}, D(15, 3, 2011)).proportionalMonths, 0);
    const PendingVacationResult day_before = PendingVacationFrom(admission, {}, D(14, 3, 2011));
    EXPECT_EQ(day_before.completePeriods, 0);
    EXPECT_EQ(day_before.proportionalMonths, 12);
    const PendingVacationResult later = PendingVacationFrom(admission, {}, D(29, 6, 2012) + 0.7);
    EXPECT_EQ(later.completePeriods, 2);
    EXPECT_EQ(later.proportionalMonths, 4);
    const PendingVacationResult taken = PendingVacationFrom(admission, {1}, D(29, 6, 2012));
    EXPECT_EQ(taken.completePeriods, 1);
    EXPECT_EQ(taken.proportionalMonths, 4);
}

class AcquisitionPeriodsContext : public VacationFixture {};

TEST_F(AcquisitionPeriodsContext, RegisteredPeriodsComeFromTheEmployeesRecords)
{
    clock.Set(D(20, 5, 2012));
    const int first = Employee(D(15, 3, 2010));
    SavedVacation(1, D(4, 4, 2011));
    const int other = AddEmployee("JOANA");
    AddContract(other, D(15, 3, 2010), Money::FromReais(900));
    Select(other);
    SavedVacation(2, D(4, 4, 2012));
    Select(first);

    const AcquisitionPeriodList list = AcquisitionPeriods(*context);
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_FALSE(list.entries[0].open);
    EXPECT_TRUE(list.entries[1].open);
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(RegisteredVacationPeriods(*context), std::set<int>{1});

    const PendingVacationResult pending = PendingVacation(*context, D(20, 5, 2012));
    EXPECT_EQ(pending.completePeriods, 1);
    EXPECT_EQ(pending.proportionalMonths, 2);
}

}  // namespace
}  // namespace kelvora::test
