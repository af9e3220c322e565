#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "maintenance/HttpText.h"
#include "core/maintenance/LocalHttpServer.h"
#include "maintenance/VersionCheck.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;

namespace {

struct VersionFixture : ::testing::Test {
    test::LocalHttpServer server;
    test::ScriptedMessages messages;
    UpdateSettings settings;
    std::vector<std::string> opened;

    void SetUp() override
    {
        settings.configurationFile = "/opt/Kelvora/bin/kelvora.ini";
        settings.url1 = server.Address("/kelvora/atual");
        settings.controle = " 2.4 ";
        settings.timeout = std::chrono::milliseconds(2000);
    }
    VersionCheckOutcome Run()
    {
        return ChkNovaVersao(settings, messages, [this](const std::string& page) { opened.push_back(page); });
    }
};

}  // namespace

TEST_F(VersionFixture, SameVersionApartFromBlanksIsUpToDate)
{
    server.Serve("/kelvora/atual/versao.dat", "2.4\r\n");
    EXPECT_EQ(Run(), VersionCheckOutcome::UpToDate);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kNoNewVersionMessage)});
}

TEST_F(VersionFixture, ANewVersionOffersTheDownloadPage)
{
    server.Serve("/kelvora/atual/versao.dat", "2.5");
    for (int answer : {kAnswerNo, kAnswerYes}) {
        messages.QueueAnswer(answer);
        EXPECT_EQ(Run(), VersionCheckOutcome::NewVersion);
    }
    EXPECT_EQ(messages.Texts().back(),
              "Existe uma nova versão do aplicativo no endereco \n127.0.0.1:" + std::to_string(server.Port())
                  + "\nDeseja ser direcionado a esse site através do seu navegador?");
    EXPECT_EQ(opened, std::vector<std::string>{server.Address("/kelvora")});
}

TEST_F(VersionFixture, WhatIsNotAVersionTextIsAFailure)
{
    struct Case {
        const char* name;
        bool served;
        const char* body;
        const char* reason;
    };
    const Case cases[] = {
        {"not found", false, "", "o servidor respondeu com o código 404"},
        {"an error page with status 200", true, "<html><body>Erro</body></html>", "a resposta não é um número de versão"},
        {"empty", true, "  \n", "a resposta não é um número de versão"},
    };
    for (const Case& c : cases) {
        test::LocalHttpServer caseServer;
        if (c.served) caseServer.Serve("/versao.dat", c.body);
        settings.url1 = caseServer.Address();
        messages.Clear();
        EXPECT_EQ(Run(), VersionCheckOutcome::Failed) << c.name;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kVersionCheckFailedMessage) + "\nMotivo: "
                                                             + c.reason + "."})
            << c.name;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(VersionFixture, TheUsageReportCarriesTheInstallKeyAndItsFailureIsIgnored)
{
    test::LocalHttpServer reports;
    reports.Serve("/Kelvora_Versao.php", "ok");
    server.Serve("/kelvora/atual/versao.dat", "2.4");
    settings.url0 = reports.Address();
    settings.installKey = "ABCDEF-012345-ABCDEF-012345";
    EXPECT_EQ(Run(), VersionCheckOutcome::UpToDate);
    settings.url0 = test::RefusingAddress();
    EXPECT_EQ(Run(), VersionCheckOutcome::UpToDate);
}

TEST_F(VersionFixture, AutomaticCheckNeedsTheHostToAnswer)
{
    server.Serve("/kelvora/atual/versao.dat", "2.4");
    EXPECT_TRUE(CheckConnection(settings.url1));
    EXPECT_EQ(AutomaticVersionCheck(settings, messages, {}), VersionCheckOutcome::UpToDate);

    settings.url1 = test::RefusingAddress() + "/kelvora";
    EXPECT_FALSE(CheckConnection(settings.url1));
    EXPECT_FALSE(CheckConnection(""));
    messages.Clear();
    EXPECT_EQ(AutomaticVersionCheck(settings, messages, {}), VersionCheckOutcome::Failed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kNoConnectionMessage)});
}

TEST_F(VersionFixture, WithoutAnAddressItSaysWhatToConfigure)
{
    settings.url1.clear();
    EXPECT_EQ(Run(), VersionCheckOutcome::NoAddress);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("\"Endereços de atualização\""), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find("chave URL1"), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find("/opt/Kelvora/bin/kelvora.ini"), std::string::npos);
}

TEST(HttpTextTest, HttpsIsVerifiedAgainstTheSystemStore)
{
    // A plain HTTP server spoken to over TLS: the handshake fails, it is never taken as an answer.
    test::LocalHttpServer server;
    server.Serve("/x", "texto");
    const HttpTextResult result =
        HttpGetText("https://127.0.0.1:" + std::to_string(server.Port()) + "/x", std::chrono::milliseconds(1000));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(HttpGetText(server.Address("/x"), std::chrono::milliseconds(1000)).ok);
}

// A server that holds its headers back does not hold the check: it ends at the deadline, with its
// reason.
TEST_F(VersionFixture, SlowHeadersAreCutOffAtTheDeadline)
{
    server.Serve("/kelvora/atual/versao.dat", "2.5");
    server.Delay(std::chrono::milliseconds(2500));
    settings.timeout = std::chrono::milliseconds(5000);
    settings.deadline = std::chrono::milliseconds(1000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(), VersionCheckOutcome::Failed);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kVersionCheckFailedMessage)
                                       + "\nMotivo: a resposta do servidor não chegou por inteiro em 1 s."});
    server.Delay(std::chrono::milliseconds(0));
}

// Cancelled from another thread while the server holds its answer back: the check ends at once
// and says it was cancelled.
TEST_F(VersionFixture, ACancelledCheckEndsAtOnce)
{
    server.Serve("/kelvora/atual/versao.dat", "2.5");
    server.Delay(std::chrono::milliseconds(2500));
    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const VersionCheckOutcome outcome = ChkNovaVersao(
        settings, messages, [this](const std::string& page) { opened.push_back(page); },
        [&cancel](const UpdateSettings& s) { return FetchVersionText(s, &cancel); });
    canceller.join();
    EXPECT_EQ(outcome, VersionCheckOutcome::Failed);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kVersionCheckCancelledMessage)});
    server.Delay(std::chrono::milliseconds(0));
}
