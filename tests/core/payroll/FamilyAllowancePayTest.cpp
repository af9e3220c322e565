#include "core/payroll/PayrollFixture.h"
#include "documents/DocumentLines.h"
#include "payroll/PayDocuments.h"
#include "payroll/PaySheetStore.h"
#include "payroll/PayStatements.h"
#include "registration/ChildrenRecord.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

// The eSocial example: salary 900,00, two children of 4 and 7 with their certificates handed over.
class FamilyAllowancePayTest : public PayrollFixture {
protected:
    void TwoChildren()
    {
        ASSERT_TRUE(SaveChildren(context->DM, context->selection.CurrentEmployee,
                                 {{"ANA", "10/03/2011", "01/10/2015"}, {"JOAO", "02/07/2008", "01/10/2015"}},
                                 clock.Now()));
    }
    // Two children of 6 and 9 in 2026.
    void TwoYoungChildren()
    {
        ASSERT_TRUE(SaveChildren(context->DM, context->selection.CurrentEmployee,
                                 {{"LUIZA", "10/05/2019", "01/06/2019"}, {"PEDRO", "20/08/2016", "01/09/2016"}},
                                 clock.Now()));
    }
};

std::string Joined(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

}  // namespace

TEST_F(FamilyAllowancePayTest, TheESocialExampleOnThePaySheetTheDaeAndTheStoredRows)
{
    clock.Set(D(15, 12, 2015));
    Employee(D(1, 2, 2014), M("900"));
    TwoChildren();
    MonthlyPay& p = Pay(2015, 11);
    p.Build();

    const PayTaxes& t = p.Taxes();
    EXPECT_EQ(t.familyAllowance.quotas, 2);
    EXPECT_EQ(t.familyAllowance.total, M("52,40"));
    EXPECT_EQ(t.employeeINSS, M("72"));
    // The payslip: 900,00 - 72,00 + 52,40.
    const PaySheetView view = p.View();
    EXPECT_EQ(view.familyAllowanceLegend, "Salário-família  (2 cotas)");
    EXPECT_EQ(view.familyAllowance, "52,40");
    EXPECT_EQ(view.somaCre, "952,40");
    EXPECT_EQ(view.somaDeb, "72,00");
    EXPECT_EQ(view.total, "880,40");
    // The DAE: 72,00 + 72,00 + 7,20 + 72,00 + 28,80 = 252,00, less the quotas.
    const std::vector<GuidePart> parts = DaeParts(t);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back().name, "Salário-família pago ao empregado (dedução)");
    EXPECT_EQ(parts.back().value, M("-52,40"));
    EXPECT_EQ(parts.back().details, (std::vector<std::string>{"2 cotas de 26,20"}));
    EXPECT_EQ(DaeTotal(t), M("199,60"));
    DocumentLines dae = {"{LinhasDAE}", "Total: {TotalDAE}"};
    FillPayDae(dae, t, 2015, 11);
    EXPECT_NE(Joined(dae).find("Salário-família pago ao empregado (dedução)</td><td align=\"right\">52,40</td>"
                               "<td align=\"right\"></td><td align=\"right\">-52,40</td>"),
              std::string::npos)
        << Joined(dae);
    EXPECT_NE(Joined(dae).find("Total: 199,60"), std::string::npos);
    // Kept with the sheet for the yearly statement.
    const std::vector<std::string> rows = StoredRows("2015-11");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "PSFM 52,40 2 0,00 -|Salário-família  (2 cotas)"), rows.end())
        << Joined(rows);
}

TEST_F(FamilyAllowancePayTest, TheQuotaIsNeverInABase)
{
    clock.Set(D(15, 4, 2026));
    Employee(D(1, 2, 2024), M("1621"));
    const PayTaxes without = Pay(2026, 3).Taxes();
    TwoYoungChildren();
    const PayTaxes with = Pay(2026, 3).Taxes();

    EXPECT_EQ(without.familyAllowance.total, Money());
    EXPECT_EQ(with.familyAllowance.total, M("135,08"));  // 2 × 67,54
    EXPECT_EQ(with.inssBase, without.inssBase);
    EXPECT_EQ(with.contributionBase, without.contributionBase);
    EXPECT_EQ(with.employeeINSS, without.employeeINSS);
    EXPECT_EQ(with.employerINSSBase, without.employerINSSBase);
    EXPECT_EQ(with.fgtsBase, without.fgtsBase);
    EXPECT_EQ(with.fgtsDeposit, without.fgtsDeposit);
    EXPECT_EQ(with.irpfBase, without.irpfBase);
    EXPECT_EQ(with.irpf, without.irpf);
    EXPECT_EQ(with.totalINSS, without.totalINSS);
    EXPECT_EQ(DaeTotal(with), DaeTotal(without) - M("135,08"));
}

TEST_F(FamilyAllowancePayTest, TheAdmissionMonthPaysTheDaysOfContract)
{
    clock.Set(D(15, 5, 2026));
    Employee(D(10, 4, 2026), M("1621"));
    TwoYoungChildren();
    MonthlyPay& p = Pay(2026, 4);
    p.Build();
    // 67,54 × 21 ÷ 30 = 47,28 per child; judged on the whole month's salary, within the limit.
    EXPECT_EQ(p.Taxes().familyAllowance.days, 21);
    EXPECT_EQ(p.Taxes().familyAllowance.total, M("94,56"));
    EXPECT_EQ(DaeParts(p.Taxes()).back().details,
              (std::vector<std::string>{"2 cotas de 47,28 (67,54 × 21 ÷ 30 dias do mês)"}));
}

TEST_F(FamilyAllowancePayTest, TheDismissalMonthPaysTheDaysUpToTheTermination)
{
    clock.Set(D(20, 4, 2026));
    Employee(D(1, 2, 2024), M("1621"));
    TwoYoungChildren();
    AddTermination(D(15, 4, 2026), "11");
    MonthlyPay& p = Pay(2026, 4);
    EXPECT_EQ(p.Taxes().familyAllowance.days, 15);
    EXPECT_EQ(p.Taxes().familyAllowance.total, M("67,54"));  // 33,77 × 2
}

TEST_F(FamilyAllowancePayTest, TheReceiptShowsTheQuotasAsACreditOutsideItsFgts)
{
    PayReceiptData data;
    data.year = 2015;
    data.month = 11;
    data.monthPanel = " NOVEMBRO/2015";
    data.lines[kLinePSAL] = {"Salário base", M("900")};
    data.lines[kLineDPRV] = {"INSS", M("72")};
    data.extraCredits = {{"Salário-família  (2 cotas)", M("52,40")}};
    data.fgts = PayReceiptData::Fgts{Rate::Percent(8), Money(), Money(), Money()};
    data.today = D(5, 12, 2015);
    DocumentLines lines = {"{CLEG}={VCRE}|{DLEG}={VDEB}", "{CLEG}={VCRE}|{DLEG}={VDEB}",
                           "{CLEG}={VCRE}|{DLEG}={VDEB}", "{TOTCRE} {TOTDEB} {TOTLIQ} {FGTS}"};
    FillPayReceipt(lines, data);
    EXPECT_EQ(lines[0], "Salário base=900,00|INSS=72,00");
    EXPECT_EQ(lines[1], "Salário-família  (2 cotas)=52,40|=");
    EXPECT_EQ(lines[2], "=|=");
    EXPECT_EQ(lines[3], "952,40 72,00 880,40 72,00");  // FGTS: 8 % of 900,00 only
}
