#include <gtest/gtest.h>

#include <unistd.h>

#include "backup/BackupLocation.h"
#include "backup/BackupNames.h"
#include "support/TempFolder.h"

using namespace kelvora;

TEST(BackupNamesTest, NameAndDisplayFollowTheMoment)
{
    const DateTime moment = EncodeDate(2011, 5, 10) + EncodeTime(14, 30, 0);
    EXPECT_EQ(BackupArchiveName(moment), "kv_0100_2011-05-10-143000.tar.gz");
    EXPECT_EQ(BackupArchiveName(moment), BackupArchiveName(moment + 0.2 / 86400)) << "same second, same name";
    EXPECT_EQ(BackupArchiveName(EncodeDate(2011, 5, 10) + EncodeTime(23, 59, 59) + 0.9 / 86400),
              "kv_0100_2011-05-10-235959.tar.gz");
    EXPECT_EQ(BackupDisplayText("kv_0100_2011-05-10-143000.tar.gz"), "10-05-2011  14:30:00");
}

TEST(BackupNamesTest, OnlyTheExactPatternCountsAsABackup)
{
    struct Case {
        const char* name;
        bool backup;
    };
    const Case cases[] = {
        {"kv_0100_2011-05-10-143000.tar.gz", true},
        {"kv_0100_backup.tar.gz", false},           // wrong length
        {"kv_0100_2011-05-10-143000.tar.bz", false},
        {"kv_0100_2011_05-10-143000.tar.gz", false},
        {"kv_0100_2011-05-10_143000.tar.gz", false},
        {"xx_0100_2011-05-10-143000.tar.gz", false},
        {"kv_0100_2011-05-10-1430000.tar.gz", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsBackupArchiveName(c.name), c.backup) << c.name;
}

TEST(BackupNamesTest, ListingKeepsBackupFilesInDateOrder)
{
    test::TempFolder folder;
    folder.Write("kv_0100_2012-01-01-000000.tar.gz", "b");
    folder.Write("kv_0100_2011-05-10-143000.tar.gz", "a");
    folder.Write("kv_0100_backup.tar.gz", "x");
    folder.Write("outro.tar.gz", "x");
    std::filesystem::create_directories(folder.Path() / "kv_0100_2013-01-01-000000.tar.gz");
    EXPECT_EQ(ListBackups(folder.Path()),
              (std::vector<std::string>{"kv_0100_2011-05-10-143000.tar.gz", "kv_0100_2012-01-01-000000.tar.gz"}));
    EXPECT_TRUE(ListBackups(folder.Path() / "nao-existe").empty());
}

TEST(BackupLocationTest, OnlyAnAbsolutePathIsValidButTheFolderIsMadeAnyway)
{
    test::TempFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const BackupLocation relative = ValidateBackupLocation("copias");
    std::filesystem::current_path(previous);
    EXPECT_FALSE(relative.valid);
    EXPECT_EQ(relative.message, "Diretório inválido");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "copias"));

    const BackupLocation absolute = ValidateBackupLocation(" " + (folder.Path() / "novas/copias").string() + " ");
    EXPECT_TRUE(absolute.valid);
    EXPECT_EQ(absolute.folder, folder.Path() / "novas/copias");
    EXPECT_TRUE(std::filesystem::is_directory(absolute.folder));
    EXPECT_FALSE(ValidateBackupLocation("").valid);

    folder.Write("arquivo", "x");
    const BackupLocation onAFile = ValidateBackupLocation((folder.Path() / "arquivo/sub").string());
    EXPECT_FALSE(onAFile.valid);
    EXPECT_TRUE(onAFile.message.starts_with("Não foi possível criar a pasta")) << onAFile.message;
}

TEST(BackupLocationTest, RemovableMediaIsAMountedFolderOnly)
{
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "media/ana/PENDRIVE");
    // A plain folder is not a mounted medium: the option stays hidden.
    EXPECT_FALSE(RemovableMediaFolder("ana", {folder.Path() / "media"}));
    EXPECT_FALSE(RemovableMediaFolder("", {folder.Path() / "media"}));
}

// The backup window's location: the medium only when its option is chosen and there is one; a
// listing looks only at an absolute path, blanks at the ends removed, and makes no folder.
TEST(BackupLocationTest, TheLocationChosenAndWhereAListingLooks)
{
    const std::filesystem::path medium = "/media/ana/PENDRIVE";
    const struct {
        bool removableChosen;
        bool mediumPresent;
        const char* typed;
        const char* chosen;
        const char* listed;  // "" when nothing is listed
    } cases[] = {
        {false, true, "/home/ana/copias", "/home/ana/copias", "/home/ana/copias"},
        {true, true, "/home/ana/copias", "/media/ana/PENDRIVE", "/media/ana/PENDRIVE"},
        {true, false, "/home/ana/copias", "/home/ana/copias", "/home/ana/copias"},  // the medium went away
        {false, false, "  /home/ana/copias ", "  /home/ana/copias ", "/home/ana/copias"},
        {false, false, "copias", "copias", ""},
        {false, false, "", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::filesystem::path> present =
            c.mediumPresent ? std::optional<std::filesystem::path>(medium) : std::nullopt;
        const std::string chosen = ChosenBackupLocation(c.removableChosen, present, c.typed);
        EXPECT_EQ(chosen, c.chosen) << c.typed;
        const auto listed = BackupListingFolder(chosen);
        EXPECT_EQ(listed ? listed->string() : std::string(), c.listed) << c.typed;
    }
    test::TempFolder folder;
    const std::filesystem::path missing = folder.Path() / "nao/existe";
    EXPECT_EQ(BackupListingFolder(missing.string()), missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
}
