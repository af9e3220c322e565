/*
 * Tests the schema upgrade that runs when the data module opens. An older Ferias.xml or
 * DecimoTerceiro.xml gets its missing field declarations spliced in as text right after an anchor
 * declaration, and the module then reads those fields as null in old rows. Each test writes a
 * fixture into the fixture's data folder, opens the module, and compares the file's bytes with the
 * splice InsertedAfter builds. Other cases cover a missing file, a file that is not a table, a
 * file that only partly lacks the fields, a write that fails through FailingFileWriter, and the
 * later tables (Filhos.xml, Ponto.xml) being created empty. Answers to the rebuild question are
 * queued in `messages` before the module opens, and the recorded entries are checked afterwards.
 */
#include <gtest/gtest.h>

#include "data/SchemaUpgrade.h"
#include "data/TableFile.h"
#include "support/TempFolder.h"
#include "core/data/DataModuleFixture.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;

namespace {

// Exact declaration texts, used both as anchors and as the expected insertions; the byte
// comparisons depend on their attribute order and quoting.
const std::string kSemInss = R"(<FIELD attrname="SEM_INSS" fieldtype="string" WIDTH="1"/>)";
const std::string kSemInss1 = R"(<FIELD attrname="SEM_INSS1" fieldtype="string" WIDTH="1"/>)";
const std::string kSemInss2 = R"(<FIELD attrname="SEM_INSS2" fieldtype="string" WIDTH="1"/>)";
const std::string kInssPat = R"(<FIELD attrname="INSS_PAT" fieldtype="r8" SUBTYPE="Money"/>)";
const std::string kDiasFalta = R"(<FIELD attrname="DIAS_FALTA" fieldtype="i4"/>)";
const std::string kInss = R"(<FIELD attrname="INSS" fieldtype="r8" SUBTYPE="Money"/>)";

// `text` with `insertion` right after the first occurrence of `declaration`.
std::string InsertedAfter(std::string text, const std::string& declaration,
                          const std::string& insertion)
{
    // Only the first occurrence counts, which is where the upgrade is expected to anchor as well.
    const std::size_t at = text.find(declaration);
    EXPECT_NE(at, std::string::npos) << declaration;
    // `text` was taken by value, so the caller's string stays as it was and the spliced copy is
    // returned.
    return text.insert(at + declaration.size(), insertion);
}

}  // namespace

TEST(SchemaUpgradeText, InsertsRightAfterTheFirstDeclarationHoldingTheAnchor)
{
    struct Case { const char* text; const char* anchor; const char* result; };
    // In the second case the quoted anchor skips INSS_PAT, so "+" lands after the INSS
    // declaration. In the third, a declaration ending in ">" takes the insertion right after that
    // ">". In the fourth, only the first of two matching declarations gets it.
    const Case cases[] = {
        {R"(<A n="X"/><A n="Y"/>)", "X", R"(<A n="X"/>+<A n="Y"/>)"},
        {R"(<A n="INSS_PAT"/><A n="INSS"/>)", "\"INSS\"", R"(<A n="INSS_PAT"/><A n="INSS"/>+)"},
        {R"(<A n="X" w="1">rest)", "X", R"(<A n="X" w="1">+rest)"},
        {R"(<A n="X"/><A n="X"/>)", "X", R"(<A n="X"/>+<A n="X"/>)"},
    };
    for (const Case& c : cases) {
        const auto result = InsertAfterDeclaration(c.text, c.anchor, "+");
        ASSERT_TRUE(result.has_value()) << c.text;
        EXPECT_EQ(*result, c.result);
    }
    // No declaration holds the anchor, so the result is empty rather than an unchanged copy.
    EXPECT_FALSE(InsertAfterDeclaration(R"(<A n="Y"/>)", "X", "+").has_value());
    // The anchor is found, but its declaration never closes, which also gives no result.
    EXPECT_FALSE(InsertAfterDeclaration(R"(<A n="X")", "X", "+").has_value());
}

// Adds nothing: data, seed, messages, Fixture, WriteData, OpenModule and MakeModule all come from
// DataModuleTest.
class SchemaUpgradeTest : public kelvora::test::DataModuleTest {};

TEST_F(SchemaUpgradeTest, FeriasWithoutSemInssGetsItRightAfterDiasFaltaAndOpensWithItNull)
{
    const std::string old = Fixture("Ferias_sem_SEM_INSS.xml");
    const auto file = WriteData("Ferias.xml", old);

    auto dm = OpenModule();

    // SEM_INSS must sit directly after DIAS_FALTA, and every other byte of the old file must be
    // kept.
    EXPECT_EQ(ReadFileBytes(file), InsertedAfter(old, kDiasFalta, kSemInss));
    ASSERT_TRUE(dm->tblFERIAS.Active());
    ASSERT_EQ(dm->tblFERIAS.RecordCount(), 2);
    for (dm->tblFERIAS.First(); !dm->tblFERIAS.Eof(); dm->tblFERIAS.Next()) {
        EXPECT_TRUE(dm->tblFERIAS.IsNull("SEM_INSS"));
        // COM_FALTAS follows the inserted declaration, and it must still read each row's stored
        // value (row ID 1 "N", the other "S").
        EXPECT_EQ(dm->tblFERIAS.AsText("COM_FALTAS"), dm->tblFERIAS.AsInteger("ID") == 1 ? "N" : "S");
    }
    // The reading cursor on the same file sees the upgraded file as well.
    EXPECT_EQ(dm->tblFER_AUX.RecordCount(), 2);

    // The next start finds a current file and leaves it alone.
    const std::string upgraded = ReadFileBytes(file);
    // The first module is destroyed before the second one opens, so the second start sees only
    // what is on disk.
    dm.reset();
    dm = OpenModule();
    EXPECT_EQ(ReadFileBytes(file), upgraded);
}

TEST_F(SchemaUpgradeTest, DecimoTerceiroLackingAllThreeGetsThemInOrderRightAfterInss)
{
    const std::string old = Fixture("DecimoTerceiro_sem_tres_campos.xml");
    const auto file = WriteData("DecimoTerceiro.xml", old);

    auto dm = OpenModule();

    // All three declarations go in as one block, in the order SEM_INSS1, SEM_INSS2, INSS_PAT,
    // directly after INSS.
    EXPECT_EQ(ReadFileBytes(file), InsertedAfter(old, kInss, kSemInss1 + kSemInss2 + kInssPat));
    ASSERT_EQ(dm->tblDECTERC.RecordCount(), 1);
    for (const char* field : {"SEM_INSS1", "SEM_INSS2", "INSS_PAT"}) {
        EXPECT_TRUE(dm->tblDECTERC.IsNull(field)) << field;
    }
    // A value stored before the splice still reads exactly: 4080 cents.
    EXPECT_EQ(dm->tblDECTERC.AsMoney("INSS"), Money::FromCents(4080));
}

// A file lacking only one of the three fields is not the shape the upgrade handles, so it must
// reach the corruption check unchanged.
TEST_F(SchemaUpgradeTest, DecimoTerceiroLackingOnlySemInss1IsNotRewritten)
{
    const std::string old = Fixture("DecimoTerceiro_sem_SEM_INSS1.xml");
    const auto file = WriteData("DecimoTerceiro.xml", old);
    // Answering No makes OpenAll fail below without rebuilding, so the file can be compared with
    // `old`.
    messages.QueueAnswer(kAnswerNo);  // the rebuild question that follows

    auto dm = MakeModule();
    EXPECT_FALSE(dm->OpenAll());

    EXPECT_EQ(ReadFileBytes(file), old);
    // Exactly one entry, the rebuild question, so no upgrade message was shown first.
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "ask");
    EXPECT_NE(messages.Entries()[0].text.find("DecimoTerceiro.xml"), std::string::npos);
}

TEST_F(SchemaUpgradeTest, AMissingFileSkipsTheUpgradeSoTheRebuildIsOffered)
{
    for (const char* name : {"Ferias.xml", "DecimoTerceiro.xml"}) {
        SCOPED_TRACE(name);
        // `messages` is shared across iterations and must start empty for the size check below.
        messages.Clear();
        std::filesystem::remove(data / name);
        messages.QueueAnswer(kAnswerYes);

        auto dm = MakeModule();
        ASSERT_TRUE(dm->OpenAll());

        ASSERT_EQ(messages.Entries().size(), 1u) << ::testing::PrintToString(messages.Texts());
        EXPECT_EQ(messages.Entries()[0].text,
                  "A tabela '" + (data / name).string() + "' parece estar corrompida. "
                  "O sistema pode tentar reconstruir uma versão VAZIA dessa tabela. "
                  "Você deseja fazer isso?");
        // The Yes answer made the rebuild copy the seed file byte for byte.
        EXPECT_EQ(ReadFileBytes(data / name), ReadFileBytes(seed / name));
    }
}

TEST_F(SchemaUpgradeTest, AFileThatIsNotATableIsLeftUntouchedForTheRebuild)
{
    // Holds the anchor, so a blind text edit would change it; it must reach the rebuild as is.
    const std::string damaged = "<DATAPACKET><FIELD attrname=\"DIAS_FALTA\" ... cortado";
    WriteData("Ferias.xml", damaged);
    messages.QueueAnswer(kAnswerNo);

    auto dm = MakeModule();
    EXPECT_FALSE(dm->OpenAll());
    EXPECT_EQ(ReadFileBytes(data / "Ferias.xml"), damaged);
}

// failAfterBytes = 100 makes the writer fail partway through the upgraded file. The first message
// must report it and say the old content was kept. The old file still lacks SEM_INSS, so opening
// fails and the rebuild offer is refused.
TEST_F(SchemaUpgradeTest, AFailedRewriteIsReportedAndLeavesTheOldFileWhole)
{
    const std::string old = Fixture("Ferias_sem_SEM_INSS.xml");
    const auto file = WriteData("Ferias.xml", old);
    FailingFileWriter full;
    full.failAfterBytes = 100;
    messages.QueueAnswer(kAnswerNo);  // the old file cannot open: refuse the rebuild

    auto dm = MakeModule();
    dm->SetFileWriter(&full);
    EXPECT_FALSE(dm->OpenAll());

    // The partial write must not have replaced the original file.
    EXPECT_EQ(ReadFileBytes(file), old);
    ASSERT_GE(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "show");
    EXPECT_EQ(messages.Entries()[0].text,
              "Não foi possível gravar a tabela '" + file.string() +
                  "': falha ao gravar: disco cheio (código ENOSPC). O conteúdo anterior do arquivo foi mantido "
                  "intacto.");
}

TEST_F(SchemaUpgradeTest, ADataFolderWithoutTheTablesOfLaterVersionsGetsThemEmptyWithoutAQuestion)
{
    const std::pair<const char*, const char*> laterTables[] = {{"Filhos.xml", "tblFILHOS"},
                                                               {"Ponto.xml", "tblPONTO"}};
    for (const auto& [file, cursor] : laterTables) {
        std::filesystem::remove(data / file);
        // Removing the seed copies as well means neither folder can supply these tables: they must
        // be built from the definitions.
        std::filesystem::remove(seed / file);  // an installation of the earlier version, too
    }
    const std::string folha = ReadFileBytes(data / "Folha.xml");

    auto dm = OpenModule();

    for (const auto& [file, cursor] : laterTables) {
        SCOPED_TRACE(file);
        const TableReadResult created = ReadTableFile(data / file);
        ASSERT_TRUE(created.ok());
        // The created file declares exactly the cursor's defined fields and has no rows.
        EXPECT_EQ(created.table.fields, FindTableDefinition(cursor)->fields);
        EXPECT_TRUE(created.table.rows.empty());
    }
    EXPECT_TRUE(dm->tblFILHOS.Active());
    EXPECT_TRUE(dm->tblPONTO.Active());
    // Creating a missing later table is silent, unlike the rebuild offer for a missing older
    // table.
    EXPECT_TRUE(messages.Entries().empty());
    // Folha.xml is compared before and after to show the upgrade leaves other tables alone.
    EXPECT_EQ(ReadFileBytes(data / "Folha.xml"), folha);
}

TEST_F(SchemaUpgradeTest, ADamagedChildrenTableIsNeverOverwrittenByTheUpgrade)
{
    // A truncated but present Filhos.xml counts as damaged rather than missing, so it is not
    // replaced with an empty table.
    const auto file = WriteData("Filhos.xml", "<DATAPACKET Version=\"2.0\"><METADATA>");
    messages.QueueAnswer(kAnswerNo);

    auto dm = MakeModule();
    EXPECT_FALSE(dm->OpenAll());

    EXPECT_EQ(ReadFileBytes(file), "<DATAPACKET Version=\"2.0\"><METADATA>");
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "ask");
    EXPECT_NE(messages.Entries()[0].text.find("Filhos.xml' parece estar corrompida"), std::string::npos);
}

TEST_F(SchemaUpgradeTest, AChildrenTableThatCannotBeWrittenIsReportedAndTheStartGoesOn)
{
    std::filesystem::remove(data / "Filhos.xml");
    FailingFileWriter full;
    // A 10-byte limit makes creating the missing Filhos.xml fail almost at once.
    full.failAfterBytes = 10;

    auto dm = MakeModule();
    dm->SetFileWriter(&full);
    // The start still succeeds, and tblFILHOS is active (checked below) even though its file could
    // not be written.
    EXPECT_TRUE(dm->OpenAll());

    EXPECT_FALSE(std::filesystem::exists(data / "Filhos.xml"));
    ASSERT_GE(messages.Entries().size(), 1u);
    for (const auto& entry : messages.Entries()) {
        EXPECT_EQ(entry.kind, "show");  // never the rebuild question: the file was not damaged
        EXPECT_NE(entry.text.find("Filhos.xml"), std::string::npos) << entry.text;
    }
    EXPECT_TRUE(dm->tblFILHOS.Active());
    // Detaches the local writer from the module.
    dm->SetFileWriter(nullptr);
}
