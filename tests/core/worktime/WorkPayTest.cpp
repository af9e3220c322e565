#include <gtest/gtest.h>

#include "common/Formats.h"
#include "support/MoneyText.h"
#include "worktime/HourBank.h"
#include "worktime/PayableHours.h"
#include "worktime/RestDayLoss.h"
#include "worktime/WorkPay.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

constexpr int H = 60;

WorkTimePay Pay(const char* salary, WorkTimeHours hours, MonthRestDays days = {26, 5}, int divisorHours = 220)
{
    WorkPayInput in;
    in.salary = M(salary);
    in.divisorMinutes = divisorHours * H;
    in.hours = hours;
    in.days = days;
    return ComputeWorkTimePay(in);
}

std::string Text(Money m) { return FormatMoneyF(m); }

}  // namespace

// Published worked examples, to the cent, each computed from the salary in one chain.
TEST(WorkPay, PublishedOvertimeExamples)
{
    struct Case {
        const char* source;
        const char* salary;
        int minutes;
        const char* overtime;
    };
    const std::vector<Case> cases = {
        // eloscoworking.pt, "como calcular e pagar a hora extra do empregado doméstico": 1.320,00 ÷ 220 =
        // 6,00; 5 hours at 9,00.
        {"eloscoworking", "1320", 5 * H, "45,00"},
        // legilaboris.com.br, "horas extras no emprego doméstico" (2023): 7 hours at 9,00.
        {"legilaboris", "1320", 7 * H, "63,00"},
        // passeidireto, "DSR e horas extras": 660,00 ÷ 220 = 3,00; 20 hours at 4,50.
        {"passeidireto", "660", 20 * H, "90,00"},
        // rbadvocacia.adv.br (2013): 802,53 ÷ 220 × 1,5 × 2 = 10,9435896; the page then prints 10,95,
        // a slip: the exact figure rounds to 10,94.
        {"rbadvocacia", "802,53", 2 * H, "10,94"},
        // tudobox.com: pages that round the hour first print 92,40 (3,08 × 1,5 × 20) and 286,30
        // (5,45 × 1,5 × 35); the exact chain gives 92,45 and 286,36.
        {"tudobox 1", "678", 20 * H, "92,45"},
        {"tudobox 2", "1200", 35 * H, "286,36"},
    };
    for (const Case& c : cases) {
        WorkTimeHours hours;
        hours.overtime50 = c.minutes;
        EXPECT_EQ(Text(Pay(c.salary, hours).overtime50), c.overtime) << c.source;
    }
}

TEST(WorkPay, PublishedNightAndTravelExamples)
{
    // trabalhosfeitos.com, "Perícia": 1.100,00 ÷ 220 = 5,00; 20 % = 1,00 a night hour; 22:00 to 05:00 is
    // 7 clock hours, 8 night hours: 8,00 a night.
    WorkTimeHours night;
    night.night = 7 * H;
    EXPECT_EQ(Text(Pay("1100", night).nightPremium), "8,00");

    // TRT 3ª Região 2012 (soprovas.com, questão 664642): 22.000,00, 220 hours, overtime from 22:00 to
    // 24:00: 2 clock hours are 2,2857 night hours at 100,00 × 1,5 × 1,2 = 180,00: 411,43 (the
    // page's answer counts 2h15 and gets 405,00, within the R$ 5,00 the question allows).
    WorkTimeHours nightOvertime;
    nightOvertime.overtime50 = 2 * H;
    nightOvertime.overtime50Night = 2 * H;
    const WorkTimePay pay = Pay("22000", nightOvertime);
    EXPECT_EQ(Text(pay.overtime50), "342,86");
    EXPECT_EQ(Text(pay.nightPremium), "68,57");
    EXPECT_EQ(Text(pay.overtime50 + pay.nightPremium), "411,43");

    // blog.famyle.com, "adicional de viagem": 1.200,00 ÷ 220 × 25 % = 1,36 an hour in travel.
    WorkTimeHours travel;
    travel.travel = H;
    EXPECT_EQ(Text(Pay("1200", travel).travelPremium), "1,36");
}

TEST(WorkPay, PublishedDsrExamples)
{
    // liderconcontabilidade.com.br (2017): overtime of 1.000,00 in 09/2017, 25 business days, 4 Sundays
    // and 1 holiday: 200,00. The month's counts come from the real calendar.
    const MonthRestDays september2017 = RestDaysOfMonth(2017, 9);
    EXPECT_EQ(Text(DsrReflection(M("1000"), september2017)), "200,00");
    // trabalhosfeitos.com, "Descanso semanal remunerado", example 2: 516,00 in a month of 24 business
    // days with 5 Sundays and 2 holidays: 150,50. Example 1 (768,00, 26 and 5) prints 147,60 after
    // cutting the hours to 7,38; the exact figure is 147,69.
    EXPECT_EQ(Text(DsrReflection(M("516"), {24, 7})), "150,50");
    EXPECT_EQ(Text(DsrReflection(M("768"), {26, 5})), "147,69");
    EXPECT_EQ(DsrReflection(M("768"), {0, 5}), Money());
}

// A month of every kind, against a calculation with exact fractions: November 2026 (23 business
// days; 5 Sundays, 2/11 and 20/11), 2.000,00, 8 hours of overtime of which 1h30 at night, 2 hours
// on a Sunday, 14 clock hours of night work in the schedule.
TEST(WorkPay, AMonthWithAHolidayToTheCent)
{
    WorkTimeHours hours;
    hours.overtime50 = 8 * H;
    hours.overtime50Night = 90;
    hours.overtime100 = 2 * H;
    hours.night = 14 * H;
    const WorkTimePay pay = Pay("2000", hours, RestDaysOfMonth(2026, 11));
    EXPECT_EQ(Text(pay.overtime50), "112,01");   // 9,0909… × 1,5 × (6,5 + 1,7142…)
    EXPECT_EQ(Text(pay.overtime100), "36,36");
    EXPECT_EQ(Text(pay.nightPremium), "33,77");  // 20 % of 16 night hours + 20 % of 1,5 × 1,7142…
    EXPECT_EQ(Text(pay.dsrReflection), "55,43"); // (112,0129… + 36,3636… + 33,7662…) ÷ 23 × 7
    EXPECT_EQ(Text(pay.Credits()), "237,57");
    EXPECT_EQ(pay.Debits(), Money());

    // The same hours in March 2026 (26 and 5): only the DSR changes.
    const WorkTimePay march = Pay("2000", hours, RestDaysOfMonth(2026, 3));
    EXPECT_EQ(march.overtime50, pay.overtime50);
    EXPECT_EQ(Text(march.dsrReflection), "35,03");
}

// The divisor: a shorter week makes the hour dearer; 12×36 reflects only the night premium.
TEST(WorkPay, DivisorAndTwelveByThirtySix)
{
    WorkTimeHours hours;
    hours.overtime50 = 10 * H;
    EXPECT_EQ(Text(Pay("1621", hours, RestDaysOfMonth(2026, 4)).overtime50), "110,52");
    EXPECT_EQ(Text(Pay("1621", hours, RestDaysOfMonth(2026, 4)).dsrReflection), "27,63");
    EXPECT_EQ(Text(Pay("1000", hours, {26, 5}, 200).overtime50), "75,00");  // 40 h a week: 5,00 an hour
    hours.missing = 3 * H;
    EXPECT_EQ(Text(Pay("1000", hours, {26, 5}, 200).missingHours), "15,00");

    WorkPayInput shifts;
    shifts.salary = M("3000");
    shifts.hours.night = 42 * H;  // 7 clock hours on 6 shifts
    shifts.hours.overtime50 = 2 * H;
    shifts.days = RestDaysOfMonth(2026, 3);
    shifts.twelveByThirtySix = true;
    const WorkTimePay pay = ComputeWorkTimePay(shifts);
    EXPECT_EQ(Text(pay.nightPremium), "130,91");  // 48 night hours × 13,6363… × 20 %
    EXPECT_EQ(Text(pay.dsrReflection), "25,17");  // 130,9090… ÷ 26 × 5, the overtime left out
    EXPECT_EQ(Text(pay.overtime50), "40,91");
}

// Lei 605/1949 art. 6: one rest day lost per week with an unjustified absence, whatever their
// number in the week; the day's salary is the month's ÷ 30.
TEST(WorkPay, TheRestLostToUnjustifiedAbsences)
{
    const auto D = [](int day, int month = 3) { return EncodeDate(2026, month, day); };
    struct Case {
        const char* name;
        std::vector<DateTime> absences;
        int lost;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"one", {D(10)}, 1},
        {"two in a week, Tuesday and Saturday", {D(10), D(14)}, 1},
        {"Monday of the next week", {D(10), D(16)}, 2},
        {"three weeks", {D(2), D(12), D(13), D(27)}, 3},
        {"the last week ends in April", {D(30), D(31)}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RestDaysLost(c.absences), c.lost) << c.name;

    WorkPayInput in;
    in.salary = M("1800");
    in.restDaysLost = 2;
    const WorkTimePay pay = ComputeWorkTimePay(in);
    EXPECT_EQ(Text(pay.dsrLost), "120,00");
    EXPECT_EQ(Text(pay.Debits()), "120,00");
    EXPECT_EQ(pay.Credits(), Money());
}

// Night hours on a Sunday: double, and the 20 % on the doubled hour. 2.200,00 ÷ 220 = 10,00.
TEST(WorkPay, NightHoursOnASundayNotCompensated)
{
    WorkTimeHours hours;
    hours.overtime100 = H;
    hours.overtime100Night = H;
    const WorkTimePay pay = Pay("2200", hours);
    EXPECT_EQ(Text(pay.overtime100), "22,86");  // 10,00 × 2 × 8/7
    EXPECT_EQ(Text(pay.nightPremium), "4,57");  // 10,00 × 2 × 20 % × 8/7
}

// From the typed times to the pay: a night caretaker on 12×36, 19:00 to 07:00 with a break from
// 01:00 to 02:00, shifts on the odd days of April 2026 (Good Friday 3/4 and Tiradentes 21/4 among
// them, ordinary shift days). 2.500,00; each shift 6 clock hours at night, none after 05:00.
TEST(WorkPay, ATwelveByThirtySixMonthFromTheTimeRecord)
{
    WorkSchedule schedule;
    schedule.kind = ScheduleKind::TwelveByThirtySix;
    schedule.firstShiftDay = EncodeDate(2026, 4, 1);
    schedule.shiftMinutes = 11 * H;
    ASSERT_EQ(ScheduleProblem(schedule), "");
    std::map<int, RecordedDay> days;
    for (int day = 1; day <= 30; day += 2) {
        days[day].times.entry = ClockMinutes("19:00");
        days[day].times.breakStart = ClockMinutes("01:00");
        days[day].times.breakEnd = ClockMinutes("02:00");
        days[day].times.exit = ClockMinutes("07:00");
    }
    const MonthComputation month = ComputeMonthHours(schedule, 2026, 4, days);
    ASSERT_EQ(month.error, "");
    EXPECT_EQ(month.hours.normal, 15 * 11 * H);
    EXPECT_EQ(month.hours.night, 15 * 6 * H);
    EXPECT_EQ(month.hours.overtime + month.hours.restDay + month.hours.missing, 0);

    WorkPayInput in;
    in.salary = M("2500");
    in.divisorMinutes = DivisorMinutes(schedule);
    in.hours = PayableHours(month.hours, std::nullopt);
    in.days = RestDaysOfMonth(2026, 4);
    in.twelveByThirtySix = true;
    const WorkTimePay pay = ComputeWorkTimePay(in);
    EXPECT_EQ(Text(pay.nightPremium), "233,77");   // 11,3636… × 20 % × 102,857… night hours
    EXPECT_EQ(Text(pay.dsrReflection), "58,44");   // ÷ 24 × 6
    EXPECT_EQ(pay.overtime50 + pay.overtime100 + pay.Debits(), Money());
}

// The bank's balance at the termination is paid at the hour value of that date, not of the months
// the hours were earned in.
TEST(WorkPay, TheHourBankPaidAtTheTermination)
{
    HourBank bank;
    bank.Add(2025 * 12 + 10, 8 * H);  // earned when the salary was lower
    bank.Add(2026 * 12 + 1, 4 * H + 30);
    EXPECT_EQ(Text(BankHoursPay(M("3000"), 220 * H, bank.Settle())), "255,68");  // 13,6363… × 1,5 × 12,5
    EXPECT_EQ(BankHoursPay(M("3000"), 220 * H, bank.Settle()), Money());
}
