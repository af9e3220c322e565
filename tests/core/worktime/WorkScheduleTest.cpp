#include <gtest/gtest.h>

#include "core/worktime/ClockTimes.h"
#include "worktime/DayKind.h"
#include "worktime/MonthHours.h"
#include "worktime/WorkSchedule.h"

using namespace kelvora;
using kelvora::test::T;
using kelvora::test::Times;

TEST(WorkSchedule, TheDivisorOfTheHourValue)
{
    WorkSchedule full = FullTimeSchedule();
    EXPECT_EQ(full.WeekMinutes(), 44 * 60);
    EXPECT_EQ(DivisorMinutes(full), 220 * 60);
    WorkSchedule forty;
    forty.dayMinutes = {0, 480, 480, 480, 480, 480, 0};
    EXPECT_EQ(DivisorMinutes(forty), 200 * 60);  // TST Súmula 431
    WorkSchedule part;
    part.kind = ScheduleKind::PartTime;
    part.dayMinutes = {0, 300, 300, 300, 300, 300, 0};
    EXPECT_EQ(DivisorMinutes(part), 125 * 60);
    part.contractMonthMinutes = 120 * 60;  // the contract's own monthly hours win
    EXPECT_EQ(DivisorMinutes(part), 120 * 60);
    WorkSchedule shifts;
    shifts.kind = ScheduleKind::TwelveByThirtySix;
    shifts.firstShiftDay = EncodeDate(2026, 3, 2);
    EXPECT_EQ(DivisorMinutes(shifts), 220 * 60);
}

TEST(WorkSchedule, TheLimitsOfTheLaw)
{
    struct Case {
        ScheduleKind kind;
        std::array<int, 7> days;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {ScheduleKind::Weekly, {0, 480, 480, 480, 480, 480, 240}, ""},
        {ScheduleKind::Weekly, {0, 528, 528, 528, 528, 528, 0}, ""},  // Saturday compensated
        {ScheduleKind::Weekly, {0, 480, 480, 480, 480, 480, 300},
         "A jornada é de até 44 horas por semana; a informada tem 45 horas. Reduza as horas de algum dia."},
        {ScheduleKind::Weekly, {0, 660, 480, 480, 480, 480, 0},
         "Um dia da jornada tem mais de 10 horas; a jornada é de 8 horas, ou até 10 com acordo de compensação."},
        {ScheduleKind::PartTime, {0, 300, 300, 300, 300, 300, 0}, ""},
        {ScheduleKind::PartTime, {0, 300, 300, 300, 300, 300, 30},
         "O tempo parcial é de até 25 horas por semana; a jornada informada tem 25h30."},
        {ScheduleKind::PartTime, {0, 390, 390, 390, 0, 0, 0},
         "No tempo parcial o dia tem no máximo 6 horas; reduza as horas do dia ou use a jornada integral."},
    };
    for (const Case& c : cases) {
        WorkSchedule schedule;
        schedule.kind = c.kind;
        schedule.dayMinutes = c.days;
        EXPECT_EQ(ScheduleProblem(schedule), c.problem);
    }
    WorkSchedule shifts;
    shifts.kind = ScheduleKind::TwelveByThirtySix;
    EXPECT_EQ(ScheduleProblem(shifts), "Informe o dia de um plantão da escala 12×36.");
    shifts.firstShiftDay = EncodeDate(2026, 3, 2);
    EXPECT_EQ(ScheduleProblem(shifts), "");
    shifts.shiftMinutes = 13 * 60;
    EXPECT_EQ(ScheduleProblem(shifts), "Na escala 12×36 o plantão tem no máximo 12 horas de trabalho.");
}

// 12×36: a shift every second day from the first, whatever the weekday or holiday.
TEST(WorkSchedule, TwelveByThirtySixAlternatesDays)
{
    WorkSchedule shifts;
    shifts.kind = ScheduleKind::TwelveByThirtySix;
    shifts.firstShiftDay = EncodeDate(2026, 3, 2);
    shifts.shiftMinutes = 660;
    std::string pattern;
    for (int day = 1; day <= 8; ++day) pattern += ScheduledMinutes(shifts, EncodeDate(2026, 3, day)) ? 'T' : '.';
    EXPECT_EQ(pattern, ".T.T.T.T");
    EXPECT_EQ(ScheduledMinutes(shifts, EncodeDate(2026, 2, 28)), 660);  // before the first one too
}

// Rest days for the DSR by the real calendar: Sundays plus holidays on other days (a Saturday
// holiday counts), Good Friday included; 20 November only from 2024.
TEST(WorkSchedule, RestAndBusinessDaysByTheRealCalendar)
{
    struct Case {
        int year, month, business, rest;
    };
    const std::vector<Case> cases = {
        {2017, 9, 25, 5},   // 4 Sundays + 7 September (Thursday)
        {2026, 3, 26, 5},   // 5 Sundays, no holiday
        {2026, 4, 24, 6},   // 4 Sundays + Good Friday 3/4 + Tiradentes (Tuesday)
        {2026, 11, 23, 7},  // 5 Sundays (15/11 among them) + 2/11 + 20/11
        {2024, 11, 23, 7},  // 4 Sundays + 2/11 (Saturday) + 15/11 + 20/11
        {2023, 11, 24, 6},  // before the 20 November holiday
        {2026, 2, 24, 4},   // February: 4 Sundays (Carnival is not a national holiday)
    };
    for (const Case& c : cases) {
        const MonthRestDays days = RestDaysOfMonth(c.year, c.month);
        EXPECT_EQ(days.businessDays, c.business) << c.year << "-" << c.month;
        EXPECT_EQ(days.restDays, c.rest) << c.year << "-" << c.month;
    }
}

// A month of the time record: days not typed are not worked; a Sunday in the weekly schedule is
// that employee's working day.
TEST(WorkSchedule, AMonthOfTheTimeRecord)
{
    const WorkSchedule schedule = FullTimeSchedule();
    std::map<int, RecordedDay> days;
    const auto T = [](const char* text) { return ClockMinutes(text); };
    // March 2026: 1 is a Sunday. Every business day kept, one evening until 23:00, a Sunday worked.
    for (int d = 1; d <= 31; ++d) {
        const int weekday = DayOfWeek(EncodeDate(2026, 3, d));
        if (weekday >= 2 && weekday <= 6) days[d].times = Times(T("08:00"), T("12:00"), T("13:00"), T("17:00"));
        if (weekday == 7) days[d].times = Times(T("08:00"), std::nullopt, std::nullopt, T("12:00"));
    }
    days[10].times = Times(T("13:00"), T("17:00"), T("18:00"), T("23:00"));  // 9 hours, one at night
    days[15].times = Times(T("08:00"), std::nullopt, std::nullopt, T("11:00"));  // a Sunday
    days[20].excused = true;  // a medical certificate
    days[20].times = {};
    MonthComputation month = ComputeMonthHours(schedule, 2026, 3, days);
    EXPECT_EQ(month.error, "");
    EXPECT_EQ(month.hours.overtime, 60);
    EXPECT_EQ(month.hours.overtimeNight, 60);
    EXPECT_EQ(month.hours.night, 60);
    EXPECT_EQ(month.hours.restDay, 180);
    EXPECT_EQ(month.hours.missing, 0);
    EXPECT_EQ(month.hours.normal, 21 * 480 + 4 * 240);  // 22 weekdays less the certificate, 4 Saturdays

    days[3].times = Times(T("08:00"), T("12:00"), std::nullopt, T("17:00"));
    month = ComputeMonthHours(schedule, 2026, 3, days);
    EXPECT_EQ(month.error, "Dia 03/03: Informe o início e o fim do intervalo (ou nenhum dos dois).");
    EXPECT_EQ(month.hours.worked, 0);

    WorkSchedule sundays = schedule;
    sundays.dayMinutes = {240, 480, 480, 480, 480, 480, 0};  // rests on Saturday
    EXPECT_EQ(DayKindFor(sundays, EncodeDate(2026, 3, 15)), DayKind::WorkingDay);
    EXPECT_EQ(DayKindFor(schedule, EncodeDate(2026, 3, 15)), DayKind::Sunday);
    EXPECT_EQ(DayKindFor(sundays, EncodeDate(2026, 4, 21)), DayKind::Holiday);
}
