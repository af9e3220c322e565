#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>

#include "common/Encoding.h"
#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"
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
    "2026-04;199,59|2428,80;0;0|2826,65;7,5;182,16|3751,05;15;394,16|4664,68;22,5;675,49|-1;27,5;908,73|";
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
    EXPECT_NE(LastText().find("a partir de 04/2026: antes progressiva; até 1.621,00 7,5 %"), std::string::npos)
        << "the new figures are shown: " << LastText();
    EXPECT_NE(LastText().find("SALARIO_MINIMO 1621 → 1700"), std::string::npos) << LastText();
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
        EXPECT_EQ(messages.Texts().front(),
                  "Nao foi possível realizar a conexão: o servidor respondeu com o código 404.")
            << c.name << ": the reason reaches the user";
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
        const char* reason;
    };
    const Case cases[] = {
        {"connection refused", test::RefusingAddress(), std::chrono::milliseconds(0),
         "não foi possível conectar ao servidor"},
        {"server slower than the time-out", server.Address(), std::chrono::milliseconds(1500),
         "a resposta do servidor não chegou a tempo ou foi interrompida"},
    };
    server.Serve("/tab-inss.dat", Newer("Tabela_INSS.dat", kNewInssLine));
    for (const Case& c : cases) {
        server.Delay(c.delay);
        settings.url2 = c.address;
        settings.timeout = std::chrono::milliseconds(300);
        messages.Clear();
        const auto results = Run();
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"Nao foi possível realizar a conexão: " + std::string(c.reason) + ".",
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
        EXPECT_NE(messages.Entries()[0].text.find("01/2025 a 12/2025: antes progressiva; até 1.518,00 7,5 %"),
                  std::string::npos)
            << messages.Entries()[0].text;
        EXPECT_NE(messages.Entries()[0].text.find("até 8.157,41 14 %\n    agora"), std::string::npos);
        EXPECT_NE(messages.Entries()[0].text.find("até 9.000,00 14 %"), std::string::npos);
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

// The installed lines in another order under a new header: the file is newer by its first line,
// but no month would compute differently. Nothing is written, nothing asked, and 8 000,00 in
// 03/2026 still owes 921,52 of INSS.
TEST_F(UpdateFixture, TheInstalledLinesInAnotherOrderInstallNothing)
{
    const std::string inss = InstalledBytes("Tabela_INSS.dat");
    std::vector<std::string> lines;
    for (std::size_t start = inss.find('\n') + 1; start < inss.size();) {
        const std::size_t end = std::min(inss.find('\n', start), inss.size());
        lines.push_back(inss.substr(start, end - start));
        start = end + 1;
    }
    std::string reversed = "# Kelvora - Tabela INSS - reordenada\n";
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) reversed += *line + "\n";
    server.Serve("/tabelas/tab-inss.dat", reversed);
    messages.QueueAnswer(kAnswerYes);
    const auto results = Run();
    EXPECT_EQ(results[0].status, "sem necessidade de atualização");
    EXPECT_FALSE(results[0].replaced);
    EXPECT_EQ(Local("Tabela_INSS.dat"), inss);
    for (const auto& entry : messages.Entries()) EXPECT_NE(entry.kind, "ask") << entry.text;
    TaxTables tables;
    test::ScriptedMessages quiet;
    LoadTaxTables(kMonth, conf, tables, quiet);
    Money base = Money::FromReais(8000);
    EXPECT_EQ(INSSValue(tables, base), Money::FromCents(92152));
}

// A rules file that loads without a fault because it holds nothing would give 03/2026 the rules of
// 1999: refused before any question, whatever the user would answer.
TEST_F(UpdateFixture, ARulesFileThatCoversLessIsRefusedBeforeAnyQuestion)
{
    server.Serve("/tabelas/tab-inss.dat", InstalledBytes("Tabela_INSS.dat"));
    server.Serve("/tabelas/tab-irpf.dat", InstalledBytes("Tabela_IRPF.dat"));
    server.Serve("/tabelas/legislacao.dat", "# Kelvora - legislacao vazia\n");
    messages.QueueAnswer(kAnswerYes);
    const auto results = Run();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].status, "recusada: o arquivo recebido tem erros; a tabela instalada foi mantida");
    EXPECT_FALSE(results[2].replaced);
    EXPECT_EQ(Local("Legislacao.dat"), InstalledBytes("Legislacao.dat"));
    for (const auto& entry : messages.Entries()) EXPECT_NE(entry.kind, "ask") << entry.text;
    EXPECT_NE(LastText().find("não dá valores a meses que o arquivo instalado cobre"), std::string::npos)
        << LastText();
}

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// An answer far above any table, a server that trickles one byte at a time and one that holds its
// headers back: each is cut off, soon, with its reason; nothing changes on disk.
TEST_F(UpdateFixture, DownloadsAreBoundedInSizeAndTime)
{
    struct Case {
        const char* name;
        std::function<void(test::LocalHttpServer&)> serve;
        const char* reason;
    };
    const std::string huge = Newer("Tabela_INSS.dat", kNewInssLine) + std::string(600 * 1024, '#');
    const Case cases[] = {
        {"600 KB", [&](test::LocalHttpServer& s) { s.Serve("/tab-inss.dat", huge); },
         "a resposta do servidor passa de 512 KB, o que nenhuma tabela tem"},
        {"one byte every 50 ms", [](test::LocalHttpServer& s) {
             s.Trickle("/tab-inss.dat", std::string(200, '#'), std::chrono::milliseconds(50));
         },
         "a resposta do servidor não chegou por inteiro em 1 s"},
        {"headers held back", [](test::LocalHttpServer& s) {
             s.Serve("/tab-inss.dat", "# Kelvora");
             s.Delay(std::chrono::milliseconds(2500));
         },
         "a resposta do servidor não chegou por inteiro em 1 s"},
    };
    for (const Case& c : cases) {
        test::LocalHttpServer caseServer;
        c.serve(caseServer);
        settings.url2 = caseServer.Address();
        settings.timeout = std::chrono::milliseconds(5000);
        settings.deadline = std::chrono::milliseconds(1000);
        messages.Clear();
        const auto start = std::chrono::steady_clock::now();
        const auto results = Run();
        EXPECT_LT(SecondsSince(start), 2.0) << c.name;
        ASSERT_FALSE(messages.Texts().empty()) << c.name;
        EXPECT_EQ(messages.Texts().front(), "Nao foi possível realizar a conexão: " + std::string(c.reason) + ".")
            << c.name;
        EXPECT_EQ(Local("Tabela_INSS.dat"), InstalledBytes("Tabela_INSS.dat")) << c.name;
        caseServer.Delay(std::chrono::milliseconds(0));
    }
}

// The fetching reports its progress and stops as soon as it is cancelled from another thread; the
// update then says so and changes nothing.
TEST_F(UpdateFixture, AFetchCanBeFollowedAndCancelled)
{
    server.Trickle("/tabelas/tab-inss.dat", std::string(100, '#'), std::chrono::milliseconds(20));
    std::atomic<bool> cancel{false};
    std::vector<std::uint64_t> seen;
    const auto start = std::chrono::steady_clock::now();
    const auto results = UpdateTables(settings, conf, kMonth, messages, AtomicFileWriter(), [&](const UpdateSettings& s) {
        return FetchTableFiles(s, &cancel, [&](std::size_t file, std::uint64_t bytes, std::uint64_t) {
            EXPECT_EQ(file, 0u);
            seen.push_back(bytes);
            if (bytes == 10) cancel = true;
        });
    });
    EXPECT_LT(SecondsSince(start), 1.5);
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(seen[9], 10u);
    EXPECT_LT(seen.back(), 100u) << "stopped before the end";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"A atualização das tabelas foi cancelada; nenhuma tabela foi alterada."});
    for (const FileUpdateResult& result : results) EXPECT_FALSE(result.replaced);
    EXPECT_EQ(Local("Tabela_INSS.dat"), InstalledBytes("Tabela_INSS.dat"));
}
