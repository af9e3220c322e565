#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::R;

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";

Legislation Installed()
{
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::Load(kConf, problems);
    for (const TaxTableProblem& problem : problems) ADD_FAILURE() << problem.Text();
    return law;
}

}  // namespace

TEST(Legislation, EachMonthGetsTheRatesAndGuideOfItsLaw)
{
    const Legislation law = Installed();
    ConfiguredRates configured;
    configured.employerINSS = Rate::Percent(12);
    struct Case {
        int year, month; Rate employer, gilrat, fgts, indemnity; bool mandatory; CollectionGuide guide;
        const char* simplified; bool reduction;
    };
    const Case cases[] = {
        {2011, 3, R(0.12), R(0), R(0.08), R(0), false, CollectionGuide::GpsAndDarf, "0", false},
        {2015, 9, R(0.12), R(0), R(0.08), R(0), false, CollectionGuide::GpsAndDarf, "0", false},
        {2015, 10, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "0", false},
        {2023, 4, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "0", false},
        {2023, 5, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "528", false},
        {2024, 2, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "564,80", false},
        {2025, 5, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "607,20", false},
        {2026, 1, R(0.08), R(0.008), R(0.08), R(0.032), true, CollectionGuide::Dae, "607,20", true},
    };
    for (const Case& c : cases) {
        const LawRules rules = law.ForMonth(c.year, c.month, configured);
        const std::string month = MonthYearText(c.month, c.year);
        EXPECT_EQ(rules.employerINSS, c.employer) << month;
        EXPECT_EQ(rules.gilrat, c.gilrat) << month;
        EXPECT_EQ(rules.fgts, c.fgts) << month;
        EXPECT_EQ(rules.fgtsIndemnity, c.indemnity) << month;
        EXPECT_EQ(rules.fgtsMandatory, c.mandatory) << month;
        EXPECT_EQ(rules.guide, c.guide) << month;
        EXPECT_EQ(rules.simplifiedDiscount, M(c.simplified)) << month;
        EXPECT_EQ(rules.reduction.inForce, c.reduction) << month;
    }
    // Before 2015-10 the configuration's rates keep their meaning.
    configured.employerINSS = Rate::Percent(20);
    EXPECT_EQ(law.ForMonth(2011, 3, configured).employerINSS, Rate::Percent(20));
    EXPECT_EQ(law.ForMonth(2016, 3, configured).employerINSS, Rate::Percent(8));
}

TEST(Legislation, GuideDueDates)
{
    const Legislation law = Installed();
    struct Case { int year, month; const char* due; };
    const Case cases[] = {
        {2010, 12, "17/01/2011"},  // GPS: the 15th a Saturday, the next business day
        {2011, 3, "15/04/2011"},
        {2015, 5, "15/06/2015"},
        {2015, 7, "07/08/2015"},   // from 2015-06 the GPS is due on the 7th
        {2016, 8, "06/09/2016"},   // DAE: 7 September a holiday, the business day before
        {2024, 2, "07/03/2024"},
        {2024, 3, "19/04/2024"},   // the 20th from 2024-03: a Saturday, the Friday before
        {2025, 1, "20/02/2025"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateText(law.ForMonth(c.year, c.month, ConfiguredRates()).GuideDueDate(c.year, c.month)), c.due)
            << c.month << "/" << c.year;
}

TEST(Legislation, DatesMinimumWageAndAge)
{
    const Legislation law = Installed();
    const ConfiguredRates configured;
    EXPECT_EQ(law.AtDate(EncodeDate(2011, 2, 28), configured).minimumWage, M("540"));
    EXPECT_EQ(law.AtDate(EncodeDate(2011, 3, 1), configured).minimumWage, M("545"));
    EXPECT_EQ(law.AtDate(EncodeDate(2026, 3, 15), configured).minimumWage, M("1621"));
    EXPECT_EQ(law.AtDate(EncodeDate(2008, 6, 11), configured).minimumAge, 16);
    EXPECT_EQ(law.AtDate(EncodeDate(2008, 6, 12), configured).minimumAge, 18);
}

TEST(Legislation, ALineThatDoesNotParseIsReportedAndNeverUsed)
{
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::FromText(
        "# comentário\n"
        "2015-10 | GUIA=DAE | GUIA_DIA=7\n"
        "2016-01 | GUIA_DIA=8 | GILRAT=abc\n"   // one bad value: the whole line goes
        "2016-02 | GUIA_DIA=9 | NOVA=1\n"       // an unknown name
        "2016-13 | GUIA_DIA=10\n"               // not a month
        "2016-03 | INSS_EMPREGADOR=150\n"        // past 100 %
        "2016-04\n"                              // says nothing
        "2016-05-31 | GUIA_DIA=12\n",
        problems);
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].Text(),
              "Legislacao.dat, linha 3: o valor \"abc\" de GILRAT não pode ser lido ou está fora do razoável; linha ignorada");
    EXPECT_EQ(problems[1].line, 4);
    EXPECT_EQ(problems[2].line, 5);
    EXPECT_EQ(problems[3].line, 6);
    EXPECT_EQ(problems[4].line, 7);
    const ConfiguredRates configured;
    EXPECT_EQ(law.ForMonth(2016, 4, configured).guideDueDay, 7);
    EXPECT_EQ(law.ForMonth(2016, 4, configured).employerINSS, Rate::Percent(12));
    EXPECT_EQ(law.AtDate(EncodeDate(2016, 5, 30), configured).guideDueDay, 7);
    EXPECT_EQ(law.AtDate(EncodeDate(2016, 5, 31), configured).guideDueDay, 12);
    EXPECT_EQ(law.ForMonth(2016, 6, configured).guideDueDay, 12);
    EXPECT_EQ(law.ForMonth(2015, 9, configured).guide, CollectionGuide::GpsAndDarf);
}

TEST(Legislation, AMissingFileIsReportedAndLeavesTheRulesOfTheConfiguration)
{
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::Load("/nao/existe", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "Legislacao.dat");
    const LawRules rules = law.ForMonth(2026, 1, ConfiguredRates());
    EXPECT_EQ(rules.employerINSS, Rate::Percent(12));
    EXPECT_FALSE(rules.SingleGuide());
}
