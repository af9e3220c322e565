#include <gtest/gtest.h>

#include "common/Encoding.h"
#include "core/maintenance/LocalHttpServer.h"
#include "maintenance/TableUpdate.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

using namespace kelvora;
using test::ReadFileBytes;

namespace {

const std::string kMonth = "2026-03";

// The three installed files, as the installation lays them out.
std::string InstalledBytes(const char* name)
{
    return ReadFileBytes(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / name);
}

// A newer edition of an installed file: a new first line and one line for a future month.
std::string Newer(const char* name, const std::string& futureLine)
{
    const std::string bytes = InstalledBytes(name);
    const std::size_t firstEnd = bytes.find('\n');
    // Windows-1252, as the table files are.
    return "# Kelvora - edi\xE7\xE3o de abril de 2026\n" + futureLine + "\n" + bytes.substr(firstEnd + 1);
}

const std::string kNewInssLine = "2026-04;P|1700,00;7,5|3000,00;9|4500,00;12|8800,00;14|";
const std::string kNewIrpfLine =
    "2026-04;189,59|2428,80;0;0|2826,65;7,5;182,16|3751,05;15;394,16|4664,68;22,5;675,49|-1;27,5;908,73|";
const std::string kNewRulesLine = "2026-04 | SALARIO_MINIMO=1700,00";

struct UpdateFixture : ::testing::Test {
    test::TempFolder folder;
    std::filesystem::path conf = folder.Path() / "conf";
    test::ScriptedMessages messages;
    test::LocalHttpServer server;
    UpdateSettings settings;

    void SetUp() override
    {
        std::filesystem::create_directories(conf);
        for (const UpdatableFileInfo& info : kUpdatableFiles)
            folder.Write(std::string("conf/") + info.localName, InstalledBytes(info.localName));
        settings.configurationFile = folder.Path() / "kelvora.ini";
        settings.url2 = server.Address("/tabelas");
        settings.timeout = std::chrono::milliseconds(2000);
    }
    std::string Local(const char* name) const { return ReadFileBytes(conf / name); }
    std::vector<FileUpdateResult> Run() { return UpdateTables(settings, conf, kMonth, messages); }
    std::string LastText() const { return messages.Texts().empty() ? "" : messages.Texts().back(); }
};

std::string StatusLines(const std::string& inss, const std::string& irpf, const std::string& rules)
{
    return "Status das tabelas:\n\nTabela de INSS: " + inss + "\nTabela de IRPF: " + irpf + "\nLegislação: " + rules;
}

}  // namespace

TEST_F(UpdateFixture, GoodTablesReplaceTheInstalledOnesKeepingThePrevious)
{
    server.Serve("/tabelas/tab-inss.dat", Newer("Tabela_INSS.dat", kNewInssLine));
    server.Serve("/tabelas/tab-irpf.dat", Newer("Tabela_IRPF.dat", kNewIrpfLine));
    server.Serve("/tabelas/legislacao.dat", Newer("Legislacao.dat", kNewRulesLine));
    const auto results = Run();
    ASSERT_EQ(results.size(), 3u);
    for (const FileUpdateResult& result : results) EXPECT_TRUE(result.replaced);
    EXPECT_TRUE(LastText().starts_with(StatusLines("atualizada com sucesso!", "atualizada com sucesso!",
                                                   "atualizada com sucesso!")))
        << LastText();
    EXPECT_NE(LastText().find(kNewInssLine), std::string::npos) << "the new lines are shown";
    for (const UpdatableFileInfo& info : kUpdatableFiles) {
        EXPECT_EQ(ReadFileBytes(conf / (std::string(info.localName) + ".anterior")), InstalledBytes(info.localName));
        EXPECT_TRUE(Local(info.localName).starts_with("# Kelvora - edi\xE7\xE3o de abril")) << "written in Windows-1252";
    }
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(UpdateFixture, WhatDoesNotReplaceTheInstalledFile)
{
    struct Case {
        const char* name;
        std::string inssBody;
        const char* inssStatus;
    };
    const std::string inss = InstalledBytes("Tabela_INSS.dat");
    const std::string identicalFirstLine =
        inss.substr(0, inss.find('\n') + 1) + kNewInssLine + "\n" + inss.substr(inss.find('\n') + 1);
    const Case cases[] = {
        {"no header", "<html><body>Página não encontrada</body></html>", "não foi possível verificar"},
        {"identical first lines, later lines differ", identicalFirstLine, "sem necessidade de atualização"},
        {"a line that does not load", Newer("Tabela_INSS.dat", "2026-04;P|1700,00;7,5|900,00;9|"),
         "recusada: o arquivo recebido tem erros; a tabela instalada foi mantida"},
    };
    for (const Case& c : cases) {
        test::LocalHttpServer caseServer;
        caseServer.Serve("/tab-inss.dat", c.inssBody);
        settings.url2 = caseServer.Address();
        messages.Clear();
        const auto results = Run();
        ASSERT_EQ(results.size(), 3u) << c.name;
        EXPECT_EQ(results[0].status, c.inssStatus) << c.name;
        EXPECT_FALSE(results[0].replaced) << c.name;
        EXPECT_EQ(Local("Tabela_INSS.dat"), inss) << c.name;
        EXPECT_FALSE(std::filesystem::exists(conf / "Tabela_INSS.dat.anterior")) << c.name;
        // The other two are not served (404): a failed request, reported once, and they stay.
        EXPECT_EQ(messages.Texts().front(), "Nao foi possível realizar a conexão") << c.name;
        EXPECT_TRUE(LastText().starts_with(StatusLines(c.inssStatus, "não foi possível verificar",
                                                       "não foi possível verificar")))
            << c.name << ": " << LastText();
    }
    // The refusal names the line at fault.
    EXPECT_NE(LastText().find("Tabela_INSS.dat, linha 2"), std::string::npos) << LastText();
}

TEST_F(UpdateFixture, NoServerChangesNothing)
{
    struct Case {
        const char* name;
        std::string address;
        std::chrono::milliseconds delay;
    };
    const Case cases[] = {
        {"connection refused", test::RefusingAddress(), std::chrono::milliseconds(0)},
        {"server slower than the time-out", server.Address(), std::chrono::milliseconds(1500)},
    };
    server.Serve("/tab-inss.dat", Newer("Tabela_INSS.dat", kNewInssLine));
    for (const Case& c : cases) {
        server.Delay(c.delay);
        settings.url2 = c.address;
        settings.timeout = std::chrono::milliseconds(300);
        messages.Clear();
        const auto results = Run();
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"Nao foi possível realizar a conexão",
                                            StatusLines("não foi possível verificar", "não foi possível verificar",
                                                        "não foi possível verificar")}))
            << c.name;
        EXPECT_EQ(Local("Tabela_INSS.dat"), InstalledBytes("Tabela_INSS.dat")) << c.name;
    }
    server.Delay(std::chrono::milliseconds(0));
}

TEST_F(UpdateFixture, ChangesOfPastMonthsNeedTheUsersYes)
{
    const std::string inss = InstalledBytes("Tabela_INSS.dat");
    // The 2025-01 line with another ceiling: months already paid would compute differently.
    std::string changed = Newer("Tabela_INSS.dat", kNewInssLine);
    const std::string old2025 = "2025-01;P|1518,00;7,5|2793,88;9|4190,83;12|8157,41;14|";
    changed.replace(changed.find(old2025), old2025.size(), "2025-01;P|1518,00;7,5|2793,88;9|4190,83;12|9000,00;14|");
    server.Serve("/tabelas/tab-inss.dat", changed);
    for (int answer : {kAnswerNo, kAnswerYes}) {
        messages.Clear();
        messages.QueueAnswer(answer);
        const auto results = Run();
        ASSERT_FALSE(messages.Entries().empty());
        EXPECT_EQ(messages.Entries()[0].kind, "ask");
        EXPECT_NE(messages.Entries()[0].text.find("- " + old2025), std::string::npos) << messages.Entries()[0].text;
        EXPECT_EQ(results[0].replaced, answer == kAnswerYes);
        EXPECT_EQ(Local("Tabela_INSS.dat"), answer == kAnswerYes ? changed : inss);
    }
}

TEST_F(UpdateFixture, WithoutAnAddressItSaysWhatToConfigure)
{
    settings.url2 = "  ";
    EXPECT_TRUE(Run().empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Typed in the tools window, not in the file by hand.
    EXPECT_NE(messages.Texts()[0].find("informe o endereço em \"Endereços de atualização\""), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find("chave URL2"), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find(settings.configurationFile.string()), std::string::npos);
}

TEST_F(UpdateFixture, AFileChosenOnDiskPassesTheSameChecks)
{
    const auto good = folder.Write("baixados/tab-irpf.dat", Newer("Tabela_IRPF.dat", kNewIrpfLine));
    const auto bad = folder.Write("baixados/tab-inss.dat", "# Kelvora\n2026-01;P|1621,00;sete|\n");
    const auto unknown = folder.Write("baixados/tabela.dat", "# Kelvora\n2026-01;P|1621,00;7,5|\n");

    auto result = InstallTableFromFile(good, conf, kMonth, messages);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->replaced);
    EXPECT_EQ(Local("Tabela_IRPF.dat"), Newer("Tabela_IRPF.dat", kNewIrpfLine));

    result = InstallTableFromFile(bad, conf, kMonth, messages);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->replaced);
    EXPECT_EQ(Local("Tabela_INSS.dat"), InstalledBytes("Tabela_INSS.dat"));

    EXPECT_FALSE(InstallTableFromFile(unknown, conf, kMonth, messages));
    EXPECT_NE(messages.Texts().back().find("INSS, IRPF ou Legislacao"), std::string::npos);
}

TEST_F(UpdateFixture, AFailedWriteLeavesTheInstalledFile)
{
    server.Serve("/tabelas/tab-inss.dat", Newer("Tabela_INSS.dat", kNewInssLine));
    FailingFileWriter failing;
    failing.failAfterBytes = 10;
    const auto results = UpdateTables(settings, conf, kMonth, messages, failing);
    EXPECT_FALSE(results[0].replaced);
    EXPECT_EQ(Local("Tabela_INSS.dat"), InstalledBytes("Tabela_INSS.dat"));
    EXPECT_TRUE(results[0].status.starts_with("não foi possível gravar")) << results[0].status;
}
