#include <gtest/gtest.h>

#include "core/data/DataModuleFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "support/MoneyText.h"
#include "core/worktime/ClockTimes.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TimeRecordStore.h"

using namespace kelvora;
using kelvora::test::T;
using kelvora::test::Times;

namespace {

constexpr int kAna = 3;

bool SameDay(const RecordedDay& a, const RecordedDay& b)
{
    return a.times.entry == b.times.entry && a.times.breakStart == b.times.breakStart
           && a.times.breakEnd == b.times.breakEnd && a.times.exit == b.times.exit
           && a.times.secondEntry == b.times.secondEntry && a.times.secondExit == b.times.secondExit
           && a.travel == b.travel && a.restCompensated == b.restCompensated && a.excused == b.excused;
}

void ExpectSameMonth(const std::map<int, RecordedDay>& read, const std::map<int, RecordedDay>& saved)
{
    ASSERT_EQ(read.size(), saved.size());
    for (const auto& [day, recorded] : saved) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(read.count(day));
        EXPECT_TRUE(SameDay(read.at(day), recorded));
    }
}

// The month as the schedule has it: its times on every working day, holidays and Sundays empty.
std::map<int, RecordedDay> AsScheduled(const ContractSchedule& schedule, int year, int month)
{
    std::map<int, RecordedDay> days;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const DateTime date = EncodeDate(year, month, d);
        if (DayKindFor(schedule.Schedule(), date) != DayKind::WorkingDay) continue;
        days[d].times = schedule.TimesOn(date);
    }
    return days;
}

// The cursor's ordered way to an employee's months finds what a pass over every row finds.
void ExpectBothReadingsAgree(const Cursor& rows, int employeeId)
{
    const auto everyRow = ReadTimeRecordMonths(rows.Data(), employeeId, 0, 3000 * 12);
    const auto ordered = ReadTimeRecordMonths(rows, employeeId, 0, 3000 * 12);
    ASSERT_EQ(ordered.size(), everyRow.size());
    for (const auto& [month, days] : everyRow) {
        SCOPED_TRACE(month);
        ASSERT_TRUE(ordered.count(month));
        ExpectSameMonth(ordered.at(month), days);
        ExpectSameMonth(ReadTimeRecordMonths(rows, employeeId, month, month).at(month), days);
    }
}

class EmployeeWorkTimeTest : public kelvora::test::DataModuleTest {
protected:
    void AddContract(TDM& dm, const std::string& schedule)
    {
        dm.tblCONTRATO.Insert();
        dm.tblCONTRATO.SetInteger("ID_DOM", kAna);
        dm.tblCONTRATO.SetMoney("SALARIO", test::M("1621,00"));
        dm.tblCONTRATO.SetDate("ADMISSAO", EncodeDate(2020, 2, 3));
        if (!schedule.empty()) dm.tblCONTRATO.SetText("JORNADA", schedule);
        ASSERT_TRUE(dm.tblCONTRATO.Post());
    }
    void AddOccurrence(TDM& dm, int type, DateTime first, DateTime last)
    {
        dm.tblOCORRENCIAS.Insert();
        dm.tblOCORRENCIAS.SetInteger("ID_DOM", kAna);
        dm.tblOCORRENCIAS.SetInteger("TIPO", type);
        dm.tblOCORRENCIAS.SetDate("DATA", first);
        dm.tblOCORRENCIAS.SetDate("DATA_FIM", last);
        ASSERT_TRUE(dm.tblOCORRENCIAS.Post());
    }
};

}  // namespace

TEST_F(EmployeeWorkTimeTest, AMonthIsStoredAsOneRowPerDayReadBackAndReplacedOrRemovedAlone)
{
    std::map<int, RecordedDay> march;
    march[2].times = Times(T("07:00"), T("11:00"), T("12:00"), T("16:00"), T("22:00"), T("23:30"));
    march[3].times = Times(T("08:00"), {}, {}, T("14:00"));
    march[3].travel = true;
    march[8].times = Times(T("09:00"), {}, {}, T("13:00"));
    march[8].restCompensated = true;
    std::map<int, RecordedDay> april;
    april[1].times = Times(T("08:00"), {}, {}, T("12:00"));
    {
        auto dm = OpenModule();
        ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 3, march));
        ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 4, april));
        ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna + 1, 2026, 3, april));
        march.erase(8);  // saved again without the Sunday
        ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 3, march));
        EXPECT_EQ(dm->tblPONTO.RecordCount(), 31 + 30 + 31);
        ExpectBothReadingsAgree(dm->tblPONTO, kAna);  // rows just posted
        ExpectBothReadingsAgree(dm->tblPONTO, kAna + 1);
    }
    auto dm = OpenModule();  // what reached the file
    const auto read = ReadTimeRecordMonth(dm->tblPONTO, kAna, 2026, 3);
    ASSERT_TRUE(read);
    ExpectSameMonth(*read, march);
    ExpectSameMonth(*ReadTimeRecordMonth(dm->tblPONTO, kAna + 1, 2026, 3), april);
    EXPECT_FALSE(ReadTimeRecordMonth(dm->tblPONTO, kAna, 2026, 5));
    EXPECT_EQ(RecordedMonths(dm->tblPONTO.Data(), kAna), (std::vector<int>{2026 * 12 + 2, 2026 * 12 + 3}));
    ExpectBothReadingsAgree(dm->tblPONTO, kAna);  // rows read from the file
    EXPECT_TRUE(ReadTimeRecordMonths(dm->tblPONTO, kAna + 2, 0, 3000 * 12).empty());

    // A month saved with no day worked is still recorded: every day was not worked.
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 5, {}));
    const auto empty = ReadTimeRecordMonth(dm->tblPONTO, kAna, 2026, 5);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    ASSERT_TRUE(DeleteTimeRecordMonth(*dm, kAna, 2026, 3));
    EXPECT_FALSE(ReadTimeRecordMonth(dm->tblPONTO, kAna, 2026, 3));
    ExpectSameMonth(*ReadTimeRecordMonth(dm->tblPONTO, kAna, 2026, 4), april);
}

TEST_F(EmployeeWorkTimeTest, TheMonthsOvertimeIsPaidAndTheDaysTheOccurrencesSettleOweNothing)
{
    auto dm = OpenModule();
    AddContract(*dm, "");
    const ContractSchedule schedule = ContractScheduleOf(*dm, kAna);
    EXPECT_EQ(ScheduleText(schedule), ScheduleText(DefaultContractSchedule(0)));

    EXPECT_FALSE(WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3).recorded);

    std::map<int, RecordedDay> march = AsScheduled(schedule, 2026, 3);
    march[10].times.exit = T("19:00");  // two hours beyond the schedule
    march.erase(17);                    // the unjustified absence: no times
    march.erase(24);                    // the medical certificate's days
    march.erase(25);
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 3, march));
    AddOccurrence(*dm, kUnjustifiedAbsence, EncodeDate(2026, 3, 17), EncodeDate(2026, 3, 17));
    AddOccurrence(*dm, kMedicalCertificate, EncodeDate(2026, 3, 24), EncodeDate(2026, 3, 25));

    const MonthWorkTime month = WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3);
    ASSERT_TRUE(month.recorded);
    EXPECT_EQ(month.error, "");
    EXPECT_EQ(month.hours.overtime, 120);
    EXPECT_EQ(month.hours.missing, 0);  // the absence's pay is the occurrences' line, not hours
    EXPECT_EQ(month.restDaysLost, 1);
    EXPECT_FALSE(month.bank);
    EXPECT_EQ(month.pay.overtime50, test::M("22,10"));   // 1 621,00 ÷ 220 × 1,5 × 2 = 22,1045
    EXPECT_EQ(month.pay.dsrReflection, test::M("4,25"));  // × 5 rest days ÷ 26 business days
    EXPECT_EQ(month.pay.dsrLost, test::M("54,03"));       // 1 621,00 ÷ 30

    // A day left empty without an occurrence is a day not worked.
    march.erase(11);
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 3, march));
    EXPECT_EQ(WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3).hours.missing, 8 * 60);
}

TEST_F(EmployeeWorkTimeTest, TheHourBankCarriesTheExtraHoursBeyondFortyToTheMonthsThatMakeThemUp)
{
    auto dm = OpenModule();
    AddContract(*dm, ScheduleText([] {
        ContractSchedule banked = DefaultContractSchedule(0);
        banked.hourBank = true;
        return banked;
    }()));
    const ContractSchedule schedule = ContractScheduleOf(*dm, kAna);
    ASSERT_TRUE(schedule.hourBank);

    // January 2026: three extra hours on each of the 21 weekdays after New Year's Day.
    std::map<int, RecordedDay> january = AsScheduled(schedule, 2026, 1);
    int extraDays = 0;
    for (auto& [day, recorded] : january) {
        const int weekday = DayOfWeek(EncodeDate(2026, 1, day));
        if (weekday == 7) continue;  // Saturdays as scheduled
        recorded.times.exit = T("20:00");
        ++extraDays;
    }
    ASSERT_EQ(extraDays, 21);
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 1, january));
    // February: two working days not worked, made up from the bank.
    std::map<int, RecordedDay> february = AsScheduled(schedule, 2026, 2);
    february.erase(10);
    february.erase(11);
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 2, february));

    const MonthWorkTime jan = WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 1);
    ASSERT_TRUE(jan.bank);
    EXPECT_EQ(jan.bank->paid, 40 * 60);
    EXPECT_EQ(jan.bank->deposited, 23 * 60);
    EXPECT_EQ(jan.payable.overtime50, 40 * 60);
    EXPECT_EQ(jan.bankBalanceMinutes, 23 * 60);

    const MonthWorkTime feb = WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 2);
    EXPECT_EQ(feb.hours.missing, 16 * 60);
    EXPECT_EQ(feb.payable.missing, 0);
    EXPECT_EQ(feb.pay.missingHours, Money());
    EXPECT_EQ(feb.bankBalanceMinutes, 7 * 60);
    EXPECT_EQ(HourBankBalance(*dm, kAna, 2026, 2), 7 * 60);
    EXPECT_EQ(HourBankBalance(*dm, kAna, 2026, 6), 7 * 60);

    // A year after January, what is left of it is paid as overtime of that month.
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2027, 2, AsScheduled(schedule, 2027, 2)));
    const MonthWorkTime later = WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2027, 2);
    EXPECT_EQ(later.payable.overtime50, 7 * 60);
    EXPECT_EQ(later.bankBalanceMinutes, 0);
}

TEST_F(EmployeeWorkTimeTest, AnOpenLeaveAVacationKnownByItsRecordAndTheContractsEndOweNoHours)
{
    auto dm = OpenModule();
    AddContract(*dm, "");
    const ContractSchedule schedule = ContractScheduleOf(*dm, kAna);
    // Worked up to Saturday the 7th; a vacation from the 9th to the 13th saved without its occurrence; a
    // sickness leave from the 16th with no end yet.
    std::map<int, RecordedDay> march = AsScheduled(schedule, 2026, 3);
    std::erase_if(march, [](const auto& day) { return day.first > 7; });
    ASSERT_TRUE(SaveTimeRecordMonth(*dm, kAna, 2026, 3, march));
    dm->tblFERIAS.Insert();
    dm->tblFERIAS.SetInteger("ID_DOM", kAna);
    dm->tblFERIAS.SetDate("DATAINI", EncodeDate(2026, 3, 9));
    dm->tblFERIAS.SetInteger("DIAS", 5);
    ASSERT_TRUE(dm->tblFERIAS.Post());
    dm->tblOCORRENCIAS.Insert();
    dm->tblOCORRENCIAS.SetInteger("ID_DOM", kAna);
    dm->tblOCORRENCIAS.SetInteger("TIPO", kSicknessBenefit);
    dm->tblOCORRENCIAS.SetDate("DATA", EncodeDate(2026, 3, 16));
    ASSERT_TRUE(dm->tblOCORRENCIAS.Post());

    // Left: Saturday the 14th (4 hours) unaccounted for.
    EXPECT_EQ(WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3).hours.missing, 4 * 60);

    // A termination on the 13th (with its reason) ends what the contract owes; without a reason
    // it is a draft and ends nothing.
    dm->tblRESCISAO.Insert();
    dm->tblRESCISAO.SetInteger("ID_DOM", kAna);
    dm->tblRESCISAO.SetDate("DATA", EncodeDate(2026, 3, 13));
    ASSERT_TRUE(dm->tblRESCISAO.Post());
    EXPECT_EQ(WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3).hours.missing, 4 * 60);
    ASSERT_TRUE(dm->tblRESCISAO.Edit());
    dm->tblRESCISAO.SetText("CODMOTIVO", "SJ");
    ASSERT_TRUE(dm->tblRESCISAO.Post());
    EXPECT_EQ(WorkTimeOfMonth(*dm, kAna, test::M("1621,00"), 2026, 3).hours.missing, 0);
}
