#include <gtest/gtest.h>

#include <algorithm>

#include "common/Encoding.h"
#include "maintenance/TableTextCheck.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

const std::string kInss =
    "# Kelvora - Tabela INSS - teste\n"
    "2026-01;P|1621,00;7,5|2902,84;9|4354,27;12|8475,55;14|\n"
    "2025-01;P|1518,00;7,5|2793,88;9|4190,83;12|8157,41;14|\n";
const std::string kIrpf =
    "# Kelvora - Tabela IRPF - teste\n"
    "2026-01;189,59|2428,80;0;0|2826,65;7,5;182,16|3751,05;15;394,16|4664,68;22,5;675,49|-1;27,5;908,73|\n";

std::string Installed(const char* name)
{
    return Cp1252ToUtf8(test::ReadFileBytes(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / name));
}

}  // namespace

TEST(TableTextCheckTest, TheInstalledFilesLoadCleanly)
{
    for (const UpdatableFileInfo& info : kUpdatableFiles) {
        const TableTextCheck check = CheckTableText(info.kind, Installed(info.localName), "", "2026-03");
        EXPECT_TRUE(check.Loads()) << info.localName << ": "
                                   << (check.problems.empty() ? "" : check.problems.front().Text());
    }
}

TEST(TableTextCheckTest, AnyFaultyLineRefusesTheWholeFile)
{
    struct Case {
        const char* name;
        UpdatableFile kind;
        std::string text;
        int line;  // the line the first problem names
    };
    const std::string eleven = "2026-01;P|1;1|2;1|3;1|4;1|5;1|6;1|7;1|8;1|9;1|10;1|11;1|\n";
    const Case cases[] = {
        {"old line unreadable", UpdatableFile::INSS, kInss + "2024-01;P|1412,00;sete|\n", 4},
        {"eleven brackets", UpdatableFile::INSS, "# Kelvora\n" + eleven, 2},
        {"limits falling", UpdatableFile::INSS, "# Kelvora\n2026-01;P|2000,00;7,5|1000,00;9|\n", 2},
        {"bad key", UpdatableFile::INSS, "# Kelvora\n2026-01;P|1621,00;7,5|\n26-01;P|1,00;7,5|\n", 3},
        {"irpf bracket short", UpdatableFile::IRPF, kIrpf + "2025-05;189,59|2428,80;0|\n", 3},
        {"negative limit", UpdatableFile::INSS, "# Kelvora\n2026-01;P|-5,00;7,5|\n", 2},
        {"rules name unknown", UpdatableFile::Legislation, "# Kelvora\n2026-01 | NAO_EXISTE=1\n", 2},
    };
    for (const Case& c : cases) {
        const TableTextCheck check = CheckTableText(c.kind, c.text, "", "2026-03");
        ASSERT_FALSE(check.Loads()) << c.name;
        EXPECT_EQ(check.problems.front().line, c.line) << c.name << ": " << check.problems.front().Text();
    }
}

TEST(TableTextCheckTest, NeedsTheHeaderAndALineForTheCurrentMonth)
{
    EXPECT_FALSE(CheckTableText(UpdatableFile::INSS, "<html>erro</html>", "", "2026-03").Loads());
    EXPECT_FALSE(CheckTableText(UpdatableFile::INSS, kInss, "", "2024-12").Loads());
    EXPECT_TRUE(CheckTableText(UpdatableFile::INSS, kInss, "", "2025-01").Loads());
}

TEST(TableTextCheckTest, ListsTheFiguresThatChangeByPeriod)
{
    const std::string newText =
        "# Kelvora - Tabela INSS - nova\n"
        "2026-04;P|1700,00;7,5|3000,00;9|4500,00;12|8800,00;14|\n"   // new, future
        "2026-01;P|1621,00;7,5|2902,84;9|4354,27;12|8475,55;14|\n"   // unchanged
        "2025-01;P|1518,00;7,5|2793,88;9|4190,83;12|8157,42;14|\n";  // changed, past
    const TableTextCheck check = CheckTableText(UpdatableFile::INSS, newText, kInss, "2026-03");
    ASSERT_TRUE(check.Loads());
    ASSERT_EQ(check.changes.size(), 2u);
    EXPECT_EQ(check.changes[0].Text(),
              "01/2025 a 12/2025: antes progressiva; até 1.518,00 7,5 %; até 2.793,88 9 %; até 4.190,83 12 %; "
              "até 8.157,41 14 %\n    agora progressiva; até 1.518,00 7,5 %; até 2.793,88 9 %; "
              "até 4.190,83 12 %; até 8.157,42 14 %");
    EXPECT_TRUE(check.changes[0].past);
    EXPECT_TRUE(check.changes[1].Text().starts_with("a partir de 04/2026: antes progressiva; até 1.621,00"))
        << check.changes[1].Text();
    EXPECT_FALSE(check.changes[1].past);
    EXPECT_EQ(check.PastChanges().size(), 1u);
    // Nothing installed: no month was computed from it, nothing to compare.
    EXPECT_TRUE(CheckTableText(UpdatableFile::INSS, newText, "", "2026-03").changes.empty());
    // Only a future month changes: nothing to confirm.
    const std::string onlyFuture = "# Kelvora\n2026-04;P|1700,00;7,5|\n" + kInss.substr(kInss.find('\n') + 1);
    EXPECT_TRUE(CheckTableText(UpdatableFile::INSS, onlyFuture, kInss, "2026-03").PastChanges().empty());
}

// The lines of the installed files in another order (and another header): no month computes
// differently, so there is nothing to install and nothing to ask.
TEST(TableTextCheckTest, TheSameLinesInAnotherOrderChangeNothing)
{
    for (const UpdatableFileInfo& info : kUpdatableFiles) {
        const std::string installed = Installed(info.localName);
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < installed.size();) {
            const std::size_t end = std::min(installed.find('\n', start), installed.size());
            lines.push_back(installed.substr(start, end - start));
            start = end + 1;
        }
        std::string reversed = "# Kelvora - outra ordem\n";
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) reversed += *line + "\n";
        const TableTextCheck check = CheckTableText(info.kind, reversed, installed, "2026-03");
        EXPECT_TRUE(check.Loads()) << info.localName << (check.problems.empty() ? "" : check.problems[0].Text());
        EXPECT_TRUE(check.changes.empty()) << info.localName << ": " << check.changes.front().Text();
    }
}

TEST(TableTextCheckTest, AFileThatLeavesAnInstalledMonthWithoutFiguresIsRefused)
{
    struct Case {
        const char* name;
        UpdatableFile kind;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"rules file of one comment", UpdatableFile::Legislation, "# Kelvora - nada\n",
         "Legislacao.dat: o arquivo recebido não dá valores a meses que o arquivo instalado cobre: "
         "01/1999 até 03/2000; "},
        {"old INSS lines gone", UpdatableFile::INSS, "# Kelvora\n2026-01;P|1621,00;7,5|2902,84;9|4354,27;12|8475,55;14|\n",
         "Tabela_INSS.dat: o arquivo recebido não dá valores a meses que o arquivo instalado cobre: "
         "06/1999 a 03/2000; "},
        {"two lines of one key", UpdatableFile::INSS, kInss + "2025-01;P|1518,00;7,5|\n",
         "Tabela_INSS.dat, linha 4: a chave \"2025-01\" já aparece na linha 3; um mês não pode ter duas tabelas"},
        {"one name twice on one day", UpdatableFile::Legislation,
         Installed("Legislacao.dat") + "2015-10 | GUIA_DIA=9\n", nullptr},
    };
    for (const Case& c : cases) {
        const TableTextCheck check =
            CheckTableText(c.kind, c.text, Installed(InfoOf(c.kind).localName), "2026-03");
        ASSERT_FALSE(check.Loads()) << c.name;
        if (c.problem) {
            EXPECT_TRUE(check.problems.front().Text().starts_with(c.problem))
                << c.name << ": " << check.problems.front().Text();
        }
    }
}

// The rules file before the names of the later rules (the abono's income tax, the employer's
// capped base, the month of a vacation's charges, the fine on the old deposits, the guide's
// option date) computes every month as the file with them: nothing to install, nothing to ask,
// whichever of the two is installed. A received file that moves one of them is compared by it.
TEST(TableTextCheckTest, TheLaterRulesCompareWithAnOlderFileByWhatTheyCompute)
{
    const std::string installed = Installed("Legislacao.dat");
    std::string older;
    for (std::size_t start = 0; start < installed.size();) {
        const std::size_t end = std::min(installed.find('\n', start), installed.size());
        const std::string line = installed.substr(start, end - start);
        bool later = false;
        for (const char* name : {"FERIAS_ABONO_IRRF", "INSS_EMPREGADOR_TETO", "FERIAS_ENCARGOS_NO_PAGAMENTO",
                                 "FGTS_MULTA_SO_ANTES_DE", "GRFC_OPCAO_MINIMA"})
            later = later || (line.find(name) != std::string::npos && !line.starts_with("#"));
        if (!later) older += line + "\n";
        start = end + 1;
    }
    ASSERT_NE(older.size(), installed.size());
    for (const auto& [received, current] : {std::pair{installed, older}, std::pair{older, installed}}) {
        const TableTextCheck check = CheckTableText(UpdatableFile::Legislation, received, current, "2026-03");
        EXPECT_TRUE(check.Loads()) << (check.problems.empty() ? "" : check.problems[0].Text());
        EXPECT_TRUE(check.changes.empty()) << check.changes.front().Text();
    }
    const std::string moved = older + "2009-01 | FERIAS_ABONO_IRRF=S\n2009-06 | FERIAS_ABONO_IRRF=N\n";
    const TableTextCheck check = CheckTableText(UpdatableFile::Legislation, moved, older, "2026-03");
    ASSERT_TRUE(check.Loads()) << check.problems[0].Text();
    ASSERT_EQ(check.changes.size(), 1u);
    EXPECT_EQ(check.changes[0].Text(), "05/2009 até 05/2009: FERIAS_ABONO_IRRF N → S");
    EXPECT_TRUE(check.changes[0].past);
}
