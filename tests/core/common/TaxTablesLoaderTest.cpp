#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TaxTablesLoader.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::ScriptedMessages;
using kelvora::test::TempFolder;

namespace {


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

TEST(TaxTablesLoader, ChoosesTheFirstLineNotLaterThanTheMonth)
{
    const Conf conf(kIRPF, kINSS);
    struct Case { const char* key; const char* irpf; const char* inss; std::size_t irpfBrackets; };
    const Case cases[] = {
        {"2011-01", "2011-01", "2011-01", 3},  // the line of the month itself
        {"2011-12", "2011-01", "2011-01", 3},  // else the next older one
        {"2010-12", "2010-06", "2010-06", 2},
        {"2013-06", "2012-01", "2011-01", 3},  // the later line at the end is never reached first
        {"2020-03", "2012-01", "2020-03", 3},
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
    EXPECT_EQ(tables.irpf.brackets[0].rate, 0.0);
    EXPECT_EQ(tables.irpf.brackets[1].limit, M("2246,75"));
    EXPECT_DOUBLE_EQ(tables.irpf.brackets[1].rate, 0.075);
    EXPECT_EQ(tables.irpf.brackets[1].deduction, M("112,43"));
    EXPECT_EQ(tables.irpf.brackets[2].limit, kNoUpperLimit);  // "-1"
    EXPECT_EQ(kNoUpperLimit.Scaled(), 10'000'000'000'000'000);
    EXPECT_DOUBLE_EQ(tables.irpf.brackets[2].rate, 0.275);
    EXPECT_EQ(tables.irpf.brackets[2].deduction, M("692,78"));

    ASSERT_EQ(tables.inss.brackets.size(), 3u);  // the trailing "|" adds no bracket
    EXPECT_FALSE(tables.inssProgressive);
    EXPECT_EQ(tables.inss.brackets[2].limit, M("3689,66"));
    EXPECT_DOUBLE_EQ(tables.inss.brackets[2].rate, 0.11);
    EXPECT_EQ(tables.inss.brackets[2].deduction, Money());

    LoadTaxTables("2010-06", conf.folder.Path(), tables, messages);
    ASSERT_EQ(tables.inss.brackets.size(), 2u);  // the same without the trailing "|"
    EXPECT_DOUBLE_EQ(tables.inss.brackets[0].rate, 0.0765);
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
        EXPECT_EQ(table->brackets[0].rate, 0.0765);  // exactly the nearest double
        EXPECT_EQ(table->brackets[1].rate, 0.275);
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
    ASSERT_EQ(tables.irpf.brackets.size(), 5u);  // loading goes on, each bracket as read
    EXPECT_EQ(tables.irpf.brackets[0].limit, M("-3"));
    EXPECT_EQ(tables.irpf.brackets[1].limit, M("-2"));
    EXPECT_EQ(tables.irpf.brackets[2].limit, M("-1,5"));
    EXPECT_EQ(tables.irpf.brackets[3].limit, M("-10"));  // unreadable
    EXPECT_EQ(tables.irpf.brackets[4].limit, kNoUpperLimit);
    ASSERT_EQ(tables.inss.brackets.size(), 3u);
    EXPECT_EQ(tables.inss.brackets[2].limit, kNoUpperLimit);
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: faixa 4: limite \"x\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 4: o limite não é maior que o da faixa anterior",
                  "Tabela_INSS.dat, linha 1: faixa 2: o limite não é maior que o da faixa anterior"}));
}

TEST(TaxTablesLoader, UnreadableNumbersCountAsTheirFallbackAndAreReported)
{
    const Conf conf("2011-01;abc|1499,15;zero;0|-1;27,5;1.000,00|\n"
                    "2010-01|1000;8|-1;11|\n",
                    "2011-01|1106,90;8%|-1;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(tables.dependantDeduction, M("-1000"));
    EXPECT_DOUBLE_EQ(tables.irpf.brackets.at(0).rate, -0.1);
    EXPECT_EQ(tables.irpf.brackets.at(1).deduction, M("-10"));
    EXPECT_DOUBLE_EQ(tables.inss.brackets.at(0).rate, -0.1);
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: dedução por dependente \"abc\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 1: alíquota \"zero\" ilegível",
                  "Tabela_IRPF.dat, linha 1: faixa 2: dedução \"1.000,00\" ilegível",
                  "Tabela_INSS.dat, linha 1: faixa 1: alíquota \"8%\" ilegível"}));

    const Conf noDeduction("2011-01|1499,15;0;0|\n", "2011-01|1106,90;8|\n");
    LoadTaxTables("2011-01", noDeduction.folder.Path(), tables, messages);
    EXPECT_EQ(tables.dependantDeduction, M("-1000"));
}

TEST(TaxTablesLoader, BracketsWithTheWrongNumberOfItemsAreLeftOutAndReported)
{
    const Conf conf("2011-01;150,69|1499,15;0;0||2246,75;7,5|-1;27,5;692,78;1|-1;27,5;692,78|\n",
                    "2011-01|1106,90;8;0|1844,83;9|3689,66;11|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    ASSERT_EQ(tables.irpf.brackets.size(), 2u);
    EXPECT_EQ(tables.irpf.brackets[1].limit, kNoUpperLimit);
    ASSERT_EQ(tables.inss.brackets.size(), 2u);
    EXPECT_EQ(tables.inss.brackets[0].limit, M("1844,83"));
    EXPECT_EQ(ProblemTexts(result),
              (std::vector<std::string>{
                  "Tabela_IRPF.dat, linha 1: faixa 2 deveria ter 3 itens e tem 0; faixa ignorada",
                  "Tabela_IRPF.dat, linha 1: faixa 3 deveria ter 3 itens e tem 2; faixa ignorada",
                  "Tabela_IRPF.dat, linha 1: faixa 4 deveria ter 3 itens e tem 4; faixa ignorada",
                  "Tabela_INSS.dat, linha 1: faixa 1 deveria ter 2 itens e tem 3; faixa ignorada"}));
}

TEST(TaxTablesLoader, ALineOfMoreThanTenBracketsLoadsTheFirstTenAndIsReportedOnce)
{
    std::string inss = "# cabeçalho\n2011-01";
    for (int k = 1; k <= 12; ++k) inss += "|" + std::to_string(k * 100) + ";" + std::to_string(k);
    const Conf conf(kIRPF, inss + "|\n");
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables("2011-01", conf.folder.Path(), tables, messages);
    ASSERT_EQ(tables.inss.brackets.size(), 10u);
    EXPECT_EQ(tables.inss.brackets.back().limit, M("1000"));
    EXPECT_DOUBLE_EQ(tables.inss.brackets.back().rate, 0.10);
    EXPECT_EQ(ProblemTexts(result),
              std::vector<std::string>{"Tabela_INSS.dat, linha 2: mais de 10 faixas; só as 10 primeiras foram lidas"});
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
    tables.irpf.brackets = {{M("1000"), 0.15, M("10")}};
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
