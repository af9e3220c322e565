#include <gtest/gtest.h>

#include "common/ConfiguredRates.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "payroll/FamilyChildren.h"
#include "payroll/PaySheetBuild.h"
#include "payroll/PayTaxes.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

// A whole month of 03/2026 under the installed tables and law, with or without working time.
PayTaxes March2026(const char* salary, const std::optional<WorkTimePay>& work, int children = 0)
{
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables(CompetenceKey(2026, 3), kConf, tables, messages);
    std::vector<TaxTableProblem> problems;
    const LawRules rules = Legislation::Load(kConf, problems).ForMonth(2026, 3, ConfiguredRates());
    PayMonth m;
    m.year = 2026;
    m.month = 3;
    m.daysInMonth = 31;
    m.salary = M(salary);
    m.paidDays = 31;
    PayTaxInputs in;
    in.year = 2026;
    in.month = 3;
    in.salary = m.salary;
    in.daysInMonth = 31;
    in.children = EligibleChildrenIn(children, 2026, 3);
    in.workTime = work;
    return ComputePayTaxes(in, BuildSheetLines(m), tables, rules);
}

}  // namespace

// The working-time credits and debits enter the INSS, FGTS and IRRF bases as the salary does: the
// month taxes as a month whose salary is the whole remuneration.
TEST(WorkTimePayTaxes, CreditsAndDebitsInsideEveryBase)
{
    WorkTimePay work;
    work.overtime50 = M("375");
    work.travelPremium = M("50");
    work.nightPremium = M("120,5");
    work.dsrReflection = M("104,9");
    work.dsrLost = M("166,67");
    work.missingHours = M("25");
    const PayTaxes with = March2026("5000", work);
    const PayTaxes plain = March2026("5458,73", std::nullopt);  // 5.000 + 650,40 − 191,67
    EXPECT_EQ(with.remuneration, M("5650,4"));
    EXPECT_EQ(with.absences, M("191,67"));
    EXPECT_EQ(with.workTimeCredits, M("650,4"));
    EXPECT_EQ(with.workTimeDebits, M("191,67"));
    EXPECT_EQ(with.inssBase, plain.inssBase);
    EXPECT_EQ(with.employeeINSS, plain.employeeINSS);
    EXPECT_EQ(with.employerINSS, plain.employerINSS);
    EXPECT_EQ(with.gilrat, plain.gilrat);
    EXPECT_EQ(with.fgtsBase, M("5458,73"));
    EXPECT_EQ(with.fgtsDeposit, plain.fgtsDeposit);
    EXPECT_EQ(with.irpfBase, plain.irpfBase);
    EXPECT_EQ(with.irpf, plain.irpf);
    EXPECT_GT(with.irpf, Money());

    // An empty working time changes nothing.
    const PayTaxes none = March2026("5000", std::nullopt);
    const PayTaxes zero = March2026("5000", WorkTimePay{});
    EXPECT_EQ(none.employeeINSS, zero.employeeINSS);
    EXPECT_EQ(none.irpf, zero.irpf);
    EXPECT_EQ(none.fgtsDeposit, zero.fgtsDeposit);
    EXPECT_EQ(zero.remuneration, M("5000"));
}

// Overtime counts toward the salário-família limit (1.980,38 in 2026): 1.900,00 qualifies, with
// 100,00 of overtime it does not.
TEST(WorkTimePayTaxes, OvertimeCountsTowardTheFamilyAllowanceLimit)
{
    EXPECT_EQ(March2026("1900", std::nullopt, 1).familyAllowance.total, M("67,54"));
    WorkTimePay work;
    work.overtime50 = M("100");
    EXPECT_EQ(March2026("1900", work, 1).familyAllowance.total, Money());
    work.dsrLost = M("63,33");  // a rest day lost brings it back under the limit
    EXPECT_EQ(March2026("1900", work, 1).familyAllowance.total, M("67,54"));
}
