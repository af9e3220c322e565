/*
 * Tests the startup check that fills the "dados" folder under the program folder from the seed
 * folder "dados_ini". It also tests how AppPaths derives its folders from the executable's path.
 * Each test works in a fresh temporary folder and records any message through ScriptedMessages, so
 * the check can be judged by the files it leaves and the messages it gives.
 */
#include <gtest/gtest.h>

#include "app/DataFolderCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

using namespace kelvora;
using test::ReadFileBytes;

namespace {

// Only appDir is set; DataDir and TemplatesDir are derived from it, as the last test shows.
AppPaths PathsIn(const test::TempFolder& folder)
{
    AppPaths paths;
    paths.appDir = folder.Path();
    return paths;
}

}  // namespace

TEST(DataFolderCheck, CopiesMissingTablesAndNeverOverwrites)
{
    test::TempFolder folder;
    const AppPaths paths = PathsIn(folder);
    // Every table file gets a seed, but Folha.xml already exists in dados with user rows. It must
    // keep those rows while the missing tables are copied.
    for (const char* name : kTableFileNames) folder.Write(std::string("dados_ini/") + name, "seed");
    folder.Write("dados/Folha.xml", "rows typed by the user");
    test::ScriptedMessages messages;

    CheckDataFolder(paths, messages);

    EXPECT_EQ(ReadFileBytes(paths.DataDir() / "Folha.xml"), "rows typed by the user");
    EXPECT_EQ(ReadFileBytes(paths.DataDir() / "Contrato.xml"), "seed");
    EXPECT_EQ(ReadFileBytes(paths.DataDir() / "Rescisao.xml"), "seed");
    EXPECT_TRUE(messages.Entries().empty());
}

TEST(DataFolderCheck, CreatesTheDataFolderFromTheSeedFolder)
{
    test::TempFolder folder;
    const AppPaths paths = PathsIn(folder);
    folder.Write("dados_ini/Empregado.xml", "seed");
    test::ScriptedMessages messages;
    CheckDataFolder(paths, messages);
    EXPECT_EQ(ReadFileBytes(paths.DataDir() / "Empregado.xml"), "seed");
    // A table without a seed file is simply not created, and no message is raised.
    EXPECT_FALSE(std::filesystem::exists(paths.DataDir() / "Folha.xml"));  // no seed, no copy
}

// With neither folder present, exactly one plain message is shown and no dados folder is created.
TEST(DataFolderCheck, WithoutEitherFolderTheInstallationIsReported)
{
    test::TempFolder folder;
    test::ScriptedMessages messages;
    CheckDataFolder(PathsIn(folder), messages);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "plain");
    EXPECT_EQ(messages.Entries()[0].text, "INCONSISTÊNCIA NA INSTALAÇÃO. FAVOR REINSTALAR O APLICATIVO!");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "dados"));
}

TEST(AppPaths, ProgramFolderIsTheParentOfTheExecutablesFolder)
{
    // appDir is the parent of the executable's folder, while the configuration file stays beside
    // the executable, named after it with ".ini".
    const AppPaths paths = AppPaths::ForExecutable("/opt/Kelvora/bin/kelvora");
    EXPECT_EQ(paths.appDir, std::filesystem::path("/opt/Kelvora"));
    EXPECT_EQ(paths.configurationFile, std::filesystem::path("/opt/Kelvora/bin/kelvora.ini"));
    EXPECT_EQ(paths.DataDir(), std::filesystem::path("/opt/Kelvora/dados"));
    EXPECT_EQ(paths.TemplatesDir(), std::filesystem::path("/opt/Kelvora/modelos"));
}
