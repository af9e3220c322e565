#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

bool HasRow(const TerminationResult& r, const std::string& prefix)
{
    return std::any_of(r.rows.begin(), r.rows.end(),
                       [&](const TerminationRow& row) { return row.label.rfind(prefix, 0) == 0; });
}

const TerminationRow* Row(const TerminationResult& r, const std::string& label)
{
    for (const TerminationRow& row : r.rows)
        if (row.label == label) return &row;
    return nullptr;
}

}  // namespace

// A paid notice in May 2011, before the proportional notice: every figure of the calculation.
// The vacations carry no IRRF (the older rule taxed 3.750,00 and withheld 315,38).
TEST(TerminationCalculation, APaidNoticeIn2011)
{
    const TerminationResult r = CalculateTermination(TerminationOf(12, Day(10, 5, 2011), Day(10, 2, 2009), "3000", 1, 3));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.dates.separation, Day(10, 5, 2011));
    EXPECT_EQ(r.dates.noticeDays, 30);
    EXPECT_EQ(r.dates.vacationPosition, Day(9, 6, 2011));  // 30 days from the separation end on the 30th
    EXPECT_EQ(r.noticePaid, M("3000"));
    EXPECT_EQ(r.salaryBalance, M("1000"));  // 10 × 3000 ÷ 30
    EXPECT_EQ(r.thirteenthMonths, 4);
    EXPECT_EQ(r.thirteenth, M("1000"));
    EXPECT_EQ(r.thirteenthNotice, M("250"));
    EXPECT_EQ(r.vacationDue, M("3000"));
    EXPECT_EQ(r.vacationProportional, M("750"));
    EXPECT_EQ(r.vacationThird, M("1250"));
    EXPECT_EQ(r.inssSalary, M("80"));
    EXPECT_EQ(r.employerInssSalary, M("120"));
    EXPECT_EQ(r.inssThirteenth, M("80"));
    EXPECT_EQ(r.employerInssThirteenth, M("120"));
    EXPECT_EQ(r.irrfSalary, M("0"));
    EXPECT_EQ(r.irrfVacation, M("0"));
    EXPECT_EQ(r.totalCredits, M("10250"));
    EXPECT_EQ(r.totalDebits, M("160"));
    EXPECT_EQ(r.net, M("10090"));
    EXPECT_EQ(r.paymentDeadline, Day(20, 5, 2011));
    EXPECT_EQ(r.paymentDeadlineText, " Até o dia 20/05/2011 (Sex) ");
    EXPECT_EQ(r.indemnityFund, IndemnityFundTo::None);
    EXPECT_TRUE(r.gpsEnabled);
    EXPECT_FALSE(r.darfEnabled);
    EXPECT_TRUE(r.grfcEnabled);
    ASSERT_NE(Row(r, "Aviso prévio indenizado"), nullptr);
    ASSERT_NE(Row(r, "Décimo terceiro salário indenizado"), nullptr);
    EXPECT_FALSE(HasRow(r, "IRRF"));
}

// The salary balance's IRRF base deducts the INSS withheld on it: 3.000,00 − 330,00 = 2.670,00
// gives 106,92 (on 3.000,00 it would be 156,42).
TEST(TerminationCalculation, TheSalaryTaxDeductsItsInss)
{
    const TerminationResult r = CalculateTermination(TerminationOf(30, Day(31, 5, 2011), Day(1, 2, 2009), "3000"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.salaryBalance, M("3000"));
    EXPECT_EQ(r.inssSalary, M("330"));
    EXPECT_EQ(r.irrfSalaryTax.base, M("2670"));
    EXPECT_EQ(r.irrfSalary, M("106,92"));
    ASSERT_NE(Row(r, "IRRF - Salário"), nullptr);
    EXPECT_EQ(Row(r, "IRRF - Salário")->debit, M("106,92"));
}

// Vacations paid at termination, due, double and proportional with their third, are indemnities.
TEST(TerminationCalculation, NoIncomeTaxOnTheVacations)
{
    const TerminationResult r = CalculateTermination(TerminationOf(12, Day(15, 7, 2024), Day(10, 2, 2020), "8000", 2, 7));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.vacationDouble, M("16000"));
    EXPECT_EQ(r.irrfVacation, M("0"));
    EXPECT_EQ(r.irrfTotal, r.irrfSalary + r.irrfThirteenth);
    EXPECT_GT(r.irrfThirteenth, M("0"));  // the thirteenth is still taxed
    EXPECT_FALSE(HasRow(r, "IRRF - Férias"));
}

// 2024, dismissed without cause after 4 years and 5 months, notice paid: 42 days.
TEST(TerminationCalculation, A2024DismissalWithProportionalNotice)
{
    const TerminationResult r = CalculateTermination(TerminationOf(12, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 0, 7));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.dates.noticeDays, 42);
    EXPECT_EQ(r.dates.paidNoticeDays, 42);
    EXPECT_EQ(r.dates.projectedEnd, Day(26, 8, 2024));
    EXPECT_EQ(r.noticePaid, M("2800"));  // 2000 × 42 ÷ 30
    ASSERT_NE(Row(r, "Aviso prévio indenizado (42 dias)"), nullptr);
    EXPECT_EQ(r.salaryBalance, M("1000"));
    EXPECT_EQ(r.thirteenthMonths, 7);
    EXPECT_EQ(r.thirteenthNoticeMonths, 1);  // the notice reaches 26/08
    EXPECT_EQ(r.thirteenthNotice, M("166,67"));
    EXPECT_EQ(r.vacationProportional, M("1166,67"));
    EXPECT_EQ(r.vacationThird, M("388,89"));
    EXPECT_EQ(r.inssSalary, M("75"));
    EXPECT_EQ(r.inssThirteenth, M("87,50"));
    EXPECT_EQ(r.irrfTotal, M("0"));
    EXPECT_EQ(r.net, M("6526,40"));
    EXPECT_EQ(r.paymentDeadline, Day(25, 7, 2024));  // 10 days from the end of the contract
    EXPECT_EQ(r.paymentDeadlineText, " Até o dia 25/07/2024 (Qui) ");
    EXPECT_EQ(r.indemnityFund, IndemnityFundTo::Employee);
    EXPECT_EQ(IndemnityFundKey(r.indemnityFund), "empregado");
    EXPECT_TRUE(r.singleGuide);
    EXPECT_EQ(r.fineOnlyOnDepositsBefore, Day(1, 10, 2015));
    EXPECT_TRUE(r.unemploymentInsurance);
}

struct NoticeCase {
    const char* what;
    int code;
    DateTime data;
    DateTime admission;
    int noticeDays, workedDays, paidDays;
    const char* noticePaid;  // with S = 3.000,00
};

class ProportionalNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(ProportionalNotice, DaysAndAmount)
{
    const NoticeCase& c = GetParam();
    const TerminationResult r = CalculateTermination(TerminationOf(c.code, c.data, c.admission, "3000"));
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.dates.noticeDays, c.noticeDays) << c.what;
    EXPECT_EQ(r.dates.workedNoticeDays, c.workedDays) << c.what;
    EXPECT_EQ(r.dates.paidNoticeDays, c.paidDays) << c.what;
    EXPECT_EQ(r.noticePaid, M(c.noticePaid)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ByDateAndCode, ProportionalNotice,
    ::testing::Values(
        NoticeCase{"the day before Lei 12.506", 12, Day(12, 10, 2011), Day(1, 1, 2006), 30, 0, 30, "3000"},
        NoticeCase{"its first day, 5 full years", 12, Day(13, 10, 2011), Day(1, 1, 2006), 45, 0, 45, "4500"},
        NoticeCase{"one day short of a year", 12, Day(9, 2, 2021), Day(10, 2, 2020), 30, 0, 30, "3000"},
        NoticeCase{"the anniversary counts", 12, Day(10, 2, 2021), Day(10, 2, 2020), 33, 0, 33, "3300"},
        NoticeCase{"never above 90 days", 92, Day(1, 6, 2024), Day(1, 1, 1990), 90, 0, 90, "9000"},
        NoticeCase{"worked: 30 days, the rest paid", 11, Day(15, 7, 2024), Day(10, 2, 2020), 42, 30, 12, "1200"},
        NoticeCase{"a resigning employee owes 30", 22, Day(15, 7, 2024), Day(10, 2, 2010), 30, 0, 0, "0"},
        NoticeCase{"agreement: half the paid notice", 100, Day(15, 7, 2024), Day(10, 2, 2020), 42, 0, 42, "2100"},
        NoticeCase{"just cause: none", 80, Day(15, 7, 2024), Day(10, 2, 2020), 0, 0, 0, "0"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The worked notice stays 30 days: the separation is 30 days after the notice, the extra days
// are paid and carry the thirteenth and the vacation past it.
TEST(TerminationCalculation, AWorkedNoticeWithExtraDays)
{
    const TerminationResult r = CalculateTermination(TerminationOf(11, Day(15, 7, 2024), Day(10, 2, 2020), "3000"));
    EXPECT_EQ(r.dates.separation, Day(14, 8, 2024));
    EXPECT_EQ(r.dates.projectedEnd, Day(26, 8, 2024));
    EXPECT_EQ(r.dates.vacationPosition, Day(26, 8, 2024));
    EXPECT_EQ(r.thirteenthMonths, 7);         // 14/08: August does not count yet
    EXPECT_EQ(r.thirteenthNoticeMonths, 1);   // 26/08 does
    ASSERT_NE(Row(r, "Aviso prévio indenizado (12 dias)"), nullptr);
}

// The agreement: half the notice, the thirteenth and vacations in full, the fund half each, no
// unemployment insurance, half the fine on the old deposits.
TEST(TerminationCalculation, TheAgreement)
{
    TerminationInputs in = TerminationOf(100, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 0, 7);
    const TerminationResult r = CalculateTermination(in);
    EXPECT_EQ(r.noticePaid, M("1400"));
    EXPECT_EQ(r.thirteenthNotice, M("166,67"));
    EXPECT_EQ(r.vacationProportional, M("1166,67"));
    EXPECT_EQ(r.indemnityFund, IndemnityFundTo::HalfEach);
    EXPECT_EQ(IndemnityFundKey(r.indemnityFund), "metade");
    EXPECT_FALSE(r.unemploymentInsurance);
    EXPECT_EQ(r.fgtsFineRate, Rate::Percent(20));
    ASSERT_NE(Row(r, "Aviso prévio indenizado (metade de 42 dias)"), nullptr);
}

// Just cause: no thirteenth; from 02/06/2015 no proportional vacation either; due vacations stay.
TEST(TerminationCalculation, JustCause)
{
    const TerminationResult now = CalculateTermination(TerminationOf(80, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 1, 5));
    EXPECT_EQ(now.thirteenth, M("0"));
    EXPECT_EQ(now.thirteenthNotice, M("0"));
    EXPECT_EQ(now.vacationMonths, 0);
    EXPECT_EQ(now.vacationProportional, M("0"));
    EXPECT_EQ(now.vacationDue, M("2000"));
    EXPECT_EQ(now.vacationThird, M("666,67"));
    EXPECT_FALSE(HasRow(now, "Décimo terceiro"));
    EXPECT_FALSE(HasRow(now, "Férias proporcionais"));
    EXPECT_EQ(now.indemnityFund, IndemnityFundTo::Employer);
    EXPECT_TRUE(now.grfcEnabled);  // from 2015-10 the termination's FGTS is owed for every reason

    const TerminationResult before = CalculateTermination(TerminationOf(80, Day(1, 6, 2015), Day(10, 2, 2012), "2000", 1, 3));
    EXPECT_EQ(before.vacationMonths, 3);
    EXPECT_EQ(before.vacationProportional, M("500"));
    EXPECT_FALSE(HasRow(before, "Décimo terceiro"));
}

struct DeadlineCase {
    int code;
    DateTime data;
    DateTime deadline;
};

class PaymentDeadline : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(PaymentDeadline, ByCodeAndDate)
{
    const DeadlineCase& c = GetParam();
    const TerminationResult r = CalculateTermination(TerminationOf(c.code, c.data, Day(1, 1, 2010), "1000"));
    EXPECT_EQ(DateText(r.paymentDeadline), DateText(c.deadline));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentDeadline,
    ::testing::Values(
        // Before 11/11/2017: worked notice and end of experience, the next business day after the
        // separation; otherwise the last business day up to the 10th day.
        DeadlineCase{11, Day(1, 2, 2011), Day(4, 3, 2011)},     // separation Thu 03/03, next day Fri
        DeadlineCase{12, Day(10, 11, 2017), Day(20, 11, 2017)},  // 20/11 Monday
        DeadlineCase{30, Day(5, 11, 2017), Day(14, 11, 2017)},   // 15/11 holiday, back to Tue 14
        // From 11/11/2017: 10 days from the end of the contract in every case.
        DeadlineCase{11, Day(11, 11, 2017), Day(21, 12, 2017)},  // separation 11/12, +10 Thu 21/12
        DeadlineCase{12, Day(13, 7, 2024), Day(23, 7, 2024)},
        DeadlineCase{21, Day(1, 3, 2024), Day(10, 4, 2024)}));   // separation 31/03, +10 Wed 10/04

// Edge cases of the specified steps.
TEST(TerminationCalculation, AdmittedAndSeparatedInTheSameMonth)
{
    const TerminationResult r = CalculateTermination(TerminationOf(30, Day(25, 3, 2011), Day(10, 3, 2011), "3100"));
    EXPECT_EQ(r.balanceDays, 16);
    EXPECT_EQ(r.salaryBalance, M("1653,33"));  // 16 × 3100 ÷ 30
    EXPECT_EQ(r.thirteenthMonths, 1);
}

TEST(TerminationCalculation, TheFifteenthCountsTheMonth)
{
    EXPECT_EQ(CalculateTermination(TerminationOf(30, Day(14, 6, 2012), Day(1, 3, 2010), "1200")).thirteenthMonths, 5);
    EXPECT_EQ(CalculateTermination(TerminationOf(30, Day(15, 6, 2012), Day(1, 3, 2010), "1200")).thirteenthMonths, 6);
}

TEST(TerminationCalculation, AWorkedNoticeSeparates30DaysLater)
{
    const TerminationResult r = CalculateTermination(TerminationOf(11, Day(1, 2, 2011), Day(1, 3, 2009), "1000"));
    EXPECT_EQ(r.dates.separation, Day(3, 3, 2011));
    EXPECT_EQ(r.noticePaid, M("0"));
    EXPECT_EQ(r.thirteenthNotice, M("0"));
}

TEST(TerminationCalculation, ThreePeriodsWithoutVacation)
{
    const TerminationResult r = CalculateTermination(TerminationOf(70, Day(20, 4, 2011), Day(1, 3, 2007), "1000", 3, 1));
    ASSERT_NE(Row(r, "Férias vencidas em dobro (2)"), nullptr);
    EXPECT_EQ(Row(r, "Férias vencidas em dobro (2)")->credit, M("4000"));
    EXPECT_EQ(Row(r, "Férias vencidas")->credit, M("1000"));
    EXPECT_EQ(r.vacationThird, M("1694,44"));  // (1000 + 4000 + 83,33) ÷ 3
}

TEST(TerminationCalculation, AnExperienceContractBrokenByTheEmployer)
{
    TerminationInputs in = TerminationOf(60, Day(4, 5, 2011), Day(1, 4, 2011), "1200");
    in.contract.experience = {90, 45, 45};  // first period ends 15/05
    const TerminationResult r = CalculateTermination(in);
    EXPECT_EQ(r.contractBreakDays, 11);
    EXPECT_EQ(r.contractBreakCredit, M("220"));  // 11 × 1200 ÷ 60
    EXPECT_EQ(Row(r, "Indenização por quebra de contrato")->credit, M("220"));
    EXPECT_EQ(r.indemnityFund, IndemnityFundTo::None);  // before 2015-10
}

TEST(TerminationCalculation, AdvancesAreDebitedAndAbsencesLowerTheInssBase)
{
    TerminationInputs in = TerminationOf(30, Day(30, 6, 2011), Day(1, 3, 2009), "900");
    in.history.absences = 2;
    in.history.advances = M("300");
    const TerminationResult r = CalculateTermination(in);
    EXPECT_EQ(Row(r, "Faltas no mês (2)")->debit, M("60"));
    EXPECT_EQ(Row(r, "Adiantamentos de salário")->debit, M("300"));
    EXPECT_EQ(r.inssBase, M("840"));
    EXPECT_EQ(r.inssSalary, M("67,20"));
}

TEST(TerminationCalculation, ANegativeNetGoesInTheDebitColumn)
{
    TerminationInputs in = TerminationOf(22, Day(2, 6, 2011), Day(1, 3, 2011), "1000");
    in.history.advances = M("500");
    const TerminationResult r = CalculateTermination(in);
    ASSERT_LT(r.net, M("0"));
    const TerminationRow& net = r.rows.back();
    EXPECT_EQ(net.label, "Total LÍQUIDO");
    EXPECT_TRUE(net.bold);
    EXPECT_EQ(net.credit, M("0"));
    EXPECT_EQ(net.debit, -r.net);
    EXPECT_EQ(r.rows[r.rows.size() - 2].label, "TOTAIS");
}

TEST(TerminationCalculation, AdmissionAfterTheSeparationStops)
{
    const TerminationResult r = CalculateTermination(TerminationOf(30, Day(1, 3, 2011), Day(2, 3, 2011), "1000"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Condição de erro: Admissão posterior ao afastamento");
    EXPECT_TRUE(r.rows.empty());
}

TEST(TerminationCalculation, TheNoteOfValuesThatMayChange)
{
    TerminationInputs in = TerminationOf(11, Day(1, 2, 2011), Day(1, 3, 2009), "1000");
    in.today = Day(10, 2, 2011);
    EXPECT_TRUE(CalculateTermination(in).valuesMayChange);
    in.today = Day(3, 3, 2011);
    EXPECT_FALSE(CalculateTermination(in).valuesMayChange);
}
