/*
 * Checks when the data module writes its table files and what a failed write leaves behind. A post
 * to the pay lines cursor writes Folha.xml at once, while the other cursors keep their changes
 * until SaveTable, SaveAllTables, SaveAndCloseAllTables, CloseAllTables or the module's
 * destruction writes them. A FailingFileWriter set through SetFileWriter makes those writes fail,
 * so the tests can check the Portuguese message, the returned status, the old file's bytes and the
 * rows the cursor still holds. Module order matters too: the auxiliary cursors come after their
 * owners and must not write over their files.
 */
#include <gtest/gtest.h>

#include "core/data/DataModuleFixture.h"
#include "data/TableFile.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;

namespace {

// Reads the file straight from disk, apart from the module. A failed read flags the test and still
// returns whatever table the result holds.
Table ReadBack(const std::filesystem::path& file)
{
    TableReadResult read = ReadTableFile(file);
    EXPECT_TRUE(read.ok()) << (read.error ? read.error->Text() : "");
    return std::move(read.table);
}

// Tests compare the whole message, so the expected text must match what the module reports, with
// the path formatted by file.string() and the reason placed between the two fixed parts.
std::string FailureText(const std::filesystem::path& file, const std::string& reason)
{
    return "Não foi possível gravar a tabela '" + file.string() + "': " + reason +
           ". O conteúdo anterior do arquivo foi mantido intacto.";
}

// Inside a void helper a failed ASSERT returns only from the helper, not from the calling test.
// Each line gets the same VALOR of 54500 cents.
void AddPayLine(Cursor& folha, int employee, const char* month, const char* code)
{
    ASSERT_TRUE(folha.Append());
    ASSERT_TRUE(folha.SetInteger("ID_DOM", employee));
    ASSERT_TRUE(folha.SetText("MES", month));
    ASSERT_TRUE(folha.SetText("LEGENDA", code));
    ASSERT_TRUE(folha.SetMoney("VALOR", Money::FromCents(54500)));
    ASSERT_TRUE(folha.Post());
}

}  // namespace

// Adds nothing of its own. OpenModule, data, seed and messages all come from DataModuleTest.
class DataModuleWriteTest : public kelvora::test::DataModuleTest {};

TEST_F(DataModuleWriteTest, PayLinesAreWrittenAfterEachPost)
{
    auto dm = OpenModule();
    const auto file = data / "Folha.xml";

    AddPayLine(dm->tblFOLHA, 1, "2011-03", "-SB-");
    // Each post rewrites the file, so it holds one more row after each line is added.
    EXPECT_EQ(ReadBack(file).rows.size(), 1u);
    AddPayLine(dm->tblFOLHA, 1, "2011-03", "PSAL");
    EXPECT_EQ(ReadBack(file).rows.size(), 2u);
    // False here shows that the write made after the post left nothing pending.
    EXPECT_FALSE(dm->tblFOLHA.UnsavedChanges());

    ASSERT_TRUE(dm->tblFOLHA.Edit());
    ASSERT_TRUE(dm->tblFOLHA.SetMoney("VALOR", Money::FromCents(60000)));
    ASSERT_TRUE(dm->tblFOLHA.Post());
    const Table written = ReadBack(file);
    const int valor = written.FieldIndex("VALOR");
    // The edit changed the row posted last, which is the second row in the file.
    EXPECT_EQ(written.rows[1][valor].AsMoney(), Money::FromCents(60000));
    EXPECT_TRUE(messages.Entries().empty());

    // Other tables are not written by a post.
    ASSERT_TRUE(dm->tblRESCISAO.Append());
    ASSERT_TRUE(dm->tblRESCISAO.Post());
    // The cursor posted, yet the file is still empty, because only pay lines are written after a
    // post.
    EXPECT_TRUE(ReadBack(data / "Rescisao.xml").rows.empty());
}

TEST_F(DataModuleWriteTest, UnsavedChangesAreWrittenWhenTheModuleCloses)
{
    auto dm = OpenModule();
    ASSERT_TRUE(dm->tblDOM.Append());
    ASSERT_TRUE(dm->tblDOM.SetText("NOME", "MARIA DA CONCEIÇÃO"));
    ASSERT_TRUE(dm->tblDOM.Post());
    ASSERT_TRUE(dm->tblCONTRATO.Append());
    ASSERT_TRUE(dm->tblCONTRATO.SetInteger("ID_DOM", 1));
    ASSERT_TRUE(dm->tblCONTRATO.Post());
    // tblDOM is stored in Empregado.xml, and its post wrote nothing yet.
    EXPECT_TRUE(ReadBack(data / "Empregado.xml").rows.empty());

    // Destroying the module writes every cursor that still has unsaved changes, here both tblDOM
    // and tblCONTRATO.
    dm.reset();  // the end of the program

    const Table empregado = ReadBack(data / "Empregado.xml");
    ASSERT_EQ(empregado.rows.size(), 1u);
    EXPECT_EQ(empregado.rows[0][empregado.FieldIndex("NOME")].AsText(), "MARIA DA CONCEIÇÃO");
    EXPECT_EQ(ReadBack(data / "Contrato.xml").rows.size(), 1u);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(DataModuleWriteTest, AFailedWriteIsReportedReturnedAndLeavesTheOldFileReadable)
{
    auto dm = OpenModule();
    ASSERT_TRUE(dm->tblEMP.Append());
    ASSERT_TRUE(dm->tblEMP.SetText("NOME", "HELENA"));
    ASSERT_TRUE(dm->tblEMP.Post());
    // Saved before the failing writer is set, so `before` captures a file that already holds
    // "HELENA".
    ASSERT_TRUE(dm->SaveTable(dm->tblEMP));
    const auto file = data / "Empregador.xml";
    const std::string before = ReadFileBytes(file);

    FailingFileWriter full;
    // The writer fails after 200 bytes, partway through the file, and reports the disk-full
    // reason.
    full.failAfterBytes = 200;
    dm->SetFileWriter(&full);
    ASSERT_TRUE(dm->tblEMP.Edit());
    ASSERT_TRUE(dm->tblEMP.SetText("NOME", "HELENA MARQUES"));
    ASSERT_TRUE(dm->tblEMP.Post());

    // The post above succeeded with the failing writer in place, because tblEMP is not written on
    // post. Only this call reaches the writer.
    const CursorResult result = dm->SaveTable(dm->tblEMP);

    EXPECT_EQ(result.status, CursorStatus::WriteFailed);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{FailureText(file, "falha ao gravar: disco cheio (código ENOSPC)")});
    // The failed write leaves the file exactly as it was, byte for byte, not half-written.
    EXPECT_EQ(ReadFileBytes(file), before);
    const Table old = ReadBack(file);
    ASSERT_EQ(old.rows.size(), 1u);
    EXPECT_EQ(old.rows[0][old.FieldIndex("NOME")].AsText(), "HELENA");
    EXPECT_TRUE(dm->tblEMP.UnsavedChanges());  // still to be written
    // Nothing but the table file is left in the folder (no temporary file).
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 11);  // ten tables and the lock file

    // Once the disk has room again, the next write goes through.
    dm->SetFileWriter(nullptr);
    messages.Clear();
    EXPECT_TRUE(dm->SaveTable(dm->tblEMP));
    // old.FieldIndex can be reused, because the file keeps the same fields.
    EXPECT_EQ(ReadBack(file).rows[0][old.FieldIndex("NOME")].AsText(), "HELENA MARQUES");
}

TEST_F(DataModuleWriteTest, FailuresOfEveryKindOfWriteAreReported)
{
    FailingFileWriter failing;  // outlives the module, which writes once more as it ends
    // The bytes get written, but replacing the table file fails, and the reason given is EACCES.
    failing.failRename = true;
    auto dm = OpenModule();
    dm->SetFileWriter(&failing);
    const auto folha = data / "Folha.xml";
    const std::string reason = "falha ao substituir o arquivo: permissão negada (código EACCES)";

    // After a post.
    AddPayLine(dm->tblFOLHA, 1, "2011-03", "-SB-");
    // AddPayLine asserts that Post returned true, so the failed write shows up only as this
    // message. The file keeps its old, empty table.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FailureText(folha, reason)});
    EXPECT_TRUE(ReadBack(folha).rows.empty());

    // SaveAllTables.
    messages.Clear();
    EXPECT_FALSE(dm->SaveAllTables());
    // Only the first message is checked, and Folha is the one reported there.
    EXPECT_EQ(messages.Texts().front(), FailureText(folha, reason));

    // SaveAndCloseAllTables keeps a cursor whose write failed open, with its rows.
    messages.Clear();
    EXPECT_FALSE(dm->SaveAndCloseAllTables());
    EXPECT_TRUE(dm->tblFOLHA.Active());
    // The row stays in memory, so a later save can still write it.
    EXPECT_EQ(dm->tblFOLHA.RecordCount(), 1);
    EXPECT_FALSE(messages.Entries().empty());

    // The end of the program: reported, and the rows are still held.
    messages.Clear();
    EXPECT_FALSE(dm->CloseAllTables());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FailureText(folha, reason)});
    EXPECT_TRUE(dm->tblFOLHA.Active());
    EXPECT_EQ(dm->tblFOLHA.RecordCount(), 1);
    // The other cursors still close, even though Folha's write failed.
    EXPECT_FALSE(dm->tblEMP.Active());
}

TEST_F(DataModuleWriteTest, ReadingCursorsNeverOverwriteWhatTheirOwnerSaved)
{
    auto dm = OpenModule();
    ASSERT_TRUE(dm->tblOCORRENCIAS.Append());
    ASSERT_TRUE(dm->tblOCORRENCIAS.SetInteger("ID_DOM", 1));
    ASSERT_TRUE(dm->tblOCORRENCIAS.SetDate("DATA", EncodeDate(2011, 3, 1)));
    ASSERT_TRUE(dm->tblOCORRENCIAS.SetInteger("TIPO", 70));
    ASSERT_TRUE(dm->tblOCORRENCIAS.Post());
    ASSERT_TRUE(dm->tblFERIAS.Append());
    ASSERT_TRUE(dm->tblFERIAS.SetInteger("ID_DOM", 1));
    ASSERT_TRUE(dm->tblFERIAS.Post());

    // tblOCR_AUX and tblFER_AUX still hold the empty tables read at the start, and come after
    // their owners in module order.
    EXPECT_TRUE(dm->SaveAllTables());
    // Each file has one row after both saves, so the auxiliary cursors did not write their empty
    // tables over their owners' files.
    EXPECT_EQ(ReadBack(data / "Ocorrencias.xml").rows.size(), 1u);
    EXPECT_EQ(ReadBack(data / "Ferias.xml").rows.size(), 1u);

    EXPECT_TRUE(dm->SaveAndCloseAllTables());
    EXPECT_EQ(ReadBack(data / "Ocorrencias.xml").rows.size(), 1u);
    EXPECT_EQ(ReadBack(data / "Ferias.xml").rows.size(), 1u);
    // Once every write succeeds, SaveAndCloseAllTables closes every cursor. Compare the failing
    // case, where Folha stayed open.
    for (Cursor* cursor : dm->Cursors()) EXPECT_FALSE(cursor->Active()) << cursor->Name();
}

TEST_F(DataModuleWriteTest, SaveTableOfAClosedCursorWritesNothing)
{
    auto dm = OpenModule();
    dm->tblOCR_AUX.Close();
    // An inactive cursor gets NotActive back, and no message is raised.
    EXPECT_EQ(dm->SaveTable(dm->tblOCR_AUX).status, CursorStatus::NotActive);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(DataModuleWriteTest, CopySeedTableNeverOverwritesAndCopiesOnlyWhatIsMissing)
{
    auto dm = OpenModule();
    const std::string folha = ReadFileBytes(data / "Folha.xml");
    AddPayLine(dm->tblFOLHA, 1, "2011-03", "-SB-");
    // An existing file is never replaced. The row just posted is still in Folha.xml afterwards.
    EXPECT_EQ(dm->CopySeedTable("Folha.xml"), SeedCopyOutcome::AlreadyPresent);
    EXPECT_EQ(ReadBack(data / "Folha.xml").rows.size(), 1u);

    // If the seed folder lacks the file, nothing is created in the data folder.
    EXPECT_EQ(dm->CopySeedTable("Inexistente.xml"), SeedCopyOutcome::SeedMissing);
    EXPECT_FALSE(std::filesystem::exists(data / "Inexistente.xml"));

    // Needs no open module.
    test::TempFolder other;
    // The free function takes the target folder, the seed folder and the file name.
    EXPECT_EQ(CopySeedTable(other.Path(), seed, "Rescisao.xml"), SeedCopyOutcome::Copied);
    EXPECT_EQ(ReadFileBytes(other.Path() / "Rescisao.xml"), ReadFileBytes(seed / "Rescisao.xml"));
}
