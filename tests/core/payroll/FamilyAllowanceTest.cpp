#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "payroll/FamilyAllowance.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

FamilyAllowanceLaw InstalledLaw(int year, int month)
{
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::Load(kConf, problems);
    for (const TaxTableProblem& problem : problems) ADD_FAILURE() << problem.Text();
    return law.ForMonth(year, month, ConfiguredRates()).familyAllowance;
}

FamilyChild Child(const char* name, DateTime birth, std::optional<DateTime> certificate)
{
    return {name, birth, certificate};
}

// Two children of 4 and 7 years, both certificates handed over long ago.
const std::vector<FamilyChild> kTwoChildren = {
    Child("ANA", EncodeDate(2011, 3, 10), EncodeDate(2015, 6, 1)),
    Child("JOAO", EncodeDate(2008, 7, 2), EncodeDate(2015, 6, 1)),
};

// Two children of 6 and 9 in 2026.
const std::vector<FamilyChild> kYoungChildren = {
    Child("LUIZA", EncodeDate(2019, 5, 10), EncodeDate(2019, 6, 1)),
    Child("PEDRO", EncodeDate(2016, 8, 20), EncodeDate(2016, 9, 1)),
};

// The children of the eSocial example in 2015, the young ones from 2016.
const std::vector<FamilyChild>& ChildrenFor(int year)
{
    return year <= 2015 ? kTwoChildren : kYoungChildren;
}

FamilyAllowanceMonth Month(int year, int month, const char* remuneration)
{
    FamilyAllowanceMonth m;
    m.year = year;
    m.month = month;
    m.remuneration = M(remuneration);
    return m;
}

}  // namespace

TEST(FamilyAllowanceLaw, QuotasAndLimitsOfTheRulesFileByCompetence)
{
    struct Case {
        int year, month;
        const char *quota, *limit, *quota2, *limit2;
    };
    const Case cases[] = {
        {2015, 9, "0", "0", "0", "0"},  // before the household employee had the quota
        {2015, 10, "37,18", "725,02", "26,20", "1089,72"},
        {2016, 12, "41,37", "806,80", "29,16", "1212,64"},
        {2019, 10, "46,54", "907,77", "32,80", "1364,43"},
        {2019, 11, "46,54", "1364,43", "0", "0"},  // one quota from EC 103/2019
        {2020, 1, "48,62", "1425,56", "0", "0"},
        {2025, 12, "65,00", "1906,04", "0", "0"},
        {2026, 1, "67,54", "1980,38", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MonthYearText(c.month, c.year));
        const FamilyAllowanceLaw law = InstalledLaw(c.year, c.month);
        EXPECT_EQ(law.quota, M(c.quota));
        EXPECT_EQ(law.limit, M(c.limit));
        EXPECT_EQ(law.quota2, M(c.quota2));
        EXPECT_EQ(law.limit2, M(c.limit2));
    }
}

TEST(FamilyAllowance, TheESocialExampleOfTwoQuotasIn2015)
{
    // Salary 900,00, two children of 4 and 7: two quotas of the second band, 52,40.
    const FamilyAllowance result = FamilyAllowanceOfMonth(InstalledLaw(2015, 11), kTwoChildren, Month(2015, 11, "900,00"));
    EXPECT_EQ(result.quotas, 2);
    EXPECT_EQ(result.quota, M("26,20"));
    EXPECT_FALSE(result.Proportional());
    EXPECT_EQ(result.total, M("52,40"));
    EXPECT_EQ(result.children, (std::vector<std::string>{"ANA", "JOAO"}));
}

TEST(FamilyAllowance, TheLimitOnBothSidesOfEachBand)
{
    struct Case {
        int year, month;
        const char* remuneration;
        const char* total;  // two children
    };
    const Case cases[] = {
        {2015, 10, "725,02", "74,36"},   // first band, at its limit
        {2015, 10, "725,03", "52,40"},   // second band from one cent above
        {2015, 10, "1089,72", "52,40"},  // second band, at its limit
        {2015, 10, "1089,73", "0"},      // above every limit
        {2026, 3, "1621,00", "135,08"},  // the minimum wage of 2026
        {2026, 3, "1980,38", "135,08"},
        {2026, 3, "1980,39", "0"},
        {2015, 9, "900,00", "0"},        // no quota before 2015-10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remuneration) + " em " + MonthYearText(c.month, c.year));
        const FamilyAllowance result =
            FamilyAllowanceOfMonth(InstalledLaw(c.year, c.month), ChildrenFor(c.year), Month(c.year, c.month, c.remuneration));
        EXPECT_EQ(result.total, M(c.total));
    }
}

TEST(FamilyAllowance, ProportionalInTheAdmissionAndDismissalMonths)
{
    const FamilyAllowanceLaw law = InstalledLaw(2026, 4);
    struct Case {
        std::optional<DateTime> admission, dismissal;
        int days;
        const char* perChild;
    };
    const Case cases[] = {
        {EncodeDate(2026, 4, 10), std::nullopt, 21, "47,28"},    // 67,54 × 21 ÷ 30 = 47,278
        {std::nullopt, EncodeDate(2026, 4, 15), 15, "33,77"},    // 67,54 × 15 ÷ 30
        {EncodeDate(2026, 4, 6), EncodeDate(2026, 4, 25), 20, "45,03"},  // 45,0266...
        {EncodeDate(2026, 4, 1), EncodeDate(2026, 4, 30), 30, "67,54"},  // the whole month
        {EncodeDate(2025, 2, 3), std::nullopt, 30, "67,54"},     // admitted in an earlier month
        {EncodeDate(2026, 5, 4), std::nullopt, 0, "0"},          // admitted after the month
        {std::nullopt, EncodeDate(2026, 3, 31), 0, "0"},         // dismissed before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        FamilyAllowanceMonth month = Month(2026, 4, "1621,00");
        month.admission = c.admission;
        month.dismissal = c.dismissal;
        const FamilyAllowance result = FamilyAllowanceOfMonth(law, kYoungChildren, month);
        EXPECT_EQ(result.days, c.days);
        EXPECT_EQ(result.perChild, M(c.perChild));
        EXPECT_EQ(result.total, M(c.perChild) * 2);
    }
    // A 31-day month divides by 31: 67,54 × 10 ÷ 31 = 21,787...
    FamilyAllowanceMonth march = Month(2026, 3, "1621,00");
    march.admission = EncodeDate(2026, 3, 22);
    EXPECT_EQ(FamilyAllowanceOfMonth(InstalledLaw(2026, 3), kYoungChildren, march).perChild, M("21,79"));
    // The children of the eSocial example are past 14 in 2026: nothing.
    EXPECT_EQ(FamilyAllowanceOfMonth(InstalledLaw(2026, 3), kTwoChildren, Month(2026, 3, "1621,00")).total, Money());
}

TEST(FamilyAllowance, EachChildFromTheCertificateMonthUntilTheMonthOfThe14thBirthday)
{
    const FamilyChild child = Child("BIA", EncodeDate(2012, 5, 20), EncodeDate(2026, 2, 27));
    struct Case {
        int year, month;
        bool eligible;
    };
    const Case cases[] = {
        {2026, 1, false},  // the certificate was not handed over yet
        {2026, 2, true},   // handed over in the month
        {2026, 5, true},   // the month of the 14th birthday
        {2026, 6, false},  // the month after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MonthYearText(c.month, c.year));
        EXPECT_EQ(ChildEligible(child, c.year, c.month), c.eligible);
        const FamilyAllowance result =
            FamilyAllowanceOfMonth(InstalledLaw(c.year, c.month), {child}, Month(c.year, c.month, "1621,00"));
        EXPECT_EQ(result.total, c.eligible ? M("67,54") : Money());
    }
    EXPECT_FALSE(ChildEligible(Child("SEM CERTIDAO", EncodeDate(2020, 1, 1), std::nullopt), 2026, 3));
    // A certificate dated before the birth (a typing slip) gives nothing before the birth month.
    EXPECT_FALSE(ChildEligible(Child("NASCE", EncodeDate(2026, 4, 2), EncodeDate(2026, 1, 5)), 2026, 3));
    EXPECT_TRUE(ChildEligible(Child("NASCE", EncodeDate(2026, 4, 2), EncodeDate(2026, 1, 5)), 2026, 4));
}
