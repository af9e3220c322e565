#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::R;
using kelvora::test::ScriptedMessages;
using kelvora::test::TempFolder;

namespace {

const std::string kRefused =
    "linha recusada; o cálculo deste mês fica sem esta tabela até que o arquivo seja corrigido ou atualizado";


// A configuration folder holding the two files as given (bytes as on disk).
struct Conf {
    TempFolder folder;
    Conf(const std::string& irpf, const std::string& inss)
    {
        folder.Write(kIRPFTableFile, irpf);
        folder.Write(kINSSTableFile, inss);
    }
};

std::vector<std::string> ProblemTexts(const TaxTablesLoadResult& result)
{
    std::vector<std::string> texts;
    for (const TaxTableProblem& problem : result.problems) texts.push_back(problem.Text());
    return texts;
}

const std::string kIRPF =
    "# Kelvora - Tabela IRPF - teste\n"
    "2012-01;164,56|1637,11;0;0|2453,50;7,5;122,78|-1;27,5;756,53|\n"
    "2011-01;150,69|1499,15;0;0|2246,75;7,5;112,43|-1;27,5;692,78|\n"
    "2010-06;144,20|1434,59;0;0|-1;27,5;662,94|\n"
    "2013-05;189,59|1903,98;0;0|-1;27,5;869,36|\n";  // out of order on purpose
const std::string kINSS =
    "# Kelvora - Tabela INSS - teste\n"
    "2020-03;P|1045,00;7,5|2089,60;9|3134,40;12|6101,06;14|\n"
    "2011-01|1106,90;8|1844,83;9|3689,66;11|\n"
    "2010-06|1040,22;7,65|3467,40;11\n";  // no trailing "|"

}  // namespace

TEST(TaxTablesLoader, ChoosesTheLatestLineNotLaterThanTheMonthWhereverItStands)
{
    const Conf conf(kIRPF, kINSS);
    struct Case { const char* key; const char* irpf; const char* inss; std::size_t irpfBrackets; };
    const Case cases[] = {
        {"2011-01", "2011-01", "2011-01", 3},  // the line of the month itself
        {"2011-12", "2011-01", "2011-01", 3},  // else the next older one
        {"2010-12", "2010-06", "2010-06", 2},
        {"2013-06", "2013-05", "2011-01", 2},  // the latest key wins though it stands last
        {"2013-04", "2012-01", "2011-01", 3},  // and a later key is never chosen
        {"2020-03", "2013-05", "2020-03", 2},
    };
    for (const Case& c : cases) {
        TaxTables tables;
        ScriptedMessages messages;
        const TaxTablesLoadResult result = LoadTaxTables(c.key, conf.folder.Path(), tables, messages);
        EXPECT_TRUE(result.keyAccepted) << c.key;
        EXPECT_TRUE(result.problems.empty()) << c.key;
        EXPECT_TRUE(messages.Entries().empty()) << c.key;
        EXPECT_EQ(tables.irpf.validFrom, c.irpf) << c.key;
        EXPECT_EQ(tables.inss.validFrom, c.inss) << c.key;
        EXPECT_EQ(tables.irpf.brackets.size(), c.irpfBrackets) << c.key;
    }
}

TEST(TaxTablesLoader, ReadsBracketsRatesAndDeductions)
{
    const Conf conf(kIRPF, kINSS);
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables("2011-03", conf.folder.Path(), tables, messages);

    EXPECT_EQ(tables.dependantDeduction, M("150,69"));
    ASSERT_EQ(tables.irpf.brackets.size(), 3u);
    EXPECT_EQ(tables.irpf.brackets[0].limit, M("1499,15"));
    EXPECT_EQ(tables.irpf.brackets[0].rate, Rate());
    EXPECT_EQ(tables.irpf.brackets[1].limit, M("2246,75"));
    EXPECT_EQ(tables.irpf.brackets[1].rate, Rate::PercentHundredths(750));
    EXPECT_EQ(tables.irpf.brackets[1].deduction, M("112,43"));
    EXPECT_EQ(tables.irpf.brackets[2].limit, kNoUpperLimit);  // "-1"
    EXPECT_EQ(kNoUpperLimit.Scaled(), 10'000'000'000'000'000);
    EXPECT_EQ(tables.irpf.brackets[2].rate, Rate::PercentHundredths(2750));
    EXPECT_EQ(tables.irpf.brackets[2].deduction, M("692,78"));

    ASSERT_EQ(tables.inss.brackets.size(), 3u);  // the trailing "|" adds no bracket
    EXPECT_FALSE(tables.inssProgressive);
    EXPECT_EQ(tables.inss.brackets[2].limit, M("3689,66"));
    EXPECT_EQ(tables.inss.brackets[2].rate, Rate::Percent(11));
    EXPECT_EQ(tables.inss.brackets[2].deduction, Money());

    LoadTaxTables("2010-06", conf.folder.Path(), tables, messages);
    ASSERT_EQ(tables.inss.brackets.size(), 2u);  // the same without the trailing "|"
    EXPECT_EQ(tables.inss.brackets[0].rate, Rate::PercentHundredths(765));
    EXPECT_TRUE(messages.Entries().empty());
}

TEST(TaxTablesLoader, RatesArePercentagesStoredAsFractions)
{
    const Conf conf("2011-01;0|1000;7,65;0|-1;27,5;0|\n", "2011-01|1000;7,65|2000;27,5|\n");
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    for (const TaxTable* table : {&tables.irpf, &tables.inss}) {
        ASSERT_EQ(table->brackets.size(), 2u);
        EXPECT_EQ(table->brackets[0].rate, Rate::PercentHundredths(765));  // exactly 0,0765
        EXPECT_EQ(table->brackets[1].rate, Rate::PercentHundredths(2750));
    }
}

TEST(TaxTablesLoader, MarkedINSSLinesAreProgressive)
{
    struct Case { const char* field1; bool progressive; };
    const Case cases[] = {{"2020-03;P", true}, {"2020-03 ; P ;", true}, {"2020-03", false},
                          {"2020-03;X", false}, {"2020-03;", false}};
    for (const Case& c : cases) {
        const Conf conf(kIRPF, std::string(c.field1) + "|1045,00;7,5|6101,06;14|\n");
        TaxTables tables;
        ScriptedMessages messages;
        LoadTaxTables("2021-01", conf.folder.Path(), tables, messages);
        EXPECT_EQ(tables.inssProgressive, c.progressive) << c.field1;
        EXPECT_EQ(tables.inss.brackets.size(), 2u) << c.field1;
    }
}

TEST(TaxTablesLoader, RefusedKeysChangeNothingAndShowNothing)
{
    const Conf conf(kIRPF, kINSS);
    for (const char* key : {"2011-1", "2011-011", "", "1949-12", "19a9-12", "abcdefg"}) {
        TaxTables tables;
        ScriptedMessages messages;
        LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
        const TaxTablesLoadResult result = LoadTaxTables(key, conf.folder.Path(), tables, messages);
        EXPECT_FALSE(result.keyAccepted) << key;
        EXPECT_TRUE(messages.Entries().empty()) << key;
        EXPECT_EQ(tables.irpf.validFrom, "2011-01") << key;  // the tables of before stay in force
        EXPECT_EQ(tables.inss.brackets.size(), 3u) << key;
    }
    TaxTables tables;
    ScriptedMessages messages;
    EXPECT_TRUE(LoadTaxTables("1950-01", conf.folder.Path(), tables, messages).keyAccepted);
}

TEST(TaxTablesLoader, NoLineInForceShowsItsMessageAndEmptiesThatTable)
{
    const Conf conf(kIRPF, "2011-01|1106,90;8|3689,66;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables("2012-01", conf.folder.Path(), tables, messages);
    ASSERT_FALSE(tables.irpf.brackets.empty());

    LoadTaxTables("2010-07", conf.folder.Path(), tables, messages);
    EXPECT_EQ(tables.irpf.validFrom, "2010-06");  // the other file is still read
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"FALHA 23747-INSS"});
    EXPECT_EQ(messages.Entries().at(0).kind, "plain");
    EXPECT_TRUE(tables.inss.validFrom.empty());
    EXPECT_TRUE(tables.inss.brackets.empty());

    messages.Clear();
    LoadTaxTables("2009-12", conf.folder.Path(), tables, messages);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"FALHA 23747-IRPF - Procurava Mes=2009-12",
                                                          "FALHA 23747-INSS"}));
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_EQ(tables.dependantDeduction, Money());
}

TEST(TaxTablesLoader, CommentsBlankLinesAndLineEndingsAreSkipped)
{
    // Windows-1252 comment ("mês"), CR LF and lone CR line ends, blank and whitespace-only lines.
    const std::string irpf = "# Kelvora - Tabela IRPF\r\n# A confirmar (m\xEAs inicial)\r\n\r\n   \r\n"
                             " # indented note 1990-01\r"
                             "2011-01;150,69|1499,15;0;0|-1;27,5;692,78\r\n";
    const Conf conf(irpf, "#2011-01|1;1|\n2010-01|3416,54;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(tables.irpf.validFrom, "2011-01");
    EXPECT_EQ(tables.irpf.brackets.size(), 2u);
    EXPECT_EQ(tables.irpf.brackets[1].deduction, M("692,78"));
    EXPECT_EQ(tables.inss.validFrom, "2010-01");
}

TEST(TaxTablesLoader, LimitsBelowMinusTwoShowTheirMessageOncePerBracket)
{
    const Conf conf("2011-01;150,69|-3;0;0|-2;7,5;1|-1,5;15;2|x;22,5;3|-1;27,5;4|\n",
                    "2011-01|-5;8|-10;9|-1;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"ERRO Tabela IRPF Codigo: 1734",
                                                          "ERRO Tabela IRPF Codigo: 1734",
                                                          "ERRO Tabela INSS Codigo: 2213",
                                                          "ERRO Tabela INSS Codigo: 2213"}));
    // Negative limits are no table at all: the lines are refused, never computed.
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_TRUE(tables.inss.brackets.empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: faixa 1: limite \"-3\" fora do razoável",
                  "Tabela_IRPF.dat, linha 1: faixa 2: limite \"-2\" fora do razoável",
                  "Tabela_IRPF.dat, linha 1: faixa 3: limite \"-1,5\" fora do razoável",
                  "Tabela_IRPF.dat, linha 1: faixa 4: limite \"x\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 4: o limite não é maior que o da faixa anterior",
                  std::string("Tabela_IRPF.dat, linha 1: ") + kRefused,
                  "Tabela_INSS.dat, linha 1: faixa 1: limite \"-5\" fora do razoável",
                  "Tabela_INSS.dat, linha 1: faixa 2: o limite não é maior que o da faixa anterior",
                  std::string("Tabela_INSS.dat, linha 1: ") + kRefused}));
}

TEST(TaxTablesLoader, ALineWithAnUnreadableNumberIsRefusedAndReported)
{
    const Conf conf("2011-01;abc|1499,15;zero;0|-1;27,5;1.000,00|\n"
                    "2010-01|1000;8|-1;11|\n",
                    "2011-01|1106,90;8%|-1;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(tables.dependantDeduction, Money());
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_TRUE(tables.inss.brackets.empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: dedução por dependente \"abc\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 1: alíquota \"zero\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 2: dedução \"1.000,00\" ilegível",
                  std::string("Tabela_IRPF.dat, linha 1: ") + kRefused,
                  "Tabela_INSS.dat, linha 1: faixa 1: alíquota \"8%\" ilegível",
                  std::string("Tabela_INSS.dat, linha 1: ") + kRefused}));
}

TEST(TaxTablesLoader, AnIRPFLineWithoutItsDependantDeductionIsRefused)
{
    // Read as a number, the missing deduction (-1000) would raise the base by 1 000 per dependant.
    const Conf noDeduction("2011-01|1499,15;0;0|-1;27,5;692,78|\n", "2011-01|1106,90;8|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", noDeduction.folder.Path(), tables, messages);
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_EQ(tables.dependantDeduction, Money());
    Money base = M("3000");
    EXPECT_EQ(IRPFValue(tables, base, 2), Money());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{"Tabela_IRPF.dat, linha 1: falta a dedução por dependente",
                                        std::string("Tabela_IRPF.dat, linha 1: ") + kRefused}));
    EXPECT_EQ(tables.inss.brackets.size(), 1u);  // the other file is not affected
}

TEST(TaxTablesLoader, AbsurdValuesAreRefusedBeforeAnyArithmetic)
{
    struct Case { const char* irpf; const char* inss; const char* problem; };
    const Case cases[] = {
        {"2011-01;150,69|-1;999999999999999;0|", "2011-01|1000;8|",
         "Tabela_IRPF.dat, linha 1: faixa 1: alíquota \"999999999999999\" ilegível"},
        {"2011-01;150,69|-1;100,5;0|", "2011-01|1000;8|",
         "Tabela_IRPF.dat, linha 1: faixa 1: alíquota \"100,5\" fora de 0 a 100 %"},
        {"2011-01;900000000000000|-1;27,5;0|", "2011-01|1000;8|",
         "Tabela_IRPF.dat, linha 1: dedução por dependente \"900000000000000\" fora do razoável"},
        {"2011-01;150,69|-1;27,5;1000000000|", "2011-01|1000;8|",
         "Tabela_IRPF.dat, linha 1: faixa 1: dedução \"1000000000\" fora do razoável"},
        {kIRPF.c_str(), "2011-01|5000000000;8|", "Tabela_INSS.dat, linha 1: faixa 1: limite \"5000000000\" fora do razoável"},
        {kIRPF.c_str(), "2011-01|1000;-8|", "Tabela_INSS.dat, linha 1: faixa 1: alíquota \"-8\" fora de 0 a 100 %"},
    };
    for (const Case& c : cases) {
        const Conf conf(std::string(c.irpf) + "\n", std::string(c.inss) + "\n");
        TaxTables tables;
        ScriptedMessages messages;
        const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
        const std::vector<std::string> problems = ProblemTexts(result);
        ASSERT_FALSE(problems.empty()) << c.problem;
        EXPECT_EQ(problems.front(), c.problem);
        EXPECT_EQ(problems.back().substr(problems.back().find("linha 1: ") + 9), kRefused) << c.problem;
        // Whatever is left computes without overflow.
        Money base = M("5000");
        EXPECT_NO_THROW(IRPFValue(tables, base, 99)) << c.problem;
        Money inssBase = M("5000");
        EXPECT_NO_THROW(INSSValue(tables, inssBase)) << c.problem;
    }
}

TEST(TaxTablesLoader, ALineWithBracketsOfTheWrongNumberOfItemsIsRefused)
{
    const Conf conf("2011-01;150,69|1499,15;0;0||2246,75;7,5|-1;27,5;692,78;1|-1;27,5;692,78|\n",
                    "2011-01|1106,90;8;0|1844,83;9|3689,66;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_TRUE(tables.inss.brackets.empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: faixa 2 deveria ter 3 itens e tem 0",
                  "Tabela_IRPF.dat, linha 1: faixa 3 deveria ter 3 itens e tem 2",
                  "Tabela_IRPF.dat, linha 1: faixa 4 deveria ter 3 itens e tem 4",
                  std::string("Tabela_IRPF.dat, linha 1: ") + kRefused,
                  "Tabela_INSS.dat, linha 1: faixa 1 deveria ter 2 itens e tem 3",
                  std::string("Tabela_INSS.dat, linha 1: ") + kRefused}));
}

TEST(TaxTablesLoader, ALineOfMoreThanTenBracketsIsRefused)
{
    std::string inss = "# cabeçalho\n2011-01";
    for (int k = 1; k <= 12; ++k) inss += "|" + std::to_string(k * 100) + ";" + std::to_string(k);
    const Conf conf(kIRPF, inss + "|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(tables.inss.brackets.empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{"Tabela_INSS.dat, linha 2: mais de 10 faixas",
                                        std::string("Tabela_INSS.dat, linha 2: ") + kRefused}));
}

TEST(TaxTablesLoader, LinesWithAMalformedKeyAreNeverChosen)
{
    // "2011-1" would sort after every 2011-1x key and be picked for them by a plain comparison; a
    // line with an empty key is skipped without a word, like a blank one.
    const Conf conf("2011-1;1|-1;27,5;0|\n|-1;15;0|\n2010-01;150,69|-1;27,5;692,78|\n",
                    "2011-01|3689,66;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-12", conf.folder.Path(), tables, messages);
    EXPECT_EQ(tables.irpf.validFrom, "2010-01");
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: a chave \"2011-1\" não é um mês no formato aaaa-mm; linha ignorada"}));
}

TEST(TaxTablesLoader, AFileThatCannotBeReadEmptiesItsTableAndIsReported)
{
    TempFolder folder;
    folder.Write(kINSSTableFile, "2011-01|1106,90;8|3689,66;11|\n");
    TaxTables tables;
    tables.irpf.validFrom = "2010-01";  // tables of an earlier month must not stay in force
    tables.irpf.brackets = {{M("1000"), R(0.15), M("10")}};
    tables.dependantDeduction = M("150");
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", folder.Path(), tables, messages);
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_TRUE(tables.irpf.brackets.empty());
    EXPECT_EQ(tables.dependantDeduction, Money());
    EXPECT_EQ(tables.inss.validFrom, "2011-01");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].file, "Tabela_IRPF.dat");
    EXPECT_EQ(result.problems[0].line, 0);
    EXPECT_EQ(result.problems[0].Text(),
              "Tabela_IRPF.dat: não foi possível ler o arquivo " + (folder.Path() / "Tabela_IRPF.dat").string());
}

// The installed INSS table with its data lines in reverse order gives every month the same
// figures: 8 000,00 in 03/2026 owes 921,52 either way (and not the 138,09 of the oldest line).
TEST(TaxTablesLoader, TheOrderOfTheLinesChangesNoFigure)
{
    const std::string inss = test::ReadFileBytes(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/Tabela_INSS.dat");
    const std::string irpf = test::ReadFileBytes(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/Tabela_IRPF.dat");
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < inss.size();) {
        const std::size_t end = std::min(inss.find('\n', start), inss.size());
        lines.push_back(inss.substr(start, end - start));
        start = end + 1;
    }
    std::string reversed;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) reversed += *line + "\n";
    const Conf inOrder(irpf, inss);
    const Conf backwards(irpf, reversed);
    for (const char* month : {"2026-03", "2025-06", "2020-02", "2011-07", "2010-05"}) {
        TaxTables first, second;
        ScriptedMessages messages;
        LoadTaxTables(month, inOrder.folder.Path(), first, messages);
        const TaxTablesLoadResult result = LoadTaxTables(month, backwards.folder.Path(), second, messages);
        EXPECT_TRUE(result.problems.empty()) << month;
        EXPECT_EQ(second.inss.validFrom, first.inss.validFrom) << month;
        Money base1 = M("8000"), base2 = M("8000");
        EXPECT_EQ(INSSValue(second, base2), INSSValue(first, base1)) << month;
    }
    TaxTables tables;
    ScriptedMessages messages;
    LoadTaxTables("2026-03", backwards.folder.Path(), tables, messages);
    Money base = M("8000");
    EXPECT_EQ(INSSValue(tables, base), M("921,52"));
}

// Two lines for one month would make its figures depend on their order: the file is reported,
// that month gets no table, the others keep theirs.
TEST(TaxTablesLoader, TwoLinesWithTheSameKeyAreReportedAndNeitherIsUsed)
{
    const Conf conf("2011-01;150,69|-1;27,5;692,78|\n",
                    "2011-01|3689,66;11|\n2010-06|1040,22;7,65|3467,40;11\n2011-01|3689,66;9|\n");
    ScriptedMessages messages;
    TaxTables tables;
    const TaxTablesLoadResult result = LoadTaxTables("2011-03", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(tables.inss.brackets.empty());
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_INSS.dat, linha 3: a chave \"2011-01\" já aparece na linha 1; um mês não pode ter duas tabelas",
                  "Tabela_INSS.dat, linha 1: " + kRefused}));
    const TaxTablesLoadResult older = LoadTaxTables("2010-08", conf.folder.Path(), tables, messages);
    EXPECT_EQ(tables.inss.validFrom, "2010-06");
    EXPECT_EQ(tables.inss.brackets.size(), 2u);
    EXPECT_EQ(older.problems.size(), 1u) << "the fault of the file is still reported";
}
