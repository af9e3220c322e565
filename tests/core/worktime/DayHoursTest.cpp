/*
 * Checks the conversion of a day's typed clock times into paid-hour totals. A small helper turns
 * the times into worked spans through SpansOfDay. ComputeDayHours then splits those spans by the
 * day's kind, the schedule's regime, the scheduled minutes and the travel and rest flags. The
 * cases cover the reduced night hour, a table of days with nine totals each, and a compensated
 * Sunday.
 */
#include <gtest/gtest.h>

#include "core/worktime/ClockTimes.h"
#include "worktime/DayHours.h"
#include "worktime/NightPeriod.h"

using namespace kelvora;
using kelvora::test::T;
using kelvora::test::Times;

namespace {

// Fails the current test without stopping it when SpansOfDay reports an error, and still returns
// whatever spans it produced, so the case goes on and its totals are compared too.
std::vector<WorkedSpan> Spans(DayClockTimes times)
{
    const DaySpans day = SpansOfDay(times);
    EXPECT_EQ(day.error, "");
    return day.spans;
}

}  // namespace

// The reduced night hour: 52 min 30 s, so 7 clock hours between 22:00 and 05:00 are 8 hours.
TEST(DayHours, TheReducedNightHour)
{
    struct Case {
        int clockMinutes;
        long seconds;
    };
    // The night minutes are stretched by 60/52.5 and rounded to the nearest second: 60 minutes
    // give 4114.3 and so 4114, 52 give 3565.7 and so 3566, and 1 gives 68.6 and so 69.
    for (const Case& c : std::vector<Case>{{420, 8 * 3600}, {105, 2 * 3600}, {60, 4114}, {52, 3566}, {0, 0}, {1, 69}})
        EXPECT_EQ(ReducedNightSeconds(c.clockMinutes), c.seconds) << c.clockMinutes;
}

// A table of days: each line the typed times, the schedule and the day's kind, and every total.
TEST(DayHours, TheHoursOfADayByKind)
{
    // One row per day: the typed times, the scheduled minutes, the day's kind, the regime, the
    // travel flag and the nine expected totals in minutes. beyondPartTime defaults to false, so
    // only the part-time rows that break the limit set it.
    struct Case {
        const char* name;
        DayClockTimes times;
        int scheduled;
        DayKind kind;
        ScheduleKind regime;
        bool travel;
        // worked, normal, overtime, overtimeNight, restDay, restDayNight, night, travel, missing
        std::array<int, 9> expected;
        bool beyondPartTime = false;
    };
    // One-letter and short aliases keep each table row on one or two lines.
    const auto W = DayKind::WorkingDay;
    const auto S = DayKind::Sunday;
    const auto H = DayKind::Holiday;
    const auto Weekly = ScheduleKind::Weekly;
    const auto Part = ScheduleKind::PartTime;
    const auto Shift = ScheduleKind::TwelveByThirtySix;
    // Overtime into the night: 14:00–18:00 and 19:00–23:30 make 510 minutes, 30 beyond the 480
    // scheduled. Those 30 are the ones after 23:00, so overtimeNight is 30, while night counts the
    // 90 clock minutes from 22:00. In the 12×36 holiday, night is 22:00–01:00 plus 02:00–05:00,
    // which is 360. The 05:00–07:00 hours are not added there, unlike the Weekly 22:00 start.
    // Part-time rows set beyondPartTime when the extra exceeds 60 minutes (120 beyond 180) or the
    // day exceeds 360 (390 worked).
    const std::vector<Case> cases = {
        {"the schedule kept", Times(T("08:00"), T("12:00"), T("13:00"), T("17:00")), 480, W, Weekly, false,
         {480, 480, 0, 0, 0, 0, 0, 0, 0}},
        {"two hours beyond", Times(T("08:00"), T("12:00"), T("13:00"), T("19:00")), 480, W, Weekly, false,
         {600, 480, 120, 0, 0, 0, 0, 0, 0}},
        {"overtime into the night: the last minutes are the extra ones",
         Times(T("14:00"), T("18:00"), T("19:00"), T("23:30")), 480, W, Weekly, false, {510, 480, 30, 30, 0, 0, 90, 0, 0}},
        {"a night shift within the schedule", Times(T("22:00"), std::nullopt, std::nullopt, T("05:00")), 420, W, Weekly, false,
         {420, 420, 0, 0, 0, 0, 420, 0, 0}},
        {"an hour short", Times(T("08:00"), T("12:00"), T("13:00"), T("16:00")), 480, W, Weekly, false,
         {420, 420, 0, 0, 0, 0, 0, 0, 60}},
        {"a scheduled day not worked", {}, 480, W, Weekly, false, {0, 0, 0, 0, 0, 0, 0, 0, 480}},
        {"Saturday afternoon beyond the 4 hours", Times(T("08:00"), std::nullopt, std::nullopt, T("14:00")), 240, W, Weekly, false,
         {360, 240, 120, 0, 0, 0, 0, 0, 0}},
        {"a Sunday worked: all double", Times(T("09:00"), std::nullopt, std::nullopt, T("13:00")), 0, S, Weekly, false,
         {240, 0, 0, 0, 240, 0, 0, 0, 0}},
        {"a holiday worked into the night", Times(T("18:00"), std::nullopt, std::nullopt, T("23:00")), 480, H, Weekly, false,
         {300, 0, 0, 0, 300, 60, 60, 0, 0}},
        {"a holiday not worked owes nothing", {}, 480, H, Weekly, false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // TST Súmula 60 II: a night worked whole and prolonged keeps the premium after 05:00.
        {"the night prolonged after 05:00", Times(T("22:00"), T("02:00"), T("03:00"), T("07:00")), 480, W, Weekly, false,
         {480, 480, 0, 0, 0, 0, 480, 0, 0}},
        {"started after 22:00: no extension", Times(T("23:00"), std::nullopt, std::nullopt, T("07:00")), 480, W, Weekly, false,
         {480, 480, 0, 0, 0, 0, 360, 0, 0}},
        // 12×36 (LC 150 art. 10 §1): the holiday is an ordinary shift day and the night ends at
        // 05:00; the 22:00–05:00 hours keep their premium.
        {"12x36 shift on a holiday", Times(T("19:00"), T("01:00"), T("02:00"), T("07:00")), 660, H, Shift, false,
         {660, 660, 0, 0, 0, 0, 360, 0, 0}},
        {"12x36 shift on a Sunday, day", Times(T("07:00"), T("12:00"), T("13:00"), T("19:00")), 660, S, Shift, false,
         {660, 660, 0, 0, 0, 0, 0, 0, 0}},
        {"12x36 shift prolonged", Times(T("07:00"), T("12:00"), T("13:00"), T("20:00")), 660, W, Shift, false,
         {720, 660, 60, 0, 0, 0, 0, 0, 0}},
        {"12x36 called in on a day off: all overtime", Times(T("08:00"), std::nullopt, std::nullopt, T("12:00")), 0, H,
         Shift, false, {240, 0, 240, 0, 0, 0, 0, 0, 0}},
        // LC 150 art. 3: one extra hour a day at most, six hours in the day at most.
        {"part time, one extra hour", Times(T("08:00"), std::nullopt, std::nullopt, T("14:00")), 300, W, Part, false,
         {360, 300, 60, 0, 0, 0, 0, 0, 0}, false},
        {"part time, two extra hours", Times(T("08:00"), std::nullopt, std::nullopt, T("13:00")), 180, W, Part, false,
         {300, 180, 120, 0, 0, 0, 0, 0, 0}, true},
        {"part time, beyond six hours", Times(T("08:00"), std::nullopt, std::nullopt, T("14:30")), 360, W, Part, false,
         {390, 360, 30, 0, 0, 0, 0, 0, 0}, true},
        {"travel with an extra hour", Times(T("08:00"), T("12:00"), T("13:00"), T("18:00")), 480, W, Weekly, true,
         {540, 480, 60, 0, 0, 0, 0, 540, 0}},
    };
    // Fields a case does not name, such as restCompensated, keep their WorkDay defaults.
    for (const Case& c : cases) {
        WorkDay day;
        day.spans = Spans(c.times);
        day.scheduledMinutes = c.scheduled;
        day.kind = c.kind;
        day.regime = c.regime;
        day.travel = c.travel;
        const DayHours h = ComputeDayHours(day);
        // Packed in the same order as Case::expected, so one comparison checks all nine totals and
        // the failure message names the case.
        const std::array<int, 9> got = {h.worked, h.normal, h.overtime, h.overtimeNight, h.restDay,
                                        h.restDayNight, h.night, h.travel, h.missing};
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(h.beyondPartTimeLimit, c.beyondPartTime) << c.name;
    }
}

// A Sunday worked with another day off given is paid as ordinary hours, never double.
TEST(DayHours, ARestDayCompensatedIsOrdinary)
{
    // scheduledMinutes is left at its default. The expected missing of 0 shows that the
    // compensated Sunday owes nothing, and its 240 minutes all go to normal.
    WorkDay day;
    day.spans = Spans(Times(T("08:00"), std::nullopt, std::nullopt, T("12:00")));
    day.kind = DayKind::Sunday;
    day.restCompensated = true;
    const DayHours h = ComputeDayHours(day);
    EXPECT_EQ(h.normal, 240);
    EXPECT_EQ(h.restDay, 0);
    EXPECT_EQ(h.overtime, 0);
    EXPECT_EQ(h.missing, 0);
}
