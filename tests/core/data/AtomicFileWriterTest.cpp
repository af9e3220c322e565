/*
 * Checks that a write either replaces the whole file or, on any failure, leaves the old bytes and
 * no temporary file behind, returning a Portuguese reason that is empty on success.
 * FailingFileWriter injects failures after a byte count, at the flush, or at the rename with a
 * chosen errno. A subclass overriding RenameFile captures the temporary name, which is then
 * checked against IsTemporaryFileName. The tests also check that the leftover cleanup removes only
 * exact matches, and that WriteTableFile turns a writer failure into a TableError naming the file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "data/AtomicFileWriter.h"
#include "data/TableFile.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

// Counts every entry in the folder, including directories, without recursing, so any stray
// temporary file left beside the target raises the count above one.
std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST(AtomicFileWriter, ReplacesTheFileWhole)
{
    test::TempFolder folder;
    // The old content is longer than the new one, so an in-place overwrite that did not truncate
    // would leave trailing old bytes and fail the next check.
    const auto file = folder.Write("Folha.xml", "conteúdo antigo, mais longo que o novo");
    EXPECT_FALSE(AtomicFileWriter().Write(file, "novo").has_value());
    EXPECT_EQ(test::ReadFileBytes(file), "novo");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary file left behind
}

TEST(AtomicFileWriter, CreatesAMissingFile)
{
    test::TempFolder folder;
    EXPECT_FALSE(AtomicFileWriter().Write(folder.Path() / "Novo.xml", "abc").has_value());
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "Novo.xml"), "abc");
}

TEST(AtomicFileWriter, KeepsThePermissionsOfTheOldFile)
{
    test::TempFolder folder;
    const auto file = folder.Write("Folha.xml", "x");
    // Sets a distinctive mode so the check below passes only if the replacement carries the old
    // file's permission bits; masking with 0777 drops the file-type bits from st_mode.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_FALSE(AtomicFileWriter().Write(file, "y").has_value());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A disk that fills up at any point of the write, or fails at the flush or at the rename: the
// failure is reported, the old file is whole and no temporary file is left.
TEST(AtomicFileWriter, AFailedWriteLeavesTheOldFileWholeAndIsReported)
{
    const std::string oldBytes = "<DATAPACKET>conteúdo que não pode se perder</DATAPACKET>";
    // At 10000 bytes, the failAfter values 0, 1, 4096 and 9999 all stop inside the write; 9999
    // stops one byte short of the end.
    const std::string newBytes(10000, 'n');
    struct Case {
        // An empty value means the byte count never fails; those cases fail at the flush or at the
        // rename instead.
        std::optional<std::size_t> failAfter;
        bool failSync;
        bool failRename;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {0, false, false, "disco cheio"},      {1, false, false, "disco cheio"},
        {4096, false, false, "disco cheio"},   {9999, false, false, "disco cheio"},
        {{}, true, false, "erro de entrada e saída"}, {{}, false, true, "permissão negada"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps a temporary file left by one case from being counted in
        // another.
        test::TempFolder folder;
        const auto file = folder.Write("Folha.xml", oldBytes);
        FailingFileWriter writer;
        writer.failAfterBytes = c.failAfter;
        writer.failSync = c.failSync;
        writer.failRename = c.failRename;
        const std::optional<std::string> failure = writer.Write(file, newBytes);
        ASSERT_TRUE(failure.has_value());
        // Only the reason is matched as a substring here; the exact full wording is checked in the
        // next test.
        EXPECT_NE(failure->find(c.reason), std::string::npos) << *failure;
        EXPECT_EQ(test::ReadFileBytes(file), oldBytes);
        EXPECT_EQ(FilesIn(folder.Path()), 1u);
    }
}

// Every failure reads in Portuguese with its code, even one the program has no text for.
TEST(AtomicFileWriter, AFailedRenameIsReportedInPortugueseWhateverTheCode)
{
    // EXDEV and EBUSY have their own wording plus the code name, while ENOLINK has none and falls
    // back to the generic form with the numeric value.
    const struct {
        int error;
        std::string reason;
    } cases[] = {
        {EXDEV, "falha ao substituir o arquivo: não é possível mover o arquivo para outro disco (código EXDEV)"},
        {EBUSY, "falha ao substituir o arquivo: o arquivo ou o disco está em uso (código EBUSY)"},
        {ENOLINK, "falha ao substituir o arquivo: erro do sistema número " + std::to_string(ENOLINK)},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        const auto file = folder.Write("Folha.xml", "velho");
        FailingFileWriter writer;
        writer.failRename = true;
        writer.renameError = c.error;
        // Whole-string equality, so the prefix, the reason and the code must all match exactly.
        EXPECT_EQ(writer.Write(file, "novo"), std::optional<std::string>(c.reason));
        EXPECT_EQ(test::ReadFileBytes(file), "velho");
    }
}

// Files other writers left behind: removed only when their names are exactly those a write of
// one of the tables gives its temporary file.
TEST(AtomicFileWriter, LeftoverTemporaryFilesOfTheNamedTablesAreRemovedAndNothingElse)
{
    test::TempFolder folder;
    // The removable names are a leading dot, the exact table name, ".tmp-" and exactly six letters
    // or digits. The kept names break one rule each: five or seven characters, no leading dot, "_"
    // or "." in the suffix, another letter case, a table not in the list, another suffix or an
    // extra extension.
    const std::vector<std::string> ours = {".Folha.xml.tmp-Ab3dE9", ".Folha.xml.tmp-000000",
                                           ".Ocorrencias.xml.tmp-zZzZzZ"};
    const std::vector<std::string> theirs = {
        "Folha.xml", ".Folha.xml.tmp-Ab3dE", ".Folha.xml.tmp-Ab3dE9x", "Folha.xml.tmp-Ab3dE9",
        ".Folha.xml.tmp-Ab_dE9", ".Folha.xml.tmp-Ab.dE9", ".folha.xml.tmp-Ab3dE9",
        ".Outro.xml.tmp-Ab3dE9", ".Folha.xml.danificado-20110705-143000", "notas.txt",
        ".Folha.xml.tmp-Ab3dE9.bak"};
    for (const std::string& name : ours) folder.Write(name, std::string(4096, 'x'));
    for (const std::string& name : theirs) folder.Write(name, "guardar");
    // A directory and a symlink with otherwise matching names must survive, so only regular files
    // are removed.
    std::filesystem::create_directory(folder.Path() / ".Ferias.xml.tmp-abcdef");
    std::filesystem::create_symlink(folder.Path() / "notas.txt", folder.Path() / ".Ferias.xml.tmp-ghijkl");

    // The return value counts removed files: the three names above.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder.Path(), {"Folha.xml", "Ocorrencias.xml", "Ferias.xml"}),
              3);

    for (const std::string& name : ours) EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
    for (const std::string& name : theirs) EXPECT_EQ(test::ReadFileBytes(folder.Path() / name), "guardar") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / ".Ferias.xml.tmp-abcdef"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / ".Ferias.xml.tmp-ghijkl"));
    // A missing folder yields 0 rather than an error.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder.Path() / "nao-existe", {"Folha.xml"}), 0);
}

TEST(AtomicFileWriter, TemporaryFilesAreNamedAsTheCleanupRecognizesThem)
{
    // A writer whose rename fails keeps its temporary file until it removes it: catch its name.
    class KeepsName : public AtomicFileWriter {
    public:
        mutable std::string name;
    protected:
        // Returning EIO fails the write, after which the writer removes its temporary file, so the
        // name can only be caught here, during the rename call.
        int RenameFile(const std::filesystem::path& from, const std::filesystem::path&) const override
        {
            name = from.filename().string();
            return EIO;
        }
    };
    test::TempFolder folder;
    KeepsName writer;
    ASSERT_TRUE(writer.Write(folder.Path() / "Folha.xml", "x").has_value());
    // Ties the writer's naming to the cleanup's recognizer; changing either alone would make the
    // cleanup miss real leftovers or match another table's.
    EXPECT_TRUE(IsTemporaryFileName(writer.name, "Folha.xml")) << writer.name;
    EXPECT_FALSE(IsTemporaryFileName(writer.name, "Ferias.xml"));
}

TEST(AtomicFileWriter, WriterThatFailsAfterMoreBytesThanTheFileSucceeds)
{
    test::TempFolder folder;
    const auto file = folder.Write("Folha.xml", "velho");
    FailingFileWriter writer;
    // The threshold counts bytes beyond it, so a limit of 3 with the three bytes of "abc" never
    // trips and the write completes.
    writer.failAfterBytes = 3;
    EXPECT_FALSE(writer.Write(file, "abc").has_value());
    EXPECT_EQ(test::ReadFileBytes(file), "abc");
}

TEST(AtomicFileWriter, MissingFolderIsReported)
{
    test::TempFolder folder;
    // The writer does not create missing folders; the reason names the absent folder.
    const std::optional<std::string> failure =
        AtomicFileWriter().Write(folder.Path() / "nao-existe" / "Folha.xml", "x");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("a pasta não existe"), std::string::npos);
}

TEST(AtomicFileWriter, TableWriteThroughAFailingWriterIsAnErrorWithTheFileName)
{
    test::TempFolder folder;
    const auto file = folder.Write("Folha.xml", "velho");
    Table table = Table::WithFields({FieldDef::Text("NOME", 10)});
    table.rows.push_back({Value::Text("Maria")});
    FailingFileWriter writer;
    // The serialized table is larger than 100 bytes, so the write fails partway through.
    writer.failAfterBytes = 100;
    const std::optional<TableError> failure = WriteTableFile(table, file, writer);
    ASSERT_TRUE(failure.has_value());
    // The TableError text is the path, ": ", then the writer's reason, including the ENOSPC code.
    EXPECT_EQ(failure->Text(), file.string() + ": falha ao gravar: disco cheio (código ENOSPC)");
    EXPECT_EQ(test::ReadFileBytes(file), "velho");
}

}  // namespace
}  // namespace kelvora
