#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Formats.h"
#include "data/TableDefinitions.h"
#include "occurrences/OccurrenceTypes.h"
#include "core/worktime/ClockTimes.h"
#include "worktime/TimeRecordData.h"
#include "worktime/TimeRecordMonth.h"

using namespace kelvora;
using kelvora::test::T;
using kelvora::test::Times;

namespace {

// 08:00–12:00 and 13:00–17:00 Monday to Friday, 08:00–12:00 on Saturday: 44 hours.
ContractSchedule FullWeek()
{
    ContractSchedule schedule;
    for (int weekday = 1; weekday <= 5; ++weekday) schedule.weekdayTimes[weekday] = Times(T("08:00"), T("12:00"), T("13:00"), T("17:00"));
    schedule.weekdayTimes[6] = Times(T("08:00"), {}, {}, T("12:00"));
    return schedule;
}

// Five hours a day, Monday to Friday: 25 hours, part time.
ContractSchedule PartTime()
{
    ContractSchedule schedule;
    schedule.kind = ScheduleKind::PartTime;
    for (int weekday = 1; weekday <= 5; ++weekday) schedule.weekdayTimes[weekday] = Times(T("08:00"), {}, {}, T("13:00"));
    return schedule;
}

// Shifts of 07:00–19:00 with an hour's break, every second day from `first`.
ContractSchedule TwelveByThirtySix(DateTime first)
{
    ContractSchedule schedule;
    schedule.kind = ScheduleKind::TwelveByThirtySix;
    schedule.shiftTimes = Times(T("07:00"), T("12:00"), T("13:00"), T("19:00"));
    schedule.firstShiftDay = first;
    return schedule;
}

TimeRecordMonth Month(const ContractSchedule& schedule, int year, int month,
                      std::optional<std::map<int, RecordedDay>> recorded = std::nullopt,
                      std::map<int, int> occurrences = {})
{
    TimeRecordSources sources;
    sources.schedule = schedule;
    sources.year = year;
    sources.month = month;
    sources.recorded = std::move(recorded);
    sources.occurrenceDays = std::move(occurrences);
    return MakeTimeRecordMonth(sources);
}

const TimeRecordRow& DayRow(const TimeRecordMonth& record, int day)
{
    return record.rows.at(static_cast<std::size_t>(day - 1));
}

std::string Joined(const DayTimeTexts& times)
{
    std::string text = times[0];
    for (std::size_t i = 1; i < times.size(); ++i) text += "|" + times[i];
    return text;
}

}  // namespace

// A month never recorded starts from the contract's schedule: the weekday's times, none on a
// Sunday or a holiday (paid rest) except in a 12×36 scale, whose shifts fall on any day.
TEST(TimeRecordMonthTest, PrefillsTheContractsSchedule)
{
    struct Case {
        const char* name;
        ContractSchedule schedule;
        int year, month, day;
        const char* times;
        const char* remark;
    };
    const Case cases[] = {
        {"weekday", FullWeek(), 2026, 3, 2, "08:00|12:00|13:00|17:00||", ""},
        {"Saturday", FullWeek(), 2026, 3, 7, "08:00|||12:00||", ""},
        {"Sunday", FullWeek(), 2026, 3, 1, "|||||", "Domingo"},
        {"Tiradentes on a Tuesday", FullWeek(), 2026, 4, 21, "|||||", "Tiradentes"},
        {"Good Friday", FullWeek(), 2026, 4, 3, "|||||", "Sexta-feira da Paixão"},
        {"part time", PartTime(), 2026, 3, 4, "08:00|||13:00||", ""},
        {"part time Saturday", PartTime(), 2026, 3, 7, "|||||", ""},
        {"12x36 shift on a holiday", TwelveByThirtySix(EncodeDate(2026, 4, 1)), 2026, 4, 21,
         "07:00|12:00|13:00|19:00||", "Tiradentes"},
        {"12x36 day off", TwelveByThirtySix(EncodeDate(2026, 4, 1)), 2026, 4, 22, "|||||", ""},
        {"12x36 shift on a Sunday", TwelveByThirtySix(EncodeDate(2026, 3, 1)), 2026, 3, 1,
         "07:00|12:00|13:00|19:00||", "Domingo"},
    };
    for (const Case& c : cases) {
        const TimeRecordMonth record = Month(c.schedule, c.year, c.month);
        EXPECT_FALSE(record.recorded) << c.name;
        EXPECT_EQ(record.rows.size(), static_cast<std::size_t>(DaysInMonth(c.year, c.month))) << c.name;
        const TimeRecordRow& row = DayRow(record, c.day);
        EXPECT_EQ(Joined(row.times), c.times) << c.name;
        EXPECT_EQ(row.Remark(), c.remark) << c.name;
        EXPECT_TRUE(row.Editable()) << c.name;
        EXPECT_EQ(record.error, "") << c.name;
    }
}

// The pre-filled month saved as it is pays normal hours only: no overtime, no hours at 100 %,
// nothing missing, whatever the schedule.
TEST(TimeRecordMonthTest, AnOrdinaryMonthNeedsNoTyping)
{
    struct Case {
        const char* name;
        ContractSchedule schedule;
        int year, month;
        int normal;  // minutes
    };
    const Case cases[] = {
        // March 2026: 22 weekdays of 8 hours and 4 Saturdays of 4.
        {"44 hours", FullWeek(), 2026, 3, (22 * 8 + 4 * 4) * 60},
        // April 2026: 22 weekdays less Good Friday and Tiradentes.
        {"44 hours with holidays", FullWeek(), 2026, 4, (20 * 8 + 4 * 4) * 60},
        {"part time", PartTime(), 2026, 3, 22 * 5 * 60},
        // Shifts on 1, 3, ... 31 March: 16 shifts of 11 hours worked.
        {"12x36", TwelveByThirtySix(EncodeDate(2026, 3, 1)), 2026, 3, 16 * 11 * 60},
    };
    for (const Case& c : cases) {
        const TimeRecordMonth record = Month(c.schedule, c.year, c.month);
        ASSERT_EQ(record.error, "") << c.name;
        EXPECT_EQ(record.totals.normal, c.normal) << c.name;
        EXPECT_EQ(record.totals.worked, c.normal) << c.name;
        EXPECT_EQ(record.totals.overtime, 0) << c.name;
        EXPECT_EQ(record.totals.restDay, 0) << c.name;
        EXPECT_EQ(record.totals.missing, 0) << c.name;
        const std::vector<TimeRecordFigure> figures = TimeRecordFigures(record);
        ASSERT_GE(figures.size(), 3u);
        EXPECT_EQ(figures[1].label, "Horas normais");
        EXPECT_EQ(figures[1].value, HoursText(c.normal)) << c.name;
        EXPECT_EQ(figures[2].value, "00:00") << c.name;
    }
}

// Typed times change the day's and the month's hours: a second shift into the night is overtime
// at night, a Sunday worked without another day off is paid double, a compensated one is not.
TEST(TimeRecordMonthTest, TypedTimesGiveOvertimeAndNightHours)
{
    TimeRecordMonth record = Month(FullWeek(), 2026, 3);
    SetDayTime(record, 3, kSecondEntryTime, "20:00");
    SetDayTime(record, 3, kSecondExitTime, "23:00");
    SetDayTime(record, 8, kEntryTime, "08:00");
    SetDayTime(record, 8, kExitTime, "12:00");
    SetDayTime(record, 15, kEntryTime, "08:00");
    SetDayTime(record, 15, kExitTime, "10:00");
    SetDayRestCompensated(record, 15, true);
    SetDayTravel(record, 4, true);
    ASSERT_EQ(record.error, "");

    EXPECT_EQ(DayRow(record, 3).hours.overtime, 180);
    EXPECT_EQ(DayRow(record, 3).hours.overtimeNight, 60);
    EXPECT_EQ(DayRow(record, 3).hours.night, 60);
    EXPECT_EQ(DayRow(record, 8).hours.restDay, 240);
    EXPECT_EQ(DayRow(record, 15).hours.restDay, 0);
    EXPECT_EQ(DayRow(record, 15).hours.normal, 120);
    EXPECT_EQ(DayRow(record, 4).hours.travel, 480);

    const int ordinary = (22 * 8 + 4 * 4) * 60;
    EXPECT_EQ(record.totals.normal, ordinary + 120);
    EXPECT_EQ(record.totals.overtime, 180);
    EXPECT_EQ(record.totals.overtimeNight, 60);
    EXPECT_EQ(record.totals.restDay, 240);
    EXPECT_EQ(record.totals.night, 60);
    EXPECT_EQ(record.totals.travel, 480);
    EXPECT_EQ(record.totals.missing, 0);

    // What is stored: the typed days with their flags, the Sunday not worked left out.
    const std::map<int, RecordedDay> stored = DaysToStore(record);
    EXPECT_EQ(stored.size(), 22u + 4u + 2u);
    EXPECT_EQ(stored.at(3).times.secondExit, T("23:00"));
    EXPECT_TRUE(stored.at(4).travel);
    EXPECT_TRUE(stored.at(15).restCompensated);
    EXPECT_EQ(stored.count(1), 0u);

    // Back to the contract: the typing is gone.
    RestoreContractSchedule(record);
    EXPECT_EQ(record.totals.overtime, 0);
    EXPECT_EQ(record.totals.normal, ordinary);
    EXPECT_FALSE(DayRow(record, 4).travel);
    EXPECT_EQ(Joined(DayRow(record, 8).times), "|||||");
}

// The occurrences' days are shown with their name and cannot be typed, and owe no schedule: the
// occurrences settle them (an unjustified absence is deducted as a day by the pay, not again as
// hours missing).
TEST(TimeRecordMonthTest, OccurrenceDaysAreReadOnly)
{
    TimeRecordMonth record = Month(FullWeek(), 2026, 3, std::nullopt,
                                   {{10, kMedicalCertificate}, {11, kMedicalCertificate},
                                    {12, kUnjustifiedAbsence}, {16, kVacation}, {17, kSicknessBenefit}});
    struct Case {
        int day;
        const char* remark;
        bool excused;
    };
    const Case cases[] = {{10, "Atestado médico", true}, {11, "Atestado médico", true},
                          {12, "Falta não justificada", true}, {16, "Férias", true}, {17, "Auxílio doença", true}};
    for (const Case& c : cases) {
        const TimeRecordRow& row = DayRow(record, c.day);
        EXPECT_FALSE(row.Editable()) << c.day;
        EXPECT_EQ(row.Remark(), c.remark) << c.day;
        EXPECT_EQ(row.Excused(), c.excused) << c.day;
        EXPECT_EQ(Joined(row.times), "|||||") << c.day;
    }
    SetDayTime(record, 10, kEntryTime, "08:00");
    EXPECT_EQ(DayRow(record, 10).times[kEntryTime], "");
    EXPECT_EQ(record.totals.missing, 0);
    EXPECT_EQ(DayRow(record, 12).hours.missing, 0);
    EXPECT_EQ(record.totals.normal, (22 * 8 + 4 * 4 - 5 * 8) * 60);
    EXPECT_EQ(DaysToStore(record).count(10), 0u);
}

// Days before the admission are outside the contract: shown, not typed, owing nothing.
TEST(TimeRecordMonthTest, DaysBeforeTheAdmissionOweNothing)
{
    TimeRecordSources sources;
    sources.schedule = FullWeek();
    sources.year = 2026;
    sources.month = 3;
    sources.admission = EncodeDate(2026, 3, 16);
    const TimeRecordMonth record = MakeTimeRecordMonth(sources);
    EXPECT_FALSE(DayRow(record, 13).Editable());
    EXPECT_EQ(DayRow(record, 13).Remark(), "Fora do contrato");
    EXPECT_TRUE(DayRow(record, 16).Editable());
    EXPECT_EQ(record.totals.missing, 0);
    // 16 to 31 March: 12 weekdays and 2 Saturdays.
    EXPECT_EQ(record.totals.normal, (12 * 8 + 2 * 4) * 60);
}

// A recorded month is read back as stored: its times, flags and the days left empty.
TEST(TimeRecordMonthTest, ARecordedMonthIsReadBack)
{
    std::map<int, RecordedDay> stored;
    stored[2].times = Times(T("07:00"), T("11:00"), T("12:00"), T("16:00"));
    stored[3].times = Times(T("22:00"), {}, {}, T("06:00"));
    stored[3].travel = true;
    const TimeRecordMonth record = Month(FullWeek(), 2026, 3, stored);
    EXPECT_TRUE(record.recorded);
    EXPECT_EQ(Joined(DayRow(record, 2).times), "07:00|11:00|12:00|16:00||");
    EXPECT_EQ(Joined(DayRow(record, 3).times), "22:00|||06:00||");
    EXPECT_TRUE(DayRow(record, 3).travel);
    EXPECT_EQ(Joined(DayRow(record, 4).times), "|||||");
    // The night from 22:00 to 05:00 and the hour after it, as an extended night.
    EXPECT_EQ(DayRow(record, 3).hours.night, 8 * 60);
    EXPECT_EQ(DayRow(record, 4).hours.missing, 8 * 60);
}

// An unusable day is refused with a message naming it; the month has no totals and nothing to
// store until it is corrected.
TEST(TimeRecordMonthTest, AnUnusableTimeIsRefusedNamingTheDay)
{
    struct Case {
        const char* name;
        int column;
        const char* text;
        const char* message;  // the start of it
    };
    const Case cases[] = {
        {"not a time", kExitTime, "25:00",
         "Dia 03/03 (ter): \"25:00\" em Saída não é uma hora. Escreva a hora como hh:mm"},
        {"letters", kBreakStartTime, "12h", "Dia 03/03 (ter): \"12h\" em Intervalo não é uma hora."},
        {"an entry without its exit", kSecondEntryTime, "18:00", "Dia 03/03 (ter): "},
    };
    for (const Case& c : cases) {
        TimeRecordMonth record = Month(FullWeek(), 2026, 3);
        const std::string before = DayRow(record, 3).times[c.column];
        SetDayTime(record, 3, c.column, c.text);
        EXPECT_EQ(record.error.rfind(c.message, 0), 0u) << c.name << ": " << record.error;
        EXPECT_GT(record.error.size(), std::string(c.message).size()) << c.name;
        EXPECT_EQ(record.totals.worked, 0) << c.name;
        EXPECT_TRUE(DaysToStore(record).empty()) << c.name;
        SetDayTime(record, 3, c.column, before);
        EXPECT_EQ(record.error, "") << c.name;
        EXPECT_EQ(record.totals.overtime, 0) << c.name;
    }
}

// With an hour bank the month's overtime splits: the first 40 hours paid, the rest deposited.
TEST(TimeRecordMonthTest, TheHourBankSplitsTheOvertime)
{
    ContractSchedule schedule = FullWeek();
    schedule.hourBank = true;
    TimeRecordMonth record = Month(schedule, 2026, 3);
    ASSERT_TRUE(record.bank.has_value());
    EXPECT_EQ(record.bank->paid, 0);
    // Two extra hours on each of the 22 weekdays: 44 hours, 40 paid and 4 into the bank.
    for (const TimeRecordRow& row : std::vector<TimeRecordRow>(record.rows)) {
        if (row.weekday == "sáb" || row.weekday == "dom") continue;
        SetDayTime(record, row.day, kExitTime, "19:00");
    }
    ASSERT_EQ(record.error, "");
    EXPECT_EQ(record.totals.overtime, 44 * 60);
    EXPECT_EQ(record.bank->paid, 40 * 60);
    EXPECT_EQ(record.bank->deposited, 4 * 60);
    const std::vector<TimeRecordFigure> figures = TimeRecordFigures(record);
    EXPECT_EQ(figures.back().label, "Banco de horas: depositadas");
    EXPECT_EQ(figures.back().value, "04:00");
}

TEST(TimeRecordMonthTest, HoursAreWrittenAsHoursAndMinutes)
{
    EXPECT_EQ(ClockText(450), "07:30");
    EXPECT_EQ(ClockText(0), "00:00");
    EXPECT_EQ(HoursText(192 * 60), "192:00");
    EXPECT_EQ(HoursText(5), "00:05");
    EXPECT_EQ(HoursText(-90), "-01:30");
}

// The occurrences of the month by day, from the tables: periods clipped to the month, an open
// leave to its end, another employee's rows left out, a vacation known only by its record.
TEST(TimeRecordMonthTest, OccurrenceDaysComeFromTheTables)
{
    Table occurrences = Table::WithFields(FindTableDefinition("tblOCORRENCIAS")->fields);
    Table vacations = Table::WithFields(FindTableDefinition("tblFERIAS")->fields);
    const auto occurrence = [&](int employee, DateTime start, std::optional<DateTime> end, int type) {
        Row row(occurrences.fields.size());
        row[occurrences.FieldIndex("ID_DOM")] = Value::Int(employee);
        row[occurrences.FieldIndex("DATA")] = Value::Date(start);
        if (end) row[occurrences.FieldIndex("DATA_FIM")] = Value::Date(*end);
        row[occurrences.FieldIndex("TIPO")] = Value::Int(type);
        occurrences.rows.push_back(row);
    };
    occurrence(1, EncodeDate(2026, 2, 25), EncodeDate(2026, 3, 3), kMedicalCertificate);
    occurrence(1, EncodeDate(2026, 3, 10), std::nullopt, kUnjustifiedAbsence);
    occurrence(2, EncodeDate(2026, 3, 11), std::nullopt, kUnjustifiedAbsence);
    occurrence(1, EncodeDate(2026, 3, 12), EncodeDate(2026, 3, 12), kSalaryChange);
    occurrence(1, EncodeDate(2026, 3, 29), std::nullopt, kSicknessBenefit);
    Row vacation(vacations.fields.size());
    vacation[vacations.FieldIndex("ID_DOM")] = Value::Int(1);
    vacation[vacations.FieldIndex("DATAINI")] = Value::Date(EncodeDate(2026, 3, 20));
    vacation[vacations.FieldIndex("DIAS")] = Value::Int(3);
    vacations.rows.push_back(vacation);

    const std::map<int, int> days = OccurrenceDaysOfMonth(occurrences, vacations, 1, 2026, 3);
    const std::map<int, int> expected = {{1, kMedicalCertificate}, {2, kMedicalCertificate}, {3, kMedicalCertificate},
                                         {10, kUnjustifiedAbsence}, {20, kVacation}, {21, kVacation},
                                         {22, kVacation}, {29, kSicknessBenefit}, {30, kSicknessBenefit},
                                         {31, kSicknessBenefit}};
    EXPECT_EQ(days, expected);
}
