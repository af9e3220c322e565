#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "payroll/FamilyChildren.h"
#include "payroll/PayStatements.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationMemory.h"
#include "termination/TrctFill.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

Money Total(const std::vector<GuidePart>& parts)
{
    Money total;
    for (const GuidePart& part : parts) total += part.value;
    return total;
}

}  // namespace

// The salário-família of the dismissal month: 15 days of July 2026 (31 days) at 67,54 a child,
// judged on the whole month's salary; a credit of the TRCT (field 62) outside the INSS and IRRF
// bases, deducted from the month's DAE.
TEST(TerminationFamilyAllowance, TheDismissalMonthPaysItsDaysOutsideEveryBase)
{
    TerminationInputs without = TerminationOf(12, Day(15, 7, 2026), Day(10, 2, 2020), "1800");
    TerminationInputs in = without;
    in.children = EligibleChildrenIn(2, 2026, 7);
    const TerminationResult r0 = CalculateTermination(without);
    const TerminationResult r = CalculateTermination(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.familyAllowance.quotas, 2);
    EXPECT_EQ(r.familyAllowance.days, 15);
    EXPECT_EQ(r.familyAllowance.perChild, M("32,68"));  // 67,54 × 15 ÷ 31
    EXPECT_EQ(r.familyAllowance.total, M("65,36"));
    EXPECT_EQ(r.totalCredits, r0.totalCredits + M("65,36"));
    EXPECT_EQ(r.inssBase, r0.inssBase);
    EXPECT_EQ(r.inssSalary, r0.inssSalary);
    EXPECT_EQ(r.irrfTotal, r0.irrfTotal);
    EXPECT_EQ(TerminationFgtsMonthBase(r), TerminationFgtsMonthBase(r0));
    EXPECT_EQ(Total(TerminationMonthDaeParts(r, in.monthRules)),
              Total(TerminationMonthDaeParts(r0, without.monthRules)) - M("65,36"));

    bool listed = false;
    for (const TerminationRow& row : r.rows)
        if (row.label == "Salário-família  (2 cotas)") listed = row.credit == M("65,36");
    EXPECT_TRUE(listed);
    bool explained = false;
    for (const TerminationMemoryLine& line : TerminationMemoryLines(r))
        if (line.item == "62 Salário-família") explained = line.credit == M("65,36") && line.quantity == "2 filhos, 15 de 31 dias";
    EXPECT_TRUE(explained);

    DocumentLines lines = SplitLines("62 {qtSF} {rdSF}");
    TerminationDocumentState state;
    state.record = in.record;
    state.result = r;
    FillTrct(lines, state);
    EXPECT_EQ(JoinLines(lines), "62 (2 cotas) 65,36");
}

// The limit is judged on the whole month's salary, on both sides of 1 980,38; no quota before
// competence 2015-10.
TEST(TerminationFamilyAllowance, TheLimitAndTheStart)
{
    struct Case { DateTime date; const char* salary; const char* total; };
    for (const Case& c : {Case{Day(31, 7, 2026), "1980,38", "135,08"}, Case{Day(31, 7, 2026), "1980,39", "0"},
                          Case{Day(30, 9, 2015), "700", "0"}, Case{Day(31, 10, 2015), "700", "74,36"}}) {
        TerminationInputs in = TerminationOf(30, c.date, Day(10, 2, 2012), c.salary);
        in.children = EligibleChildrenIn(2, YearOf(c.date), MonthOf(c.date));
        EXPECT_EQ(CalculateTermination(in).familyAllowance.total, M(c.total)) << DateText(c.date) << " " << c.salary;
    }
}
