#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/AtomicFileWriter.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

using test::ReadFileBytes;

// Only the files the test expects: no temporary file is ever left behind.
std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileWriterTest, CreatesAndReplacesWholeFiles)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "a.ini";
    ASSERT_TRUE(WriteFileAtomically(path, "first, and longer than the second"));
    EXPECT_EQ(ReadFileBytes(path), "first, and longer than the second");
    ASSERT_TRUE(WriteFileAtomically(path, std::string("sec\0nd", 6)));
    EXPECT_EQ(ReadFileBytes(path), std::string("sec\0nd", 6));
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"a.ini"});
}

TEST(AtomicFileWriterTest, KeepsThePermissionsOfTheReplacedFile)
{
    test::TempFolder folder;
    const auto path = folder.Write("a.ini", "old");
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFileWriterTest, AFailureIsReportedAndLeavesNothingBehind)
{
    test::TempFolder folder;
    const auto missing = folder.Path() / "no-such-folder" / "a.ini";
    const FileWriteResult noFolder = WriteFileAtomically(missing, "x");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.error.find("a.ini"), std::string::npos) << noFolder.error;

    // A folder in place of the file cannot be replaced by a file.
    const auto blocked = folder.Path() / "b.ini";
    std::filesystem::create_directories(blocked / "content");
    const FileWriteResult overFolder = WriteFileAtomically(blocked, "x");
    EXPECT_FALSE(overFolder);
    EXPECT_NE(overFolder.error, "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "content"));
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"b.ini"});
}

}  // namespace
}  // namespace kelvora
