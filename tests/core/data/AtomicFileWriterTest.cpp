#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "data/AtomicFileWriter.h"
#include "data/TableFile.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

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
    const std::string newBytes(10000, 'n');
    struct Case {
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
        test::TempFolder folder;
        const auto file = folder.Write("Folha.xml", oldBytes);
        FailingFileWriter writer;
        writer.failAfterBytes = c.failAfter;
        writer.failSync = c.failSync;
        writer.failRename = c.failRename;
        const std::optional<std::string> failure = writer.Write(file, newBytes);
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find(c.reason), std::string::npos) << *failure;
        EXPECT_EQ(test::ReadFileBytes(file), oldBytes);
        EXPECT_EQ(FilesIn(folder.Path()), 1u);
    }
}

TEST(AtomicFileWriter, WriterThatFailsAfterMoreBytesThanTheFileSucceeds)
{
    test::TempFolder folder;
    const auto file = folder.Write("Folha.xml", "velho");
    FailingFileWriter writer;
    writer.failAfterBytes = 3;
    EXPECT_FALSE(writer.Write(file, "abc").has_value());
    EXPECT_EQ(test::ReadFileBytes(file), "abc");
}

TEST(AtomicFileWriter, MissingFolderIsReported)
{
    test::TempFolder folder;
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
    writer.failAfterBytes = 100;
    const std::optional<TableError> failure = WriteTableFile(table, file, writer);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Text(), file.string() + ": falha ao gravar: disco cheio");
    EXPECT_EQ(test::ReadFileBytes(file), "velho");
}

}  // namespace
}  // namespace kelvora
