#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/occurrences/OccurrenceFixture.h"
#include "vacations/VacationDaysDue.h"
#include "vacations/VacationDaysLeft.h"
#include "vacations/VacationSplit.h"

namespace kelvora::test {
namespace {

const std::string kTwoPeriods = "As férias deste período aquisitivo já foram divididas em dois períodos; a lei não "
                                "permite um terceiro (LC 150/2015, art. 17, § 2º).";
const std::string kFourteen = "Um dos dois períodos de férias deve ter pelo menos 14 dias corridos (LC 150/2015, art. "
                              "17, § 2º).";

// A period of rest of an acquisition period of 30 days, against the parts already recorded.
TEST(VacationPartRefusal, TheSplitOfLC150)
{
    const DateTime start = D(6, 6, 2016);
    const VacationPart fourteen{1, D(2, 5, 2016), 14, 0};
    const VacationPart tenSold{2, D(2, 5, 2016), 20, 10};
    const VacationPart eightSold{3, D(2, 5, 2016), 8, 10};
    const struct {
        const char* name;
        std::vector<VacationPart> others;
        int rest, sold;
        std::optional<std::string> refusal;
    } cases[] = {
        {"whole vacation", {}, 30, 0, std::nullopt},
        {"whole with the abono", {}, 20, 10, std::nullopt},
        {"14 first, 16 left", {}, 14, 0, std::nullopt},
        {"10 first, 20 left in one", {}, 10, 0, std::nullopt},
        {"16 after 14", {fourteen}, 16, 0, std::nullopt},
        {"6 after 14 with the abono", {VacationPart{4, D(2, 5, 2016), 14, 10}}, 6, 0, std::nullopt},
        {"no part of 14", {}, 8, 10, kFourteen},
        {"13 + 17 is fine", {}, 13, 0, std::nullopt},
        {"second leaves days", {fourteen}, 10, 0,
         "O segundo período de férias deve completar os 16 dias de descanso que restam: a lei não permite um "
         "terceiro período."},
        {"beyond the days due", {fourteen}, 17, 0,
         "Restam apenas 16 dia(s) de férias deste período aquisitivo; 17 dia(s) é mais do que o devido."},
        {"a third", {fourteen, VacationPart{5, D(1, 9, 2016), 6, 0}}, 5, 0, kTwoPeriods},
        {"abono twice", {eightSold}, 12, 10,
         "O abono pecuniário deste período aquisitivo já foi concedido com as férias iniciadas em 02/05/2016."},
        {"nothing left", {tenSold}, 1, 0,
         "Restam apenas 0 dia(s) de férias deste período aquisitivo; 1 dia(s) é mais do que o devido."},
    };
    for (const auto& c : cases) EXPECT_EQ(VacationPartRefusal(c.others, 30, start, c.rest, c.sold), c.refusal) << c.name;
}

// Before LC 150 (02/06/2015) the vacation is taken in one period.
TEST(VacationPartRefusal, OnePeriodBeforeJune2015)
{
    const std::string one = "Férias iniciadas antes de 02/06/2015 são gozadas de uma só vez: 30 dias de descanso.";
    EXPECT_EQ(VacationPartRefusal({}, 30, D(1, 6, 2015), 14, 0), one);
    EXPECT_EQ(VacationPartRefusal({}, 30, D(1, 6, 2015), 30, 0), std::nullopt);
    EXPECT_EQ(VacationPartRefusal({}, 30, D(1, 6, 2015), 20, 10), std::nullopt);
    EXPECT_EQ(VacationPartRefusal({}, 30, D(2, 6, 2015), 14, 0), std::nullopt);
}

// The days left of each complete period, which a termination pays as vested vacation.
TEST(VacationDaysLeft, EachCompletePeriodLessWhatWasTaken)
{
    std::map<int, std::vector<VacationPart>> parts;
    parts[1] = {VacationPart{1, D(2, 5, 2016), 14, 0}};
    parts[2] = {VacationPart{2, D(1, 5, 2017), 20, 10}};
    const auto left = VacationDaysLeftFrom(D(1, 3, 2015), D(15, 3, 2018), parts);
    ASSERT_EQ(left.size(), 3u);  // 01/03/2015, 2016 and 2017: complete by 15/03/2018
    EXPECT_EQ(left[0].daysLeft, 16);
    EXPECT_EQ(DateText(left[0].concessionEnd), "28/02/2017");
    EXPECT_EQ(left[1].daysLeft, 0);
    EXPECT_EQ(left[2].daysLeft, 30);
    EXPECT_EQ(DateText(left[2].end), "28/02/2018");
    EXPECT_TRUE(VacationDaysLeftFrom(D(1, 3, 2015), D(28, 2, 2016), parts).empty());
}

// A part-time contract earns fewer days, by its weekly hours (LC 150/2015 art. 3 §3).
TEST(VacationDaysDue, ByTheWeeklyHoursOfAPartTimeContract)
{
    const struct {
        double hours;
        int days;
    } cases[] = {{44, 30}, {0, 30}, {25.5, 30}, {25, 18}, {22.5, 18}, {22, 16}, {20.5, 16}, {20, 14},
                 {15, 12}, {10.5, 12}, {10, 10}, {5.5, 10}, {5, 8}, {1, 8}};
    for (const auto& c : cases) EXPECT_EQ(VacationDaysDue(c.hours), c.days) << c.hours;
}

// The table applies to periods completed from 02/06/2015, when LC 150/2015 came into force.
TEST(PeriodDaysDue, ThePartTimeTableFromTheLawOn)
{
    const struct {
        double hours;
        DateTime periodEnd;
        int days;
    } cases[] = {{20, D(28, 2, 2015), 30}, {20, D(1, 6, 2015), 30}, {20, D(2, 6, 2015), 14},
                 {20, D(29, 2, 2016), 14}, {25, D(29, 2, 2016), 18}, {0, D(29, 2, 2016), 30},
                 {44, D(29, 2, 2016), 30}};
    for (const auto& c : cases) EXPECT_EQ(PeriodDaysDue(c.hours, c.periodEnd), c.days) << c.hours << " " << DateText(c.periodEnd);
}

// The days left of a part-time contract's periods: the one completed before the law earns 30.
TEST(VacationDaysLeft, APartTimeContractsPeriodsEarnTheirOwnDays)
{
    const std::map<int, std::vector<VacationPart>> parts = {{2, {{1, D(4, 4, 2016), 10, 4}}}};
    const auto left = VacationDaysLeftFrom(D(1, 3, 2014), D(15, 3, 2017), parts, 20);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].dueDays, 30);
    EXPECT_EQ(left[0].daysLeft, 30);
    EXPECT_EQ(left[1].dueDays, 14);
    EXPECT_EQ(left[1].daysLeft, 0);
    EXPECT_EQ(left[2].dueDays, 14);
    EXPECT_EQ(left[2].daysLeft, 14);
}

// The abono sells a third of a part-time period's days: 18 days, 6 sold, 12 of rest.
TEST(VacationPartRefusal, APartTimePeriodSplitsItsOwnDays)
{
    EXPECT_EQ(VacationPartRefusal({}, 18, D(6, 6, 2016), 12, 6), std::nullopt);
    EXPECT_EQ(VacationPartRefusal({}, 18, D(6, 6, 2016), 13, 6),
              "Restam apenas 18 dia(s) de férias deste período aquisitivo; 19 dia(s) é mais do que o devido.");
}

}  // namespace
}  // namespace kelvora::test
