#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/SplitText.h"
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

namespace {

const char* const kLaterNames[] = {"FERIAS_ABONO_IRRF", "INSS_EMPREGADOR_TETO", "FERIAS_ENCARGOS_NO_PAGAMENTO",
                                   "FGTS_MULTA_SO_ANTES_DE", "GRFC_OPCAO_MINIMA", "CONTROLE_JORNADA"};

std::string InstalledText()
{
    std::ifstream in(kConf / kLegislationFile, std::ios::binary);
    return Cp1252ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The installed file as it was before it had the names of the later rules.
std::string InstalledWithoutLaterNames()
{
    std::string older;
    for (const std::string& line : SplitTextLines(InstalledText())) {
        bool later = false;
        for (const char* name : kLaterNames) later = later || line.find(name) != std::string::npos;
        if (!later || line.starts_with("#")) older += line + "\n";
    }
    return older;
}

}  // namespace

// Each of these rules has its own name in the file; an installed file written before them
// computes every month around each change as the installed file does.
TEST(Legislation, EachLaterRuleByItsOwnNameAndAnOlderFileAsBefore)
{
    std::vector<TaxTableProblem> problems;
    const Legislation older = Legislation::FromText(InstalledWithoutLaterNames(), problems);
    ASSERT_TRUE(problems.empty()) << problems.front().Text();
    for (const char* name : kLaterNames) {
        EXPECT_NE(InstalledText().find(std::string("| ") + name + "="), std::string::npos) << name << " is installed";
        EXPECT_EQ(InstalledWithoutLaterNames().find(std::string("| ") + name), std::string::npos) << name;
    }
    const DateTime noFine = 0;
    const DateTime october2015 = EncodeDate(2015, 10, 1);
    struct Case {
        int year, month;
        bool abonoTaxed, baseCapped, chargesWhenPaid;
        DateTime fineBefore;
        bool workTime;
    };
    const Case cases[] = {
        {1999, 1, true, false, false, noFine, false},   {2009, 4, true, false, false, noFine, false},
        {2009, 5, false, false, false, noFine, false},  {2015, 5, false, false, false, noFine, false},
        {2015, 6, false, false, false, noFine, true},   {2015, 9, false, false, false, noFine, true},
        {2015, 10, false, true, true, october2015, true}, {2026, 1, false, true, true, october2015, true},
    };
    for (const auto& [which, law] : {std::pair{"installed", Installed()}, std::pair{"older", older}}) {
        for (const Case& c : cases) {
            const LawRules rules = law.ForMonth(c.year, c.month, ConfiguredRates());
            const std::string month = std::string(which) + " " + MonthYearText(c.month, c.year);
            EXPECT_EQ(rules.abonoIncomeTaxed, c.abonoTaxed) << month;
            EXPECT_EQ(rules.employerBaseCapped, c.baseCapped) << month;
            EXPECT_EQ(rules.vacationChargesWhenPaid, c.chargesWhenPaid) << month;
            EXPECT_EQ(rules.fineOnlyOnDepositsBefore, c.fineBefore) << month;
            EXPECT_EQ(rules.grfcEarliestOption, EncodeDate(2000, 3, 1)) << month;
            EXPECT_EQ(rules.workTimeRecord, c.workTime) << month;
        }
    }
}

// A file that sets the names decides by them, not by the guide of the month.
TEST(Legislation, TheNamesDecideApartFromTheGuide)
{
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::FromText("2015-10 | GUIA=DAE\n"
                                                  "2016-01 | INSS_EMPREGADOR_TETO=N | FERIAS_ENCARGOS_NO_PAGAMENTO=N\n"
                                                  "2016-02 | FGTS_MULTA_SO_ANTES_DE=2016-01 | FERIAS_ABONO_IRRF=S\n"
                                                  "2016-03 | GRFC_OPCAO_MINIMA=2001-01-01\n"
                                                  "2016-04 | FGTS_MULTA_SO_ANTES_DE=2016-13\n",
                                                  problems);
    ASSERT_EQ(problems.size(), 1u);  // no month 13
    EXPECT_EQ(problems[0].line, 5);
    const ConfiguredRates configured;
    EXPECT_TRUE(law.ForMonth(2015, 12, configured).employerBaseCapped);
    const LawRules january = law.ForMonth(2016, 1, configured);
    EXPECT_TRUE(january.SingleGuide());
    EXPECT_FALSE(january.employerBaseCapped);
    EXPECT_FALSE(january.vacationChargesWhenPaid);
    EXPECT_EQ(january.fineOnlyOnDepositsBefore, EncodeDate(2015, 10, 1));
    const LawRules february = law.ForMonth(2016, 2, configured);
    EXPECT_EQ(february.fineOnlyOnDepositsBefore, EncodeDate(2016, 1, 1));
    EXPECT_TRUE(february.abonoIncomeTaxed);
    EXPECT_EQ(february.grfcEarliestOption, EncodeDate(2000, 3, 1));
    EXPECT_EQ(law.ForMonth(2016, 3, configured).grfcEarliestOption, EncodeDate(2001, 1, 1));
}
