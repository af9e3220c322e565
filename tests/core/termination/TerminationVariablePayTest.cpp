#include <gtest/gtest.h>

#include "core/termination/TerminationTestInputs.h"
#include "core/worktime/AverageFixture.h"
#include "termination/TerminationMemory.h"
#include "termination/TerminationVariablePay.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// Dismissal with paid notice on 10/06/2022, admitted 01/03/2020 (36 days of notice), one period
// due and 3 months of the running one, salary 1.212,00 (hour 5,5090…).
TerminationInputs Dismissal(const char* salary) { return TerminationOf(12, Day(10, 6, 2022), Day(1, 3, 2020), salary, 1, 3); }

// The last 12 months with 10 h a month: 10 × 8,2636… = 82,64; the year's 5 months before June with
// 20 h a month: 20 × 8,2636… = 165,27 (2021–2022: no paid-rest reflection yet).
TerminationVariablePay Averages()
{
    TerminationVariablePay v;
    v.lastMonths = OvertimeAverage(2021, 6, 12, 600, 12, "1212");
    v.year = OvertimeAverage(2022, 1, 5, 1200, 5, "1212");
    return v;
}

}  // namespace

// The notice (LC 150 art. 23 §5) and the vacations take the last months' average, the thirteenth
// the year's; the balance of salary stays on S. Each item is the one of a plain salary S + average.
TEST(TerminationVariablePay, NoticeThirteenthAndVacationsCarryTheirAverages)
{
    TerminationInputs in = Dismissal("1212");
    in.variablePay = Averages();
    const TerminationResult r = CalculateTermination(in);
    const TerminationResult plain = CalculateTermination(Dismissal("1212"));
    const TerminationResult atLastMonths = CalculateTermination(Dismissal("1294,64"));
    const TerminationResult atYear = CalculateTermination(Dismissal("1377,27"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatMoneyN(r.noticePaid), "1.553,57");  // 1.294,64 × 36 ÷ 30
    EXPECT_EQ(r.noticePaid, atLastMonths.noticePaid);
    EXPECT_EQ(r.vacationDue, atLastMonths.vacationDue);
    EXPECT_EQ(r.vacationProportional, atLastMonths.vacationProportional);
    EXPECT_EQ(r.vacationThird, atLastMonths.vacationThird);
    EXPECT_EQ(r.thirteenth, atYear.thirteenth);
    EXPECT_EQ(r.thirteenthNotice, atYear.thirteenthNotice);
    EXPECT_EQ(r.inssThirteenth, atYear.inssThirteenth);
    EXPECT_EQ(r.irrfThirteenth, atYear.irrfThirteenth);
    EXPECT_EQ(r.salaryBalance, plain.salaryBalance);
    EXPECT_EQ(r.inssSalary, plain.inssSalary);
    EXPECT_GT(r.totalCredits, plain.totalCredits);

    // Without averages the figures are the salary's.
    EXPECT_EQ(plain.noticeRemuneration, M("1212"));
    EXPECT_EQ(plain.thirteenthRemuneration, M("1212"));
    EXPECT_EQ(FormatMoneyN(plain.noticePaid), "1.454,40");
}

// The Memória: each line's base shows S and the average, and the averages' months follow the table.
TEST(TerminationVariablePay, TheMemoryShowsTheBasesAndTheMonths)
{
    TerminationInputs in = Dismissal("1212");
    in.variablePay = Averages();
    TerminationDocumentState state;
    state.record = in.record;
    state.result = CalculateTermination(in);
    bool noticeLine = false;
    for (const TerminationMemoryLine& line : TerminationMemoryLines(state.result)) {
        if (line.item == "69 Aviso prévio indenizado") {
            noticeLine = true;
            EXPECT_EQ(line.base, "S + média = 1.294,64");
        }
        if (line.item == "63 13º salário proporcional") EXPECT_EQ(line.base, "S + média = 1.377,27");
        if (line.item == "50 Saldo de salário") EXPECT_EQ(line.base, "S = 1.212,00");
    }
    EXPECT_TRUE(noticeLine);
    DocumentLines html = SplitLines("{Memoria}");
    FillTerminationMemory(html, state);
    const std::string text = JoinLines(html);
    for (const char* expected : {"Média das horas variáveis dos meses antes do afastamento (aviso prévio e férias)",
                                 "<td>06/2021</td><td align=\"right\">10:00</td>", "<td>05/2022</td><td align=\"right\">10:00</td>",
                                 "Média das horas variáveis do ano do afastamento (13º salário)",
                                 "Média (÷ 5)</b></td><td align=\"right\">20,00 h</td>"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    TerminationDocumentState plain;
    plain.result = CalculateTermination(Dismissal("1212"));
    DocumentLines plainHtml = SplitLines("{Memoria}");
    FillTerminationMemory(plainHtml, plain);
    EXPECT_EQ(JoinLines(plainHtml).find("Média"), std::string::npos);
}

// The months each average is taken over: whole months before the separation's, from the admission.
TEST(TerminationVariablePay, ReferenceMonths)
{
    struct Case {
        const char* what;
        DateTime separation, admission;
        bool sameYear;
        int firstYear, firstMonth, count;  // count 0: none
    };
    for (const Case& c : std::vector<Case>{
             {"doze meses", Day(10, 6, 2022), Day(1, 3, 2020), false, 2021, 6, 12},
             {"admitida há 4 meses", Day(10, 6, 2022), Day(20, 2, 2022), false, 2022, 2, 4},
             {"o ano", Day(10, 6, 2022), Day(1, 3, 2020), true, 2022, 1, 5},
             {"janeiro", Day(10, 1, 2022), Day(1, 3, 2020), true, 0, 0, 0},
             {"no mês da admissão", Day(25, 3, 2022), Day(1, 3, 2022), false, 0, 0, 0}}) {
        const auto months = MonthsBeforeSeparation(c.separation, c.admission, 12, c.sameYear);
        if (c.count == 0) {
            EXPECT_FALSE(months) << c.what;
            continue;
        }
        ASSERT_TRUE(months) << c.what;
        EXPECT_EQ(months->first, c.firstYear * 12 + c.firstMonth - 1) << c.what;
        EXPECT_EQ(months->count, c.count) << c.what;
        EXPECT_EQ(months->divisor, c.count) << c.what;
    }
}
