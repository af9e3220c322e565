#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "data/AtomicFileWriter.h"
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

TEST(AtomicReplacement, CreatesAndReplacesWholeFiles)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "a.ini";
    ASSERT_FALSE(AtomicFileWriter().Write(path, "first, and longer than the second"));
    EXPECT_EQ(ReadFileBytes(path), "first, and longer than the second");
    ASSERT_FALSE(AtomicFileWriter().Write(path, std::string("sec\0nd", 6)));
    EXPECT_EQ(ReadFileBytes(path), std::string("sec\0nd", 6));
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"a.ini"});
}

TEST(AtomicReplacement, KeepsThePermissionsOfTheReplacedFile)
{
    test::TempFolder folder;
    const auto path = folder.Write("a.ini", "old");
    ::chmod(path.c_str(), 0600);
    ASSERT_FALSE(AtomicFileWriter().Write(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicReplacement, AFailureIsReportedAndLeavesNothingBehind)
{
    test::TempFolder folder;
    const auto missing = folder.Path() / "no-such-folder" / "a.ini";
    const auto noFolder = AtomicFileWriter().Write(missing, "x");
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_NE(*noFolder, "");

    // A folder in place of the file cannot be replaced by a file.
    const auto blocked = folder.Path() / "b.ini";
    std::filesystem::create_directories(blocked / "content");
    const auto overFolder = AtomicFileWriter().Write(blocked, "x");
    ASSERT_TRUE(overFolder.has_value());
    EXPECT_NE(*overFolder, "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "content"));
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"b.ini"});
}

}  // namespace
}  // namespace kelvora
