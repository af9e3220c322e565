// The employer's calendar: the dates of each obligation under the law of its month, moved to
// business days, and what an overdue one costs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agenda/Agenda.h"
#include "agenda/DueDates.h"
#include "common/Formats.h"

namespace kelvora {
namespace {

const Legislation& Law()
{
    static const Legislation law = [] {
        std::vector<TaxTableProblem> problems;
        Legislation loaded = Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems);
        EXPECT_TRUE(problems.empty());
        return loaded;
    }();
    return law;
}

DateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

EmployeeFacts Employee(DateTime admission, Money salary = Money::FromReais(2200))
{
    EmployeeFacts e;
    e.id = 7;
    e.name = "MARIA DA SILVA";
    e.admission = admission;
    e.contractSalary = salary;
    return e;
}

std::vector<Obligation> Agenda(const EmployeeFacts& e, DateTime from, DateTime to, DateTime today)
{
    return BuildAgenda({e}, Law(), ConfiguredRates(), AgendaRequest{from, to, today});
}

const Obligation* Find(const std::vector<Obligation>& list, ObligationKind kind, const std::string& titlePart)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const Obligation& o) {
        return o.kind == kind && o.title.find(titlePart) != std::string::npos;
    });
    return it == list.end() ? nullptr : &*it;
}

// ---- the month's guide and salary ----

struct GuideCase {
    const char* name;
    int year, month;       // competence
    DateTime expected;     // the due date after moving
};

class MonthGuideDue : public ::testing::TestWithParam<GuideCase> {};

TEST_P(MonthGuideDue, MovesToThePreviousBusinessDay)
{
    const GuideCase& c = GetParam();
    const DateTime admission = D(2010, 1, 5);
    const DateTime due = c.expected;
    const auto list = Agenda(Employee(admission), due - 3, due + 3, due - 10);
    const Obligation* guide = Find(list, ObligationKind::MonthGuide, MonthYearText(c.month, c.year));
    ASSERT_NE(guide, nullptr) << c.name;
    EXPECT_EQ(DateText(guide->due), DateText(c.expected)) << c.name;
    EXPECT_EQ(guide->task, kTaskMonthlyPay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthGuideDue,
    ::testing::Values(
        // Day 7 until competence 2024-02; 7 September 2016 is Independence Day.
        GuideCase{"dae_day7_on_holiday", 2016, 8, D(2016, 9, 6)},
        GuideCase{"dae_day7_weekday", 2024, 2, D(2024, 3, 7)},
        // Day 20 from competence 2024-03: 20/04/2024 is a Saturday.
        GuideCase{"dae_day20_saturday", 2024, 3, D(2024, 4, 19)},
        // 20 November, a national holiday from 2024 on, a Wednesday in 2024.
        GuideCase{"dae_day20_on_holiday", 2024, 10, D(2024, 11, 19)},
        // The GPS before the DAE: day 15, or the next business day (15/11/2014 a holiday and Saturday).
        GuideCase{"gps_day15_next_business_day", 2014, 10, D(2014, 11, 17)}));

struct DueCase {
    const char* name;
    DateTime computed;
    DateTime expected;
};

class FixedDueDates : public ::testing::TestWithParam<DueCase> {};

TEST_P(FixedDueDates, AreMovedAsTheLawSays)
{
    EXPECT_EQ(DateText(GetParam().computed), DateText(GetParam().expected)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedDueDates,
    ::testing::Values(
        // Salary by day 7 (07/03/2026 a Saturday); before LC 150 the fifth working day, Saturdays counted.
        DueCase{"salary_day7_saturday", SalaryDueDate(2026, 2), D(2026, 3, 6)},
        DueCase{"salary_day7_weekday", SalaryDueDate(2026, 3), D(2026, 4, 7)},
        DueCase{"salary_fifth_working_day_2014", SalaryDueDate(2014, 12), D(2015, 1, 7)},
        // 30/11/2025 a Sunday; 20/12/2026 a Sunday.
        DueCase{"first_instalment_sunday", ThirteenthFirstDueDate(2025), D(2025, 11, 28)},
        DueCase{"first_instalment_monday", ThirteenthFirstDueDate(2026), D(2026, 11, 30)},
        DueCase{"second_instalment_sunday", ThirteenthSecondDueDate(2026), D(2026, 12, 18)},
        // Notice 30 days and payment 2 days before the rest begins, earlier on a weekend.
        DueCase{"vacation_notice_saturday", VacationNoticeDueDate(D(2026, 7, 6)), D(2026, 6, 5)},
        DueCase{"vacation_payment_saturday", VacationPaymentDueDate(D(2026, 7, 6)), D(2026, 7, 3)},
        // Last business day of February: 28/02/2026 is a Saturday; 2028 is a leap year.
        DueCase{"income_statement_2025", IncomeStatementDueDate(2025), D(2026, 2, 27)},
        DueCase{"income_statement_2027_leap", IncomeStatementDueDate(2027), D(2028, 2, 29)}));

TEST(AgendaThirteenth, InstalmentOnASundayAndTheGuideOfJanuary)
{
    const auto list = Agenda(Employee(D(2020, 2, 3)), D(2025, 11, 1), D(2026, 1, 31), D(2025, 11, 1));
    const Obligation* first = Find(list, ObligationKind::ThirteenthFirst, "2025");
    const Obligation* guide = Find(list, ObligationKind::ThirteenthGuide, "2025");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(DateText(first->due), "28/11/2025");
    EXPECT_EQ(DateText(guide->due), "20/01/2026");  // a Tuesday: 20 January from the 13th of 2024
    EXPECT_EQ(guide->title, "DAE do 13º salário de 2025");
    EXPECT_EQ(first->task, kTaskThirteenth);
    EXPECT_FALSE(first->overdue);
}

TEST(AgendaThirteenth, MissingInstalmentIsOverdueAndAPaidOneIsNot)
{
    EmployeeFacts e = Employee(D(2020, 2, 3));
    e.thirteenths[2025] = ThirteenthFact{2025, D(2025, 11, 20), false, 0};
    const auto list = Agenda(e, D(2026, 1, 5), D(2026, 2, 5), D(2026, 1, 5));
    EXPECT_EQ(Find(list, ObligationKind::ThirteenthFirst, "2025"), nullptr);  // paid, out of range
    const Obligation* second = Find(list, ObligationKind::ThirteenthSecond, "2025");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->overdue);
    EXPECT_EQ(list.front().overdue, true);  // overdue first
}

// ---- vacations ----

TEST(AgendaVacations, ConcessionPeriodEndingOnTheTwentyNinthOfFebruary)
{
    // Admitted 01/03/2026: the first period runs to 28/02/2027, its concession to 29/02/2028.
    const EmployeeFacts e = Employee(D(2026, 3, 1));
    const auto list = Agenda(e, D(2027, 12, 15), D(2028, 3, 31), D(2027, 12, 15));
    const Obligation* end = Find(list, ObligationKind::ConcessionEnd, "período 1");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(DateText(end->due), "29/02/2028");
    EXPECT_FALSE(end->overdue);
    EXPECT_TRUE(end->cost.empty());
    // 30 days of rest must start by 31/01/2028; the notice 30 days before, 01/01/2028 a
    // holiday and 31/12/2027 a Friday.
    const Obligation* notice = Find(list, ObligationKind::VacationNotice, "Último dia");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(DateText(notice->due), "31/12/2027");
}

TEST(AgendaVacations, AConcessionPeriodThatEndedWithoutVacationCostsDouble)
{
    EmployeeFacts e = Employee(D(2023, 3, 1), Money::FromReais(2200));
    e.vacations.push_back(VacationFact{1, D(2024, 9, 2), 30});
    // Period 2 (01/03/2024 to 28/02/2025) had to be granted by 28/02/2026.
    const auto list = Agenda(e, D(2026, 3, 10), D(2026, 4, 10), D(2026, 3, 10));
    const Obligation* late = Find(list, ObligationKind::ConcessionEnd, "período 2");
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->overdue);
    EXPECT_EQ(DateText(late->due), "28/02/2026");
    // The vacation and its third paid once more: 2.200,00 + 733,33.
    EXPECT_EQ(late->cost, "Férias em dobro: R$ 2.933,33 a mais");
    EXPECT_EQ(Find(list, ObligationKind::ConcessionEnd, "período 1"), nullptr);  // granted
}

// A contract of 20 hours a week: its periods earn 14 days, so the rest may start later and the
// double pay is of 14 days.
TEST(AgendaVacations, APartTimeContractsDaysSetTheLastNoticeAndTheCost)
{
    EmployeeFacts e = Employee(D(2026, 3, 1), Money::FromReais(1500));
    e.weeklyHours = 20;
    const auto list = Agenda(e, D(2027, 12, 15), D(2028, 3, 31), D(2027, 12, 15));
    // 14 days must start by 16/02/2028; the notice 30 days before, 17/01/2028, a Monday.
    const Obligation* notice = Find(list, ObligationKind::VacationNotice, "Último dia");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(DateText(notice->due), "17/01/2028");

    e.admission = D(2023, 3, 1);
    e.vacations.push_back(VacationFact{1, D(2024, 9, 2), 14});
    const auto later = Agenda(e, D(2026, 3, 10), D(2026, 4, 10), D(2026, 3, 10));
    const Obligation* late = Find(later, ObligationKind::ConcessionEnd, "período 2");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->cost, "Férias em dobro: R$ 933,33 a mais");  // 1 500,00 ÷ 30 × 14 = 700,00, and its third
}

TEST(AgendaVacations, ARegisteredVacationGivesItsNoticeAndPayment)
{
    EmployeeFacts e = Employee(D(2024, 3, 1));
    e.vacations.push_back(VacationFact{1, D(2026, 7, 6), 30});
    const auto list = Agenda(e, D(2026, 6, 1), D(2026, 7, 10), D(2026, 6, 1));
    const Obligation* notice = Find(list, ObligationKind::VacationNotice, "período 1");
    const Obligation* payment = Find(list, ObligationKind::VacationPayment, "período 1");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(DateText(notice->due), "05/06/2026");
    EXPECT_EQ(DateText(payment->due), "03/07/2026");
    EXPECT_EQ(payment->task, kTaskVacations);
}

// ---- experience contract, termination, income statement ----

TEST(AgendaExperience, FortyFivePlusFortyFiveDays)
{
    EmployeeFacts e = Employee(D(2026, 3, 2));
    e.experience = ExperienceTerm{90, 45, 45};
    const auto list = Agenda(e, D(2026, 3, 2), D(2026, 6, 30), D(2026, 3, 2));
    const Obligation* first = Find(list, ObligationKind::ExperienceEnd, "1º período");
    const Obligation* whole = Find(list, ObligationKind::ExperienceEnd, "contrato de experiência");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(DateText(first->due), "15/04/2026");  // 45th day
    EXPECT_EQ(DateText(whole->due), "30/05/2026");  // 90th day
    EXPECT_EQ(first->task, kTaskContract);
    EXPECT_EQ(whole->task, kTaskTermination);
}

TEST(AgendaTermination, PaymentWithinTenDaysAndNothingAfterTheSeparation)
{
    EmployeeFacts e = Employee(D(2022, 5, 2));
    TerminationRecord record;
    record.code = 12;  // dismissal, notice paid
    record.date = D(2026, 3, 13);
    record.paidNotice = true;
    e.termination = record;
    for (int m = 1; m <= 3; ++m) e.sheets[CompetenceKey(2026, m)] = SheetFact{};
    const auto list = Agenda(e, D(2026, 3, 1), D(2026, 12, 31), D(2026, 3, 14));
    const Obligation* pay = Find(list, ObligationKind::TerminationPayment, "rescisão");
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(DateText(pay->due), "23/03/2026");  // 10 days: 23/03/2026, a Monday
    EXPECT_EQ(Find(list, ObligationKind::Salary, "04/2026"), nullptr);
    EXPECT_EQ(Find(list, ObligationKind::ThirteenthFirst, "2026"), nullptr);
    EXPECT_NE(Find(list, ObligationKind::MonthGuide, "03/2026"), nullptr);  // the last month's DAE
    EXPECT_EQ(Find(list, ObligationKind::Salary, "03/2026"), nullptr);     // paid with the termination
}

TEST(AgendaIncome, StatementOnlyForYearsWithTaxWithheld)
{
    EmployeeFacts e = Employee(D(2020, 2, 3));
    e.incomeTaxYears = {2025};
    const auto list = Agenda(e, D(2026, 2, 1), D(2027, 3, 31), D(2026, 2, 1));
    const Obligation* statement = Find(list, ObligationKind::IncomeStatement, "2025");
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(DateText(statement->due), "27/02/2026");
    EXPECT_EQ(Find(list, ObligationKind::IncomeStatement, "2026"), nullptr);
}

// ---- overdue guides ----

TEST(AgendaOverdue, AMonthWithoutSheetMakesItsGuideOverdueWithTheFine)
{
    EmployeeFacts e = Employee(D(2025, 1, 6));
    for (int m = 1; m <= 12; ++m) e.sheets[CompetenceKey(2025, m)] = SheetFact{};
    // January 2026 has no sheet: its DAE was due 20/02/2026; on 02/03/2026 it is 10 days late.
    const auto list = Agenda(e, D(2026, 3, 2), D(2026, 3, 31), D(2026, 3, 2));
    const Obligation* dae = Find(list, ObligationKind::MonthGuide, "01/2026");
    ASSERT_NE(dae, nullptr);
    EXPECT_TRUE(dae->overdue);
    EXPECT_EQ(dae->cost, "Multa de 3,30% do valor da guia (0,33% ao dia, até 20%), mais juros");
    EXPECT_EQ(Find(list, ObligationKind::MonthGuide, "12/2025"), nullptr);  // its sheet exists
    EXPECT_EQ(GuideLateFine(100).PercentText(), "20,00");  // the ceiling
    // Stable ids: the same obligation has the same id whatever the range asked.
    const auto wider = Agenda(e, D(2026, 1, 1), D(2026, 12, 31), D(2026, 3, 2));
    const Obligation* again = Find(wider, ObligationKind::MonthGuide, "01/2026");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->uid, dae->uid);
    EXPECT_EQ(dae->uid, "guia-7-2026-01@kelvora");
}

}  // namespace
}  // namespace kelvora
