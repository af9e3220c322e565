#include <gtest/gtest.h>

#include "worktime/ContractSchedule.h"

using namespace kelvora;

TEST(ContractSchedule, TheDefaultOfEachWeekAndItsStoredText)
{
    struct Case {
        double weeklyHours;
        ScheduleKind kind;
        int weekMinutes;
        int divisorHours;
        const char* text;
    };
    const Case cases[] = {
        {0, ScheduleKind::Weekly, 44 * 60, 220,
         "SEMANAL;SEG=08:00-12:00,13:00-17:00;TER=08:00-12:00,13:00-17:00;QUA=08:00-12:00,13:00-17:00;"
         "QUI=08:00-12:00,13:00-17:00;SEX=08:00-12:00,13:00-17:00;SAB=08:00-12:00"},
        {44, ScheduleKind::Weekly, 44 * 60, 220,
         "SEMANAL;SEG=08:00-12:00,13:00-17:00;TER=08:00-12:00,13:00-17:00;QUA=08:00-12:00,13:00-17:00;"
         "QUI=08:00-12:00,13:00-17:00;SEX=08:00-12:00,13:00-17:00;SAB=08:00-12:00"},
        {40, ScheduleKind::Weekly, 40 * 60, 200,
         "SEMANAL;SEG=08:00-12:00,13:00-17:00;TER=08:00-12:00,13:00-17:00;QUA=08:00-12:00,13:00-17:00;"
         "QUI=08:00-12:00,13:00-17:00;SEX=08:00-12:00,13:00-17:00"},
        {20, ScheduleKind::PartTime, 20 * 60, 100,
         "PARCIAL;SEG=08:00-12:00;TER=08:00-12:00;QUA=08:00-12:00;QUI=08:00-12:00;SEX=08:00-12:00"},
        {32.5, ScheduleKind::Weekly, 32 * 60 + 30, 162,  // 6h30 a day: past six hours, a break
         "SEMANAL;SEG=08:00-12:00,13:00-15:30;TER=08:00-12:00,13:00-15:30;QUA=08:00-12:00,13:00-15:30;"
         "QUI=08:00-12:00,13:00-15:30;SEX=08:00-12:00,13:00-15:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weeklyHours);
        const ContractSchedule schedule = DefaultContractSchedule(c.weeklyHours);
        EXPECT_EQ(schedule.kind, c.kind);
        EXPECT_EQ(schedule.Schedule().WeekMinutes(), c.weekMinutes);
        EXPECT_EQ(DivisorMinutes(schedule.Schedule()) / 60, c.divisorHours);
        EXPECT_EQ(ScheduleProblem(schedule.Schedule()), "");
        EXPECT_EQ(ScheduleText(schedule), c.text);
        const auto read = ReadScheduleText(c.text);
        ASSERT_TRUE(read);
        EXPECT_EQ(ScheduleText(*read), c.text);
        EXPECT_EQ(read->Schedule().dayMinutes, schedule.Schedule().dayMinutes);
    }
}

TEST(ContractSchedule, AShiftScheduleWithBankAndMonthlyHoursKeepsEverythingThroughItsText)
{
    const char* twelve = "12X36=2026-03-02;BANCO;MES=13200;TURNO=19:00-07:00";
    const auto shift = ReadScheduleText(twelve);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->kind, ScheduleKind::TwelveByThirtySix);
    EXPECT_TRUE(shift->hourBank);
    EXPECT_EQ(shift->contractMonthMinutes, 220 * 60);
    EXPECT_EQ(shift->Schedule().shiftMinutes, 12 * 60);
    EXPECT_EQ(ScheduleText(*shift), twelve);
    // Every second day from the first shift, whatever the weekday.
    EXPECT_EQ(shift->TimesOn(EncodeDate(2026, 3, 8)).entry, 19 * 60);  // a Sunday
    EXPECT_FALSE(shift->TimesOn(EncodeDate(2026, 3, 9)).entry);
    EXPECT_FALSE(shift->TimesOn(EncodeDate(2026, 3, 1)).entry);

    const char* secondShift = "SEMANAL;SEG=06:00-10:00,11:00-13:00,18:00-20:00";
    const auto split = ReadScheduleText(secondShift);
    ASSERT_TRUE(split);
    const DayClockTimes monday = split->TimesOn(EncodeDate(2026, 3, 2));
    EXPECT_EQ(monday.breakStart, 10 * 60);
    EXPECT_EQ(monday.breakEnd, 11 * 60);
    EXPECT_EQ(monday.secondEntry, 18 * 60);
    EXPECT_EQ(split->Schedule().dayMinutes[1], 8 * 60);
    EXPECT_FALSE(split->TimesOn(EncodeDate(2026, 3, 3)).entry);  // no hours on Tuesday
    EXPECT_EQ(ScheduleText(*split), secondShift);
}

TEST(ContractSchedule, ATextThisProgramDidNotWriteIsNotASchedule)
{
    for (const char* text : {"", "NOTURNO", "SEMANAL;XYZ=08:00-12:00", "SEMANAL;SEG=8h-12h",
                             "SEMANAL;SEG=08:00-12:00,,13:00-17:00", "12X36=2026-02-30;TURNO=07:00-19:00",
                             "SEMANAL;MES=abc", "SEMANAL;SEG=08:00", "SEMANAL;SEG=24:00-25:00",
                             "SEMANAL;SEG=01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadScheduleText(text));
    }
}
