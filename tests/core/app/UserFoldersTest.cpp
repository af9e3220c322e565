#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "app/UserFolders.h"
#include "common/Calendar.h"
#include "data/SeedTables.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

using namespace kelvora;
using test::ReadFileBytes;
namespace fs = std::filesystem;

namespace {

UserBaseFolders FoldersFrom(const std::map<std::string, std::string>& environment)
{
    return UserBaseFolders::From([&](const std::string& name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    });
}

// A program folder as the build lays it out (bin/ with the default configuration, seed tables,
// the installed rules file), and a home folder with the user's base folders inside it.
struct Machine {
    test::TempFolder root;
    fs::path program = root.Path() / "build" / "Kelvora";
    fs::path home = root.Path() / "casa";

    Machine() { LayOutProgram(); }

    void LayOutProgram() const
    {
        fs::create_directories(program / "bin");
        EXPECT_TRUE(WriteSeedTables(program / "dados_ini").empty());
        fs::create_directories(program / "conf");
        fs::copy_file(fs::path(KELVORA_SOURCE_DIR) / "install/conf/Legislacao.dat", program / "conf/Legislacao.dat");
        fs::copy_file(fs::path(KELVORA_SOURCE_DIR) / "cmake/kelvora.ini", program / "bin/kelvora.ini");
    }

    UserBaseFolders User() const
    {
        return FoldersFrom({{"HOME", home.string()}, {"XDG_DATA_HOME", (root.Path() / "dados-xdg").string()}});
    }
    AppPaths Paths() const { return AppPaths::ForInstallation(program / "bin" / "kelvora", User()); }
};

int AddEmployer(AppContext& context, const std::string& name)
{
    Cursor& emp = context.DM.tblEMP;
    if (!emp.Insert()) return 0;
    const int id = emp.AsInteger("ID");
    return emp.SetText("NOME", name) && emp.Post() && context.DM.SaveTable(emp) ? id : 0;
}

std::string FirstEmployerName(const AppPaths& paths)
{
    FixedClock clock{EncodeDate(2026, 3, 10)};
    test::ScriptedMessages messages;
    AppContext context(paths, clock, messages);
    if (!context.Start()) return "(não abriu)";
    context.DM.tblEMP.First();
    return context.DM.tblEMP.IsEmpty() ? "(vazia)" : context.DM.tblEMP.AsText("NOME");
}

}  // namespace

TEST(UserBaseFolders, FollowTheFreedesktopRules)
{
    test::TempFolder folder;
    const fs::path home = folder.Path();
    struct Case {
        std::map<std::string, std::string> environment;
        fs::path dataHome, configHome, documents;
    };
    fs::create_directories(home / "Documentos");
    fs::create_directories(home / "Meus PDFs");
    const std::vector<Case> cases = {
        {{{"HOME", home.string()}}, home / ".local/share", home / ".config", home},
        {{{"HOME", home.string()}, {"XDG_DATA_HOME", "/srv/d"}, {"XDG_CONFIG_HOME", "/srv/c"}},
         "/srv/d", "/srv/c", home},
        // Relative values are not valid and are ignored.
        {{{"HOME", home.string()}, {"XDG_DATA_HOME", "rel/d"}, {"XDG_CONFIG_HOME", ""}},
         home / ".local/share", home / ".config", home},
        {{{"HOME", home.string()}, {"XDG_DOCUMENTS_DIR", (home / "Meus PDFs").string()}},
         home / ".local/share", home / ".config", home / "Meus PDFs"},
        // A documents folder that does not exist leaves the home folder.
        {{{"HOME", home.string()}, {"XDG_DOCUMENTS_DIR", (home / "Nao existe").string()}},
         home / ".local/share", home / ".config", home},
    };
    for (const Case& c : cases) {
        const UserBaseFolders folders = FoldersFrom(c.environment);
        EXPECT_EQ(folders.home, home);
        EXPECT_EQ(folders.dataHome, c.dataHome);
        EXPECT_EQ(folders.configHome, c.configHome);
        EXPECT_EQ(folders.documents, c.documents);
    }
}

TEST(UserBaseFolders, DocumentsFolderFromTheUsersDirsFile)
{
    test::TempFolder folder;
    const fs::path home = folder.Path();
    fs::create_directories(home / "Documentos");
    folder.Write(".config/user-dirs.dirs", "# comentário\nXDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\n"
                                           "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
    EXPECT_EQ(FoldersFrom({{"HOME", home.string()}}).documents, home / "Documentos");

    EXPECT_EQ(DocumentsDirInUserDirs("XDG_DOCUMENTS_DIR=\"/dados/docs\"\n", home), fs::path("/dados/docs"));
    EXPECT_EQ(DocumentsDirInUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home), std::nullopt);
    EXPECT_EQ(DocumentsDirInUserDirs("XDG_MUSIC_DIR=\"$HOME/Musica\"\n", home), std::nullopt);
}

TEST(AppPaths, InstalledProgramKeepsTheUsersFilesInTheUsersFolders)
{
    Machine machine;
    const AppPaths paths = machine.Paths();
    const fs::path user = machine.root.Path() / "dados-xdg" / "kelvora";
    EXPECT_EQ(paths.appDir, machine.program);
    EXPECT_EQ(paths.DataDir(), user / "dados");
    EXPECT_EQ(paths.BackupDir(), user / "bkp");
    EXPECT_EQ(paths.ConfDir(), user / "conf");
    EXPECT_EQ(paths.InstalledConfDir(), machine.program / "conf");
    EXPECT_EQ(paths.configurationFile, machine.home / ".config" / "kelvora" / "kelvora.ini");
    EXPECT_EQ(paths.defaultConfigurationFile, machine.program / "bin" / "kelvora.ini");
    EXPECT_EQ(paths.TemplatesDir(), machine.program / "modelos");
    EXPECT_EQ(paths.SeedDir(), machine.program / "dados_ini");
    EXPECT_EQ(paths.documentsDir, machine.home);
    EXPECT_FALSE(paths.Portable());
}

TEST(AppPaths, PortableProgramFolderKeepsEverythingInside)
{
    Machine machine;
    std::ofstream(machine.program / kPortableMarker).put('\n');
    const AppPaths paths = machine.Paths();
    EXPECT_TRUE(paths.Portable());
    EXPECT_EQ(paths.DataDir(), machine.program / "dados");
    EXPECT_EQ(paths.BackupDir(), machine.program / "bkp");
    EXPECT_EQ(paths.ConfDir(), machine.program / "conf");
    EXPECT_EQ(paths.configurationFile, machine.program / "bin" / "kelvora.ini");
    EXPECT_TRUE(paths.olderProgramFolders.empty());
}

TEST(AppPaths, AnUpdatedTaxFileWinsOverTheInstalledOne)
{
    Machine machine;
    const AppPaths paths = machine.Paths();
    machine.root.Write("build/Kelvora/conf/Tabela_INSS.dat", "instalada");
    machine.root.Write("build/Kelvora/conf/Tabela_IRPF.dat", "instalada");
    EXPECT_EQ(paths.ConfFile("Tabela_INSS.dat"), machine.program / "conf" / "Tabela_INSS.dat");
    machine.root.Write("dados-xdg/kelvora/conf/Tabela_INSS.dat", "atualizada");
    EXPECT_EQ(ReadFileBytes(paths.ConfFile("Tabela_INSS.dat")), "atualizada");
    EXPECT_EQ(ReadFileBytes(paths.ConfFile("Tabela_IRPF.dat")), "instalada");
}

TEST(UserFolders, FirstStartMakesTheTablesInTheUsersDataFolderFromTheDefaults)
{
    Machine machine;
    const AppPaths paths = machine.Paths();
    FixedClock clock{EncodeDate(2026, 3, 10)};
    test::ScriptedMessages messages;
    AppContext context(paths, clock, messages);
    ASSERT_TRUE(context.Start());
    for (const char* name : kTableFileNames) EXPECT_TRUE(fs::exists(paths.DataDir() / name)) << name;
    EXPECT_TRUE(fs::is_directory(paths.BackupDir()));
    EXPECT_EQ(ReadFileBytes(paths.configurationFile), ReadFileBytes(machine.program / "bin/kelvora.ini"));
    EXPECT_FALSE(fs::exists(machine.program / "dados")) << "the program folder is only read";
    EXPECT_TRUE(messages.Entries().empty());
}

TEST(UserFolders, DeletingAndRebuildingTheProgramFolderKeepsDataAndBackups)
{
    Machine machine;
    const AppPaths paths = machine.Paths();
    {
        FixedClock clock{EncodeDate(2026, 3, 10)};
        test::ScriptedMessages messages;
        AppContext context(paths, clock, messages);
        ASSERT_TRUE(context.Start());
        ASSERT_GT(AddEmployer(context, "Ana Souza"), 0);
    }
    machine.root.Write("dados-xdg/kelvora/bkp/kv_0100_20260310.tar.gz", "cópia");
    fs::remove_all(machine.root.Path() / "build");  // "rm -rf build" to rebuild
    ASSERT_FALSE(fs::exists(machine.program));
    EXPECT_TRUE(fs::exists(paths.DataDir() / "Empregador.xml"));
    EXPECT_EQ(ReadFileBytes(paths.BackupDir() / "kv_0100_20260310.tar.gz"), "cópia");

    machine.LayOutProgram();
    EXPECT_EQ(FirstEmployerName(paths), "Ana Souza");
    EXPECT_EQ(ReadFileBytes(paths.BackupDir() / "kv_0100_20260310.tar.gz"), "cópia");
}

TEST(UserFolders, TheUsersConfigurationIsNotReplacedByTheDefault)
{
    Machine machine;
    const AppPaths paths = machine.Paths();
    machine.root.Write("casa/.config/kelvora/kelvora.ini", "[Global]\r\nDom=7\r\n");
    test::ScriptedMessages messages;
    PrepareUserFolders(paths, messages);
    EXPECT_EQ(ReadFileBytes(paths.configurationFile), "[Global]\r\nDom=7\r\n");
}

// An older program folder whose dados/ holds the user's tables, backups and configuration.
struct OlderInstallation : Machine {
    fs::path older = program;
    std::string employer;

    OlderInstallation()
    {
        AppPaths inside = AppPaths::ForExecutable(program / "bin" / "kelvora");
        FixedClock clock{EncodeDate(2020, 5, 4)};
        test::ScriptedMessages messages;
        AppContext context(inside, clock, messages);
        EXPECT_TRUE(context.Start());
        EXPECT_GT(AddEmployer(context, "Beatriz Lima"), 0);
        root.Write("build/Kelvora/bkp/kv_0100_20200504.tar.gz", "cópia antiga");
        root.Write("build/Kelvora/bin/kelvora.ini", "[Global]\r\nDom=3\r\nURL2=http://exemplo\r\n");
        employer = ReadFileBytes(older / "dados" / "Empregador.xml");
    }
};

TEST(UserFolders, FirstStartBringsTheTablesOfAnOlderProgramFolderWhenTheUserAgrees)
{
    OlderInstallation machine;
    const AppPaths paths = machine.Paths();
    ASSERT_EQ(OlderTablesFolder(paths), machine.older);
    FixedClock clock{EncodeDate(2026, 3, 10)};
    test::ScriptedMessages messages;
    messages.QueueAnswer(kAnswerYes);
    AppContext context(paths, clock, messages);
    ASSERT_TRUE(context.Start());
    context.DM.tblEMP.First();
    EXPECT_EQ(context.DM.tblEMP.AsText("NOME"), "Beatriz Lima");
    ASSERT_EQ(messages.Entries().size(), 2u);
    EXPECT_NE(messages.Entries()[0].text.find("Os arquivos antigos não serão alterados."), std::string::npos);
    EXPECT_NE(messages.Entries()[1].text.find("Os dados foram trazidos para " + paths.DataDir().string()),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(paths.BackupDir() / "kv_0100_20200504.tar.gz"), "cópia antiga");
    EXPECT_EQ(ReadFileBytes(paths.configurationFile), "[Global]\r\nDom=3\r\nURL2=http://exemplo\r\n");
    // The old files are untouched, and no second offer is made.
    EXPECT_EQ(ReadFileBytes(machine.older / "dados" / "Empregador.xml"), machine.employer);
    EXPECT_EQ(OlderTablesFolder(paths), fs::path());
}

TEST(UserFolders, RefusingStartsWithEmptyTablesAndLeavesTheOldFiles)
{
    OlderInstallation machine;
    const AppPaths paths = machine.Paths();
    FixedClock clock{EncodeDate(2026, 3, 10)};
    test::ScriptedMessages messages;
    messages.QueueAnswer(kAnswerNo);
    AppContext context(paths, clock, messages);
    ASSERT_TRUE(context.Start());
    EXPECT_TRUE(context.DM.tblEMP.IsEmpty());
    EXPECT_EQ(ReadFileBytes(machine.older / "dados" / "Empregador.xml"), machine.employer);
    EXPECT_EQ(ReadFileBytes(paths.configurationFile), ReadFileBytes(machine.program / "bin/kelvora.ini"));
}

TEST(UserFolders, AnUnreadableOldTableBringsNothingAndSaysSo)
{
    OlderInstallation machine;
    machine.root.Write("build/Kelvora/dados/Folha.xml", "<?xml version=\"1.0\"?><DATAPACKET");
    const AppPaths paths = machine.Paths();
    test::ScriptedMessages messages;
    messages.QueueAnswer(kAnswerYes);
    EXPECT_FALSE(OfferOlderTables(paths, messages));
    ASSERT_EQ(messages.Entries().size(), 2u);
    const std::string& text = messages.Entries()[1].text;
    EXPECT_NE(text.find("Os dados da instalação anterior não foram trazidos: uma tabela não pôde ser lida (Folha.xml"),
              std::string::npos) << text;
    EXPECT_NE(text.find("sem alteração"), std::string::npos);
    EXPECT_FALSE(fs::exists(paths.DataDir()));
    EXPECT_FALSE(fs::exists(paths.DataDir().string() + ".trazendo"));
    EXPECT_EQ(ReadFileBytes(machine.older / "dados" / "Empregador.xml"), machine.employer);
}
