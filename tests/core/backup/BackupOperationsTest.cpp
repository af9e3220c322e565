#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/backup/ArchiveBuilder.h"
#include "backup/BackupArchive.h"
#include "backup/BackupNames.h"
#include "backup/BackupOperations.h"
#include "backup/RestoreLeftovers.h"
#include "data/DataFolderLock.h"
#include "registration/ChildrenRecord.h"
#include "support/ContextFolder.h"

using namespace kelvora;
using test::ReadFileBytes;

namespace {

const DateTime kNow = EncodeDate(2026, 3, 10) + EncodeTime(9, 15, 0);

using TableBytes = std::map<std::string, std::string>;

TableBytes TablesIn(const std::filesystem::path& folder)
{
    TableBytes tables;
    for (const std::string& name : BackupTableNames())
        tables[name] = std::filesystem::exists(folder / name) ? ReadFileBytes(folder / name) : "<falta>";
    return tables;
}

// Folders left beside the data folder by a restore.
int LeftoversBeside(const std::filesystem::path& dataFolder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.parent_path()))
        if (entry.path().filename().string().starts_with(".dados-restauro")) ++count;
    return count;
}

struct BackupFixture : ::testing::Test {
    test::ContextFolder program{kNow};
    std::filesystem::path location = program.folder.Path() / "copias";
    std::filesystem::path safety = program.folder.Path() / "bkp";

    void SetUp() override
    {
        ASSERT_TRUE(program.ok);
        std::filesystem::create_directories(location);
        std::filesystem::create_directories(safety);
        program.folder.Write("dados/cbo.txt", "lista de ocupações");
    }
    std::filesystem::path Data() { return program.DM().DataFolder(); }
};

}  // namespace

TEST_F(BackupFixture, CreateWritesAnArchiveThatTarOpens)
{
    ASSERT_NE(program.AddEmployer("ANA"), 0);
    const BackupResult made = CreateBackup(program.DM(), location, kNow);
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(made.archive, location / "kv_0100_2026-03-10-091500.tar.gz");
    EXPECT_EQ(ListBackups(location), std::vector<std::string>{"kv_0100_2026-03-10-091500.tar.gz"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(location), {}), 1) << "no temporary left";

    const auto unpacked = program.folder.Path() / "tar";
    std::filesystem::create_directories(unpacked);
    const std::string command = "tar -xzf '" + made.archive.string() + "' -C '" + unpacked.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(TablesIn(unpacked / "dados"), TablesIn(Data()));
    EXPECT_FALSE(std::filesystem::exists(unpacked / "dados/cbo.txt"));
}

TEST_F(BackupFixture, AFailedCreateLeavesNoArchive)
{
    // A location that does not exist.
    BackupResult made = CreateBackup(program.DM(), location / "sumiu", kNow);
    EXPECT_FALSE(made.ok);
    EXPECT_FALSE(made.error.empty());
    // A table that cannot be saved: no archive of half-saved data.
    ASSERT_TRUE(program.DM().tblEMP.Insert());
    ASSERT_TRUE(program.DM().tblEMP.SetText("NOME", "BIA"));
    ASSERT_TRUE(program.DM().tblEMP.Post());
    FailingFileWriter failing;
    failing.failSync = true;
    program.DM().SetFileWriter(&failing);
    made = CreateBackup(program.DM(), location, kNow);
    program.DM().SetFileWriter(nullptr);
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(std::filesystem::is_empty(location));
}

TEST_F(BackupFixture, RestoreRefusesHostileArchivesAndChangesNothing)
{
    std::vector<test::HandEntry> tables;
    for (const std::string& name : BackupTableNames())
        tables.push_back({"dados/" + name, ReadFileBytes(Data() / name)});
    auto with = [&tables](std::vector<test::HandEntry> extra) {
        std::vector<test::HandEntry> all = tables;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    std::vector<test::HandEntry> missing(tables.begin() + 1, tables.end());
    std::vector<test::HandEntry> damaged = tables;
    damaged[2].content = "<DATAPACKET><ROWDATA><ROW";
    // A good table file under another table's name: Folha.xml holding the terminations.
    std::vector<test::HandEntry> misnamed = tables;
    for (test::HandEntry& entry : misnamed)
        if (entry.path == "dados/Folha.xml") entry.content = ReadFileBytes(Data() / "Rescisao.xml");
    struct Case {
        const char* name;
        std::vector<test::HandEntry> entries;
    };
    const Case cases[] = {
        {"absolute path", with({{"/tmp/kelvora-intruso/Folha.xml", "x"}})},
        {"dot-dot", with({{"dados/../../Folha.xml", "x"}})},
        {"symbolic link", with({{"dados/ligacao", "", 's', "/etc/passwd"}})},
        {"hard link", with({{"dados/Folha2.xml", "", 'h', "dados/Folha.xml"}})},
        {"another file", with({{"dados/script.sh", "rm -rf /"}})},
        {"a table twice", with({{"dados/Folha.xml", "x"}})},
        {"a table missing", missing},
        {"a table that does not load", damaged},
        {"a table under another table's name", misnamed},
    };
    const TableBytes before = TablesIn(Data());
    int number = 0;
    for (const Case& c : cases) {
        const auto archive = program.folder.Path() / ("hostil" + std::to_string(++number) + ".tar.gz");
        ASSERT_TRUE(test::WriteHandArchive(archive, c.entries)) << c.name;
        const RestoreResult result = RestoreBackup(program.DM(), archive, safety, kNow);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.error.find("Seus dados atuais não foram alterados") != std::string::npos)
            << c.name << ": " << result.error;
        EXPECT_FALSE(result.tablesClosed) << c.name;
        EXPECT_TRUE(program.DM().tblEMP.Active()) << c.name;
        EXPECT_EQ(TablesIn(Data()), before) << c.name;
        EXPECT_EQ(LeftoversBeside(Data()), 0) << c.name;
        EXPECT_TRUE(std::filesystem::is_empty(safety)) << c.name << ": nothing kept before the checks pass";
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/kelvora-intruso"));
}

TEST_F(BackupFixture, RestorePutsTheBackupInPlaceAndKeepsTheDataInUse)
{
    ASSERT_NE(program.AddEmployer("ANA"), 0);
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    const TableBytes saved = TablesIn(Data());
    ASSERT_NE(program.AddEmployer("BIA"), 0);
    const TableBytes inUse = TablesIn(Data());
    ASSERT_NE(saved, inUse);

    const RestoreResult result = RestoreBackup(program.DM(), made.archive, safety, kNow);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.tablesClosed);
    EXPECT_FALSE(program.DM().tblEMP.Active());
    EXPECT_EQ(TablesIn(Data()), saved);
    EXPECT_EQ(ReadFileBytes(Data() / "cbo.txt"), "lista de ocupações") << "other files of the folder stay";
    EXPECT_EQ(LeftoversBeside(Data()), 0);
    // The data that was in use is the new backup.
    ASSERT_EQ(result.safetyBackup, safety / "kv_0100_2026-03-10-091500.tar.gz");
    const auto check = program.folder.Path() / "conferir";
    std::filesystem::create_directories(check);
    ASSERT_TRUE(!ExtractTablesArchive(result.safetyBackup, check, BackupTableNames(), BackupLaterTableNames()));
    EXPECT_EQ(TablesIn(check), inUse);
}

// The children of the salário-família travel in every new backup and come back with it; an
// archive made before they existed restores and leaves the children in use as they are.
TEST_F(BackupFixture, TheChildrenTableTravelsInNewBackupsAndOlderArchivesKeepIt)
{
    std::vector<TypedChild> children;
    auto addChild = [&](const char* name) {
        children.push_back({name, "10/03/2019", ""});
        ASSERT_TRUE(SaveChildren(program.DM(), 1, children, kNow));
    };
    addChild("CAIO");
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    const std::string withCaio = ReadFileBytes(Data() / "Filhos.xml");
    std::vector<ArchiveEntry> entries;
    ASSERT_FALSE(ListArchive(made.archive, entries));
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const ArchiveEntry& entry) { return entry.path == "dados/Filhos.xml"; }));

    addChild("DORA");
    ASSERT_NE(ReadFileBytes(Data() / "Filhos.xml"), withCaio);
    RestoreResult result = RestoreBackup(program.DM(), made.archive, safety, kNow);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFileBytes(Data() / "Filhos.xml"), withCaio);

    ASSERT_TRUE(program.DM().OpenAll());
    addChild("EVA");
    const std::string inUse = ReadFileBytes(Data() / "Filhos.xml");
    const auto older = program.folder.Path() / "antigo.tar.gz";
    std::vector<test::HandEntry> tables;
    for (const std::string& name : BackupTableNames()) tables.push_back({"dados/" + name, ReadFileBytes(Data() / name)});
    ASSERT_TRUE(test::WriteHandArchive(older, tables));
    result = RestoreBackup(program.DM(), older, safety, kNow + 1.0 / 86400.0);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFileBytes(Data() / "Filhos.xml"), inUse);
}

TEST_F(BackupFixture, ARestoreInterruptedAtAnyStepLeavesTheOldDataOrTheNewNeverAMix)
{
    ASSERT_NE(program.AddEmployer("ANA"), 0);
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    const TableBytes saved = TablesIn(Data());
    ASSERT_NE(program.AddEmployer("BIA"), 0);
    const TableBytes inUse = TablesIn(Data());

    const RestoreStep steps[] = {RestoreStep::Unpack, RestoreStep::Check, RestoreStep::SafetyBackup,
                                 RestoreStep::CloseTables, RestoreStep::Prepare, RestoreStep::Swap,
                                 RestoreStep::Cleanup};
    for (RestoreStep step : steps) {
        const int index = static_cast<int>(step);
        const RestoreResult result = RestoreBackup(program.DM(), made.archive, safety, kNow,
                                                   [step](RestoreStep at) { return at == step; });
        const TableBytes now = TablesIn(Data());
        if (step == RestoreStep::Cleanup) {
            EXPECT_TRUE(result.ok) << index << ": the tables were already in place";
            EXPECT_EQ(now, saved) << index;
        } else {
            EXPECT_FALSE(result.ok) << index;
            EXPECT_FALSE(result.error.empty()) << index;
            EXPECT_EQ(now, inUse) << index;
            EXPECT_TRUE(program.DM().tblEMP.Active()) << index << ": the tables are open again";
            EXPECT_EQ(LeftoversBeside(Data()), 0) << index;
        }
    }
}

TEST_F(BackupFixture, TheQuestionsGuardTheRestore)
{
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    const TableBytes before = TablesIn(Data());
    struct Case {
        std::vector<int> answers;
    };
    const Case cases[] = {{{kAnswerNo}}, {{kAnswerCancel}}, {{kAnswerYes, kAnswerNo}}};
    for (const Case& c : cases) {
        test::ScriptedMessages messages;
        for (int answer : c.answers) messages.QueueAnswer(answer);
        EXPECT_FALSE(RestoreWithQuestions(program.DM(), made.archive, safety, kNow, messages));
        EXPECT_EQ(messages.PendingAnswers(), 0u);
        EXPECT_EQ(messages.Entries().back().kind, "ask");
        EXPECT_TRUE(program.DM().tblEMP.Active());
        EXPECT_TRUE(std::filesystem::is_empty(safety));
    }
    EXPECT_EQ(TablesIn(Data()), before);

    test::ScriptedMessages messages;
    EXPECT_FALSE(RestoreWithQuestions(program.DM(), location / "kv_0100_2001-01-01-000000.tar.gz", safety, kNow, messages));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Arquivo " + (location / "kv_0100_2001-01-01-000000.tar.gz").string()
                                                         + " não encontrado."});

    messages.Clear();
    messages.QueueAnswer(kAnswerYes);
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(RestoreWithQuestions(program.DM(), made.archive, safety, kNow, messages));
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], kRestoreQuestion);
    EXPECT_EQ(messages.Entries()[0].buttons, "SNC");
    EXPECT_EQ(texts[1], kRestartQuestion);
    EXPECT_EQ(texts[3], "PRONTO!\nO aplicativo será fechado agora");
}

TEST_F(BackupFixture, DeleteAsksWithTheDisplayedName)
{
    const BackupResult made = CreateBackup(program.DM(), location, kNow);
    ASSERT_TRUE(made.ok);
    const std::string name = made.archive.filename().string();
    for (int answer : {kAnswerNo, kAnswerYes}) {
        test::ScriptedMessages messages;
        messages.QueueAnswer(answer);
        EXPECT_EQ(DeleteBackup(location, name, messages), answer == kAnswerYes);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                        "O backup \"10-03-2026  09:15:00\" vai ser excluído.\nVocê confirma a operação?"});
        EXPECT_EQ(std::filesystem::exists(made.archive), answer == kAnswerNo);
    }
}

namespace {

// The tables of the data folder as archive entries.
std::vector<test::HandEntry> TableEntries(const std::filesystem::path& folder)
{
    std::vector<test::HandEntry> entries;
    for (const std::string& name : BackupTableNames()) entries.push_back({"dados/" + name, ReadFileBytes(folder / name)});
    return entries;
}

// Folders in `folder` whose name begins with `prefix`.
int FoldersStartingWith(const std::filesystem::path& folder, const std::string& prefix)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) ++count;
    return count;
}

}  // namespace

// Sizes no real table reaches, each refused by its limit before the data is touched; and a plain
// tar, which the listing refuses for its name, refused by the restore too.
TEST_F(BackupFixture, RestoreRefusesOversizedTablesAndUncompressedArchives)
{
    struct Case {
        const char* name;
        std::vector<test::HandEntry> entries;
        bool gzip;
        const char* reason;
    };
    std::vector<test::HandEntry> oneHuge = TableEntries(Data());
    oneHuge[5].content.append(std::size_t{129} << 20, ' ');  // Folha.xml: 129 MiB
    std::vector<test::HandEntry> allLarge = TableEntries(Data());
    for (std::size_t i = 0; i < 3; ++i) allLarge[i].content.append(std::size_t{100} << 20, ' ');  // 300 MiB
    const Case cases[] = {
        {"one table of 129 MiB", oneHuge, true, "a tabela Folha.xml é grande demais"},
        {"three tables of 100 MiB", allLarge, true, "as tabelas do arquivo são grandes demais"},
        {"a plain tar", TableEntries(Data()), false, "o arquivo não é um tar comprimido com gzip (.tar.gz)"},
    };
    const TableBytes before = TablesIn(Data());
    int number = 0;
    for (const Case& c : cases) {
        const auto archive = program.folder.Path() / ("grande" + std::to_string(++number) + ".tar.gz");
        ASSERT_TRUE(test::WriteHandArchive(archive, c.entries, c.gzip)) << c.name;
        const RestoreResult result = RestoreBackup(program.DM(), archive, safety, kNow);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(TablesIn(Data()), before) << c.name;
        EXPECT_EQ(LeftoversBeside(Data()), 0) << c.name;
        std::vector<ArchiveEntry> listed;
        EXPECT_EQ(ListArchive(archive, listed).has_value(), !c.gzip) << c.name << ": listing and restore agree";
    }
}

// The data folder keeps its permissions; a data folder that is a link to another disk is restored
// where it points, the link kept.
TEST_F(BackupFixture, RestoreKeepsTheFoldersModeAndALinkedDataFolder)
{
    ASSERT_NE(program.AddEmployer("ANA"), 0);
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    const TableBytes saved = TablesIn(Data());

    // The data folder itself, mode 0750.
    ASSERT_NE(program.AddEmployer("BIA"), 0);
    std::filesystem::permissions(Data(), std::filesystem::perms(0750));
    RestoreResult result = RestoreBackup(program.DM(), made.archive, safety, kNow);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(std::filesystem::status(Data()).permissions(), std::filesystem::perms(0750));
    EXPECT_EQ(TablesIn(Data()), saved);

    // A second data module over a link to a folder on "another disk".
    const auto disk = program.folder.Path() / "outro-disco";
    const auto real = disk / "dados-reais";
    std::filesystem::create_directories(disk);
    std::filesystem::copy(program.paths.SeedDir(), real);
    std::filesystem::permissions(real, std::filesystem::perms(0751));
    const auto link = program.folder.Path() / "dados-ligados";
    std::filesystem::create_directory_symlink(real, link);
    TDM linked(link, program.paths.SeedDir(), program.messages, program.clock);
    ASSERT_TRUE(linked.OpenAll());
    const TableBytes seedTables = TablesIn(real);
    ASSERT_NE(seedTables, saved);
    result = RestoreBackup(linked, made.archive, safety, kNow + 1);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), real);
    EXPECT_EQ(TablesIn(real), saved) << "the linked folder holds the restored tables";
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0751));
    EXPECT_EQ(FoldersStartingWith(disk, "."), 0);
    EXPECT_EQ(FoldersStartingWith(program.folder.Path(), ".dados"), 0);
}

// No other copy of the program can lock the data folder at any step of a restore, the folder
// exchange included: a probe tries at each step.
TEST_F(BackupFixture, TheLockIsHeldThroughTheWholeRestore)
{
    const BackupResult made = CreateBackup(program.DM(), location, kNow - 1);
    ASSERT_TRUE(made.ok) << made.error;
    std::map<int, DataFolderLock::Outcome> probes;  // the last probe of each step
    const std::filesystem::path data = Data();
    const RestoreResult result = RestoreBackup(program.DM(), made.archive, safety, kNow, [&](RestoreStep step) {
        DataFolderLock probe;
        probes[static_cast<int>(step)] = probe.Acquire(data);
        return false;
    });
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(probes.size(), 7u);
    for (const auto& [step, outcome] : probes) EXPECT_EQ(outcome, DataFolderLock::Outcome::InUse) << "step " << step;
    DataFolderLock after;
    EXPECT_EQ(after.Acquire(data), DataFolderLock::Outcome::Acquired) << "let go once done";
}

// What an interrupted restore or backup left is removed by the next start, once it holds the
// lock; a work folder is kept when the data folder lacks a table, for it may hold the only copy.
TEST_F(BackupFixture, TheNextStartRemovesTheLeftoversOfAnInterruptedRestore)
{
    const auto leftover = Data().parent_path() / ".dados-restauro-Ab12Cd";
    const auto temporaryArchive = program.paths.BackupDir() / ".kv_0100_2026-03-10-091500.tar.gz.tmp-Zx98Yw";
    const auto keptBackup = program.paths.BackupDir() / "kv_0100_2026-03-10-091500.tar.gz";
    const auto unrelated = Data().parent_path() / ".outra-pasta";
    program.context.reset();
    std::filesystem::create_directories(leftover);
    std::filesystem::create_directories(unrelated);
    program.folder.Write(".dados-restauro-Ab12Cd/Folha.xml", std::string(1000, 'x'));
    std::filesystem::create_directories(program.paths.BackupDir());
    program.folder.Write("bkp/.kv_0100_2026-03-10-091500.tar.gz.tmp-Zx98Yw", "metade");
    program.folder.Write("bkp/kv_0100_2026-03-10-091500.tar.gz", "um backup");

    AppContext restarted(program.paths, program.clock, program.messages);
    ASSERT_TRUE(restarted.Start());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(temporaryArchive));
    EXPECT_TRUE(std::filesystem::exists(keptBackup));
    EXPECT_TRUE(std::filesystem::exists(unrelated));

    // A data folder without all its tables: the work folder may hold the current data.
    std::filesystem::create_directories(leftover);
    const auto incomplete = program.folder.Path() / "incompleta";
    std::filesystem::create_directories(incomplete);
    std::filesystem::create_directories(program.folder.Path() / ".incompleta-restauro-Qw34Er");
    EXPECT_EQ(RemoveRestoreLeftovers(incomplete, program.paths.BackupDir()),
              std::vector<std::filesystem::path>{program.folder.Path() / ".incompleta-restauro-Qw34Er"});
    EXPECT_TRUE(std::filesystem::exists(program.folder.Path() / ".incompleta-restauro-Qw34Er"));
}
