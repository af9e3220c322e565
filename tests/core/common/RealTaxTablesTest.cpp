#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SplitText.h"
#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;
using kelvora::test::R;
using kelvora::test::ScriptedMessages;

// The installed tables, 1999 to January 2026, against figures worked out by hand from them.

namespace {

const std::filesystem::path kConf = KELVORA_SOURCE_DIR "/install/conf";


TaxTables Load(const char* key)
{
    TaxTables tables;
    ScriptedMessages messages;
    const TaxTablesLoadResult result = LoadTaxTables(key, kConf, tables, messages);
    EXPECT_TRUE(result.keyAccepted) << key;
    EXPECT_TRUE(result.problems.empty()) << key;
    EXPECT_TRUE(messages.Entries().empty()) << key;
    return tables;
}

struct INSSCase { const char* month; const char* base; const char* contribution; double rate; const char* baseAfter; };
struct IRPFCase { const char* month; const char* base; int dependants; const char* tax; const char* baseAfter; };

// The table lines of a file: key and number of bracket fields.
struct TableLine { std::string key; std::size_t brackets; };

std::vector<TableLine> TableLines(const char* fileName)
{
    std::vector<TableLine> lines;
    const std::string bytes = test::ReadFileBytes(kConf / fileName);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        SplitText(line, fields, '|');
        lines.push_back({line.substr(0, 7), fields.size() - 1});
    }
    return lines;
}

}  // namespace

TEST(RealTaxTables, INSSFigures)
{
    const INSSCase cases[] = {
        // Flat: one rate on the whole base, capped at the ceiling.
        {"2011-01", "1000", "80", 0.08, "1000"},
        {"2011-01", "3689,66", "405,86", 0.11, "3689,66"},
        {"2011-01", "4000", "405,86", 0.11, "3689,66"},
        {"2015-01", "2000", "180", 0.09, "2000"},
        {"2020-01", "2000", "180", 0.09, "2000"},
        // Progressive since 2020-03; the rate is the effective one.
        {"2024-01", "1412", "105,90", 0.075, "1412"},
        {"2024-01", "1500", "113,82", 0.0759, "1500"},        // 105,90 + 7,92
        {"2024-01", "7786,02", "908,86", 0.1167, "7786,02"},  // 105,90 + 112,92 + 160,00 + 530,04
        {"2024-01", "10000", "908,86", 0.1167, "7786,02"},
        // Each bracket is rounded on its own: 99,00 + 112,62 + 154,28 + 511,08 (the unrounded sum
        // 876,9711 would give 876,97).
        {"2023-05", "7507,49", "876,98", 0.1168, "7507,49"},
        {"2025-03", "8157,41", "951,63", 0.1167, "8157,41"},  // 113,85 + 114,83 + 167,63 + 555,32
        {"2026-01", "1500", "112,50", 0.075, "1500"},
        // 1 621,00 × 7,5 % is exactly 121,575, a tie that goes to the even cent: 121,58 + 115,37 +
        // 174,17 + 576,98 (a binary rate 0,0749999… gave 121,57).
        {"2026-01", "9000", "988,10", 0.1166, "8475,55"},
        // The published maximum contribution of 2020: 78,38 (78,375) + 94,01 + 125,38 + 415,33.
        {"2020-03", "7000", "713,10", 0.1169, "6101,06"},
    };
    for (const INSSCase& c : cases) {
        const TaxTables tables = Load(c.month);
        Money base = M(c.base);
        Rate rate;
        EXPECT_EQ(CalcINSS(tables, base, rate), M(c.contribution)) << c.month << " " << c.base;
        EXPECT_EQ(rate, R(c.rate)) << c.month << " " << c.base;
        EXPECT_EQ(base, M(c.baseAfter)) << c.month << " " << c.base;
    }
}

TEST(RealTaxTables, IRPFFigures)
{
    const IRPFCase cases[] = {
        {"2011-01", "3000", 0, "169,38", "3000"},     // the 2010 table: 22,5 % less 505,62
        {"2011-04", "3000", 0, "156,42", "3000"},     // the 2011-04 table: 15 % less 293,58
        {"2011-04", "3000", 1, "132,80", "2842,53"},  // less 157,47 for a dependant
        {"2015-01", "4000", 0, "297,04", "4000"},     // the 2014 table: 22,5 % less 602,96
        {"2015-04", "4000", 0, "263,87", "4000"},     // 22,5 % less 636,13
        {"2024-01", "5000", 0, "490,04", "5000"},     // the 2023-05 table: 27,5 % less 884,96
        {"2024-01", "5000", 2, "387,95", "4620,82"},  // 22,5 % less 651,73
        {"2026-01", "5000", 0, "466,27", "5000"},     // 27,5 % less 908,73
        {"2026-01", "2428,80", 0, "0", "2428,80"},    // the top of the exempt bracket
    };
    for (const IRPFCase& c : cases) {
        const TaxTables tables = Load(c.month);
        Money base = M(c.base);
        EXPECT_EQ(IRPFValue(tables, base, c.dependants), M(c.tax)) << c.month << " " << c.base;
        EXPECT_EQ(base, M(c.baseAfter)) << c.month << " " << c.base;
    }
}

TEST(RealTaxTables, EveryLineOfBothFilesLoadsWithoutAMessage)
{
    const std::vector<TableLine> inss = TableLines(kINSSTableFile);
    const std::vector<TableLine> irpf = TableLines(kIRPFTableFile);
    ASSERT_EQ(inss.size(), 41u);
    ASSERT_EQ(irpf.size(), 17u);
    const std::string oldestINSS = inss.back().key;

    for (const TableLine& line : inss) {
        TaxTables tables;
        ScriptedMessages messages;
        const TaxTablesLoadResult result = LoadTaxTables(line.key, kConf, tables, messages);
        EXPECT_TRUE(result.problems.empty()) << line.key;
        EXPECT_TRUE(messages.Entries().empty()) << line.key;
        EXPECT_EQ(tables.inss.validFrom, line.key);
        EXPECT_EQ(tables.inss.brackets.size(), line.brackets) << line.key;
        EXPECT_NE(tables.inss.brackets.back().limit, kNoUpperLimit) << line.key;  // always a ceiling
        EXPECT_EQ(tables.inssProgressive, line.key >= "2020-03") << line.key;
    }
    for (const TableLine& line : irpf) {
        TaxTables tables;
        ScriptedMessages messages;
        const TaxTablesLoadResult result = LoadTaxTables(line.key, kConf, tables, messages);
        EXPECT_TRUE(result.problems.empty()) << line.key;
        const std::vector<std::string> expected =
            line.key < oldestINSS ? std::vector<std::string>{"FALHA 23747-INSS"} : std::vector<std::string>{};
        EXPECT_EQ(messages.Texts(), expected) << line.key;
        EXPECT_EQ(tables.irpf.validFrom, line.key);
        EXPECT_EQ(tables.irpf.brackets.size(), line.brackets) << line.key;
        EXPECT_EQ(tables.irpf.brackets.back().limit, kNoUpperLimit) << line.key;
        EXPECT_GT(tables.dependantDeduction, Money()) << line.key;
    }
}
