#include <gtest/gtest.h>

#include "common/Formats.h"
#include "support/MoneyText.h"
#include "worktime/VariablePayAverage.h"
#include "worktime/VariablePayAverageText.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

constexpr int H = 60;

std::string Text(Money m) { return FormatMoneyF(m); }

// `count` months from `year`/`month`, each with `hours`; months listed in `unrecorded` (0-based)
// have no time record.
std::vector<VariablePayMonth> Months(int year, int month, int count, WorkTimeHours hours,
                                     std::vector<int> unrecorded = {})
{
    std::vector<VariablePayMonth> months;
    for (int i = 0; i < count; ++i) {
        const int index = year * 12 + month - 1 + i;
        const bool recorded = std::find(unrecorded.begin(), unrecorded.end(), i) == unrecorded.end();
        months.push_back(MakeVariablePayMonth(index / 12, index % 12 + 1, recorded, hours));
    }
    return months;
}

VariablePayAverage Average(std::vector<VariablePayMonth> months, int divisor, const char* salary,
                           int divisorHours = 220, bool twelveByThirtySix = false)
{
    VariablePayAverageInput in;
    in.months = std::move(months);
    in.monthsDivisor = divisor;
    in.salary = M(salary);
    in.divisorMinutes = divisorHours * H;
    in.twelveByThirtySix = twelveByThirtySix;
    return AverageVariablePay(in);
}

WorkTimeHours Overtime(int minutes, int nightMinutes = 0)
{
    WorkTimeHours h;
    h.overtime50 = minutes;
    h.overtime50Night = nightMinutes;
    h.night = 0;
    return h;
}

}  // namespace

// Each kind's average: the hours of the months summed, divided by the months of the rule, times the
// hour value at the payment (TST Súmula 347, "média física"), as caltrab.com ("Reflexo das horas
// extras em férias") describes it: "média aritmética simples, duodecimal, em quantidade de horas …
// multiplicando a quantidade de horas encontradas pelo valor da hora extra do mês de concessão".
// Figures checked by hand (exact fractions) before 04/2023, so no paid-rest reflection enters.
TEST(VariablePayAverage, EachKindAveragedByHoursAtTheHourValueOfThePayment)
{
    struct Case {
        const char* what;
        std::vector<VariablePayMonth> months;
        int divisor;
        const char* salary;
        const char* overtime50;
        const char* overtime100;
        const char* night;
        const char* travel;
    };
    WorkTimeHours sunday;
    sunday.overtime100 = 8 * H;
    WorkTimeHours night;
    night.night = 7 * H;  // 22:00–05:00 within the schedule: 8 reduced hours
    WorkTimeHours travel;
    travel.travel = 16 * H;
    const std::vector<Case> cases = {
        // 10 h a month for 12 months at 1.518,00 ÷ 220 = 6,90: 10 × 6,90 × 1,5.
        {"10 h todo mês", Months(2022, 1, 12, Overtime(10 * H)), 12, "1518", "103,50", "0,00", "0,00", "0,00"},
        // 240 h in the year: 20 h × 1.212,00 ÷ 220 × 1,5 = 165,2727…; rounding the hour first
        // (5,51 × 1,5 × 20) would give 165,30.
        {"hora não arredondada", Months(2022, 1, 12, Overtime(20 * H)), 12, "1212", "165,27", "0,00", "0,00", "0,00"},
        // 7:30 in 5 of the 12 months, the other 7 without a time record (zero hours): 37,5 h ÷ 12
        // = 3,125 h × 1.412,00 ÷ 220 × 1,5 = 30,0852….
        {"meses sem registro contam zero", Months(2022, 1, 12, Overtime(7 * H + 30), {5, 6, 7, 8, 9, 10, 11}), 12,
         "1412", "30,09", "0,00", "0,00", "0,00"},
        // 8 h on Sundays in 3 months: 24 h ÷ 12 = 2 h × 6,90 × 2.
        {"domingos", Months(2022, 1, 3, sunday), 12, "1518", "0,00", "27,60", "0,00", "0,00"},
        // 7 clock hours at night (8 reduced hours) in 6 months: 4 h × 6,90 × 20 %.
        {"noturno", Months(2022, 1, 6, night), 12, "1518", "0,00", "0,00", "5,52", "0,00"},
        // 16 travel hours in one month: 16 ÷ 12 × 6,90 × 25 %.
        {"viagem", Months(2022, 1, 1, travel), 12, "1518", "0,00", "0,00", "0,00", "2,30"},
        // The thirteenth's December payment: 1/11 of the sum of January to November.
        {"onze avos", Months(2022, 1, 11, Overtime(11 * H)), 11, "1518", "113,85", "0,00", "0,00", "0,00"},
    };
    for (const Case& c : cases) {
        const VariablePayAverage a = Average(c.months, c.divisor, c.salary);
        EXPECT_EQ(Text(a.overtime50), c.overtime50) << c.what;
        EXPECT_EQ(Text(a.overtime100), c.overtime100) << c.what;
        EXPECT_EQ(Text(a.nightPremium), c.night) << c.what;
        EXPECT_EQ(Text(a.travelPremium), c.travel) << c.what;
        EXPECT_EQ(Text(a.restReflection), "0,00") << c.what;
        EXPECT_EQ(a.Monthly(), a.overtime50 + a.overtime100 + a.nightPremium + a.travelPremium) << c.what;
        EXPECT_TRUE(a.Any()) << c.what;
    }
}

// One month divided by one is that month's pay at the same salary: the average is the month's pay
// chain, the reduced night hour and the night premium on overtime included.
TEST(VariablePayAverage, OneMonthIsThatMonthsPay)
{
    WorkTimeHours h;
    h.overtime50 = 9 * H + 20;
    h.overtime50Night = 2 * H;
    h.overtime100 = 8 * H;
    h.overtime100Night = 1 * H;
    h.night = 3 * H + 15;
    h.travel = 5 * H;
    for (const auto& [year, month] : {std::pair{2024, 7}, std::pair{2024, 9}, std::pair{2022, 3}}) {
        const VariablePayAverage a = Average({MakeVariablePayMonth(year, month, true, h)}, 1, "1518");
        WorkPayInput in;
        in.salary = M("1518");
        in.hours = h;
        in.days = RestDaysOfMonth(year, month);
        const WorkTimePay pay = ComputeWorkTimePay(in);
        EXPECT_EQ(a.overtime50, pay.overtime50) << month;
        EXPECT_EQ(a.overtime100, pay.overtime100) << month;
        EXPECT_EQ(a.nightPremium, pay.nightPremium) << month;
        EXPECT_EQ(a.travelPremium, pay.travelPremium) << month;
        if (year >= 2024)
            EXPECT_EQ(a.restReflection, pay.dsrReflection) << month;
        else
            EXPECT_TRUE(a.restReflection.IsZero()) << "before 04/2023 the rest reflection does not enter";
    }
}

// The paid-rest reflection enters from the months of April 2023 (TST Tema 9) and is the average of
// each month's reflection: July and August 2024 have 27 business days and 4 Sundays, September 2024
// 24 and 6 (Sundays and 7/9 on a Saturday). 10 h a month at 6,90 × 1,5 = 103,50; the reflection is
// 103,50 × (4/27 + 4/27 + 6/24) ÷ 3 = 18,847…, rounded once.
TEST(VariablePayAverage, RestReflectionAveragedOverTheMonthsFromApril2023)
{
    const VariablePayAverage a = Average(Months(2024, 7, 3, Overtime(10 * H)), 3, "1518");
    EXPECT_EQ(Text(a.overtime50), "103,50");
    EXPECT_EQ(Text(a.restReflection), "18,85");
    EXPECT_EQ(Text(a.Monthly()), "122,35");

    // March 2023 does not reflect, April does: only April's 10 h ÷ 2 months enter the reflection.
    // April 2023: 30 days, Sundays 2, 9, 16, 23, 30 and the holidays 7/4 (Good Friday) and 21/4:
    // 23 business days, 7 rest days. 103,50 × 7/23 ÷ 2 = 15,75.
    const VariablePayAverage b = Average(Months(2023, 3, 2, Overtime(10 * H)), 2, "1518");
    EXPECT_FALSE(b.basis.months[0].restReflects);
    EXPECT_TRUE(b.basis.months[1].restReflects);
    EXPECT_EQ(Text(b.restReflection), "15,75");

    // Under 12×36 the pay already includes the rest days: only the night premium reflects.
    WorkTimeHours h = Overtime(10 * H);
    h.night = 7 * H;
    const VariablePayAverage c = Average(Months(2024, 7, 1, h), 1, "1518", 220, true);
    EXPECT_EQ(Text(c.nightPremium), "11,04");                 // 8 reduced hours × 6,90 × 20 %
    EXPECT_EQ(Text(c.restReflection), "1,64");                // 11,04 × 4 ÷ 27 = 1,6355…
}

// Nothing to average: no month recorded, no variable hour, or nothing to divide by.
TEST(VariablePayAverage, EmptyWithoutVariableHours)
{
    WorkTimeHours missingOnly;
    missingOnly.missing = 5 * H;
    const std::vector<VariablePayAverage> empties = {
        Average(Months(2024, 1, 12, Overtime(10 * H), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 12, "1518"),
        Average(Months(2024, 1, 12, missingOnly), 12, "1518"),
        Average({}, 12, "1518"),
        Average(Months(2024, 1, 12, Overtime(10 * H)), 0, "1518"),
    };
    for (std::size_t i = 0; i < empties.size(); ++i) EXPECT_TRUE(empties[i].Monthly().IsZero()) << i;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(empties[i].Any()) << i;
        EXPECT_EQ(VariablePayAverageHtml(empties[i], "Média"), "") << i;
    }
}

TEST(VariablePayAverage, HoursTexts)
{
    EXPECT_EQ(ClockHoursText(0), "0:00");
    EXPECT_EQ(ClockHoursText(7 * H + 30), "7:30");
    EXPECT_EQ(ClockHoursText(220 * H), "220:00");
    EXPECT_EQ(AverageHoursText(2250, 12), "3,13");  // 3,125 h, half up
    EXPECT_EQ(AverageHoursText(600 * 12, 12), "10,00");
    EXPECT_EQ(AverageHoursText(100, 11), "0,15");   // 0,1515… h
    EXPECT_EQ(AverageHoursText(100, 0), "0,00");
}

// The Memória lists every reference month (those without a record as zero), the average hours,
// the hour value and each amount.
TEST(VariablePayAverage, MemoryParagraphs)
{
    const VariablePayAverage a = Average(Months(2024, 7, 3, Overtime(10 * H), {1}), 3, "1518");
    const std::string html = VariablePayAverageHtml(a, "Média das horas variáveis");
    for (const char* expected : {"<h3>Média das horas variáveis</h3>", "<td>07/2024</td><td align=\"right\">10:00</td>",
                                 "<td>08/2024</td><td align=\"right\">—</td>", "mês sem folha de ponto, conta como zero hora",
                                 "<td>09/2024</td><td align=\"right\">10:00</td>",
                                 "Média (÷ 3)</b></td><td align=\"right\">6,67 h</td>",
                                 "salário R$ 1.518,00 ÷ 220:00 horas = R$ 6,90",
                                 "horas extras 50 % (média × hora × 1,5) R$ 69,00", "reflexo no DSR",
                                 "Média mensal das verbas variáveis"}) {
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
    }
}
