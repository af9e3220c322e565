#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "payroll/PayStatements.h"
#include "vacations/VacationSession.h"

namespace kelvora::test {
namespace {

// A vacation saved by the vacation window's own rules, then the monthly pay of its months: the
// receipt withholds what the vacation adds to each month's INSS, the pay the rest, and together
// they are the month's one contribution on its total.
class VacationInThePay : public VacationFixture {
protected:
    void SaveVacation(DateTime admission, DateTime start, const char* salary)
    {
        UseInstalledLaw();
        Employee(admission, M(salary));
        VacationSession s(*context);
        ASSERT_TRUE(s.Activate());
        ASSERT_TRUE(s.Mark());
        s.SetStart(start);
        ASSERT_TRUE(s.Save()) << (messages.Texts().empty() ? "" : messages.Texts().back());
        vacation = s.Record();
    }

    VacationRecord vacation;
};

TEST_F(VacationInThePay, SpanningJulyAndAugust2025)
{
    clock.Set(D(1, 12, 2025));
    SaveVacation(D(1, 3, 2024), D(7, 7, 2025), "2200");
    EXPECT_EQ(vacation.baseInss, M("2933,33"));
    EXPECT_EQ(vacation.inss, M("249,90"));  // 205,90 for July + 44,00 for August

    MonthlyPay& july = Pay(2025, 7);
    july.Build();
    const PayTaxes& t = july.Taxes();
    EXPECT_EQ(july.Lines()[kLinePSAL].value, M("425,81"));  // 6 days of 31
    EXPECT_TRUE(t.vacationInMonth);
    EXPECT_EQ(t.vacationINSS, M("205,90"));
    EXPECT_EQ(t.employeeINSS, M("31,94"));                   // 237,84 on 2870,25, less the receipt's
    EXPECT_EQ(t.employeeINSS + t.vacationINSS, M("237,84"));
    EXPECT_EQ(t.vacationINSSBase, M("2444,44"));
    EXPECT_EQ(t.employerINSS + t.vacationEmployerINSS, M("229,62"));  // 8 % of 2870,25
    EXPECT_EQ(t.vacationFgtsPart, M("2933,33"));             // paid on 05/07: in July's guide
    EXPECT_EQ(t.fgtsBase, M("3359,14"));

    MonthlyPay& august = Pay(2025, 8);
    august.Build();
    const PayTaxes& a = august.Taxes();
    EXPECT_EQ(august.Lines()[kLinePSAL].value, M("1845,16"));
    EXPECT_EQ(a.vacationINSS, M("44,00"));
    EXPECT_EQ(a.employeeINSS, M("143,29"));
    EXPECT_EQ(a.employeeINSS + a.vacationINSS, M("187,29"));
    EXPECT_EQ(a.vacationFgtsPart, Money());
    EXPECT_EQ(a.totalINSS, a.employeeINSS + a.vacationINSS + a.EmployerShare());
}

TEST_F(VacationInThePay, InsideJuly2025)
{
    clock.Set(D(1, 12, 2025));
    SaveVacation(D(1, 3, 2024), D(1, 7, 2025), "2200");
    EXPECT_EQ(vacation.inss, M("248,61"));
    MonthlyPay& july = Pay(2025, 7);
    july.Build();
    const PayTaxes& t = july.Taxes();
    EXPECT_EQ(july.Lines()[kLinePSAL].value, M("70,97"));
    EXPECT_EQ(t.vacationINSS, M("248,61"));
    EXPECT_EQ(t.employeeINSS, M("5,32"));
    EXPECT_EQ(t.employeeINSS + t.vacationINSS, M("253,93"));  // one contribution on 3004,30
    // Paid on 29/06: its FGTS belongs to June's guide.
    EXPECT_EQ(t.vacationFgtsPart, Money());
    MonthlyPay& june = Pay(2025, 6);
    june.Build();
    EXPECT_EQ(june.Taxes().vacationFgtsPart, M("2933,33"));
    EXPECT_EQ(june.Taxes().vacationINSS, Money());
    // The statement of June's guide lists the vacation's FGTS in its FGTS part.
    const auto parts = DaeParts(june.Taxes());
    EXPECT_FALSE(parts.empty());
}

// Before 2015-10 the vacation keeps its own INSS, in the month it begins.
// Before the single guide too, the vacation joins the months of its days: 27 days of April and
// 3 of May 2011, each month's table applied once to its total (flat rates of 2011).
TEST_F(VacationInThePay, In2011TheVacationJoinsTheMonthsOfItsDays)
{
    clock.Set(D(20, 5, 2011));
    SaveVacation(D(15, 3, 2010), D(4, 4, 2011), "1500");
    // April: 11 % × (150,00 + 1 800,00) − 8 % × 150,00; May: 9 % × 200,00 (1 354,84 + 200,00 stay at 9 %).
    EXPECT_EQ(vacation.inss, M("220,50"));  // not 220,00, 11 % of 2 000,00 alone
    MonthlyPay& april = Pay(2011, 4);
    april.Build();
    EXPECT_EQ(april.Taxes().vacationINSS, M("202,50"));
    EXPECT_EQ(april.Taxes().vacationINSSBase, M("1800"));
    EXPECT_EQ(april.Taxes().employeeINSS + april.Taxes().vacationINSS, M("214,50"));
    MonthlyPay& may = Pay(2011, 5);
    may.Build();
    EXPECT_EQ(may.Taxes().vacationINSS, M("18"));
}

// A salary above the ceiling: January's 21 salary days reach it alone, so the vacation adds
// nothing there; in February it adds the ceiling less the INSS of 8 salary days.
TEST_F(VacationInThePay, In2014TheCeilingOfEachMonth)
{
    clock.Set(D(10, 3, 2014));
    SaveVacation(D(2, 1, 2013), D(22, 1, 2014), "9000");
    EXPECT_EQ(vacation.inss, M("200,07"));  // 482,93 − 11 % × 2 571,43; not 482,93 on 12 000,00 alone
    MonthlyPay& january = Pay(2014, 1);
    january.Build();
    EXPECT_EQ(january.Taxes().vacationINSS, Money());
    EXPECT_EQ(january.Taxes().employeeINSS, M("482,93"));
    MonthlyPay& february = Pay(2014, 2);
    february.Build();
    EXPECT_EQ(february.Taxes().vacationINSS, M("200,07"));
    EXPECT_EQ(february.Taxes().employeeINSS, M("282,86"));
}

// The income tax of a vacation follows the month it is paid: beginning on 02/01/2026, it is paid
// on 31/12/2025, by December 2025's table and rules, without the 2026 reduction.
TEST_F(VacationInThePay, TheIncomeTaxOfTheMonthPaid)
{
    clock.Set(D(20, 12, 2025));
    SaveVacation(D(1, 12, 2024), D(2, 1, 2026), "4500");
    EXPECT_EQ(vacation.irpf, M("562,26"));  // not 382,51 with the reduction of January 2026
}

// A split whose two periods are both paid in July 2025 and both rest in it: 14 days from 03/07
// (paid 01/07) and 16 from 17/07 (paid 15/07), the last of them on 01/08. July's pay takes both:
// their FGTS, and their INSS bases with the two days of salary, the table applied once.
TEST_F(VacationInThePay, TwoPeriodsOfASplitInOneMonth)
{
    clock.Set(D(1, 12, 2025));
    UseInstalledLaw();
    Employee(D(1, 3, 2024), M("2200"));
    VacationSession s(*context);
    ASSERT_TRUE(s.Activate());
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(3, 7, 2025));
    s.SetRestDays(14);
    ASSERT_TRUE(s.Save()) << (messages.Texts().empty() ? "" : messages.Texts().back());
    const VacationRecord first = s.Record();
    ASSERT_TRUE(s.ShowPart(1));
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(17, 7, 2025));
    ASSERT_TRUE(s.Save()) << (messages.Texts().empty() ? "" : messages.Texts().back());
    const VacationRecord second = s.Record();
    EXPECT_EQ(first.baseInss, M("1368,89"));
    EXPECT_EQ(second.baseInss, M("1564,44"));  // 1 466,66 of July, 97,78 of August

    MonthlyPay& july = Pay(2025, 7);
    july.Build();
    const PayTaxes t = july.Taxes();  // a copy: the next month's pay takes the place of this one
    EXPECT_EQ(july.Lines()[kLinePSAL].value, M("141,94"));  // 2 days of 31
    EXPECT_EQ(t.vacationFgtsPart, M("2933,33"));             // both paid in July
    // One contribution on 141,94 + 1 368,89 + 1 466,66 = 2 977,49: 113,85 + 114,83 + 22,03.
    EXPECT_EQ(t.employeeINSS + t.vacationINSS, M("250,71"));
    EXPECT_EQ(t.vacationINSSBase, M("2835,55"));

    MonthlyPay& august = Pay(2025, 8);
    august.Build();
    const PayTaxes& a = august.Taxes();
    EXPECT_EQ(a.vacationFgtsPart, Money());
    EXPECT_EQ(a.vacationINSSBase, M("97,78"));
    // What the two receipts withheld is all counted: July's part of both and August's of the second.
    EXPECT_EQ(t.vacationINSS + a.vacationINSS, first.inss + second.inss);
}

}  // namespace
}  // namespace kelvora::test
