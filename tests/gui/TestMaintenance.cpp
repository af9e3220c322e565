#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "backup/BackupNames.h"
#include "core/maintenance/LocalHttpServer.h"
#include "maintenance/TfBackup.h"
#include "maintenance/TfTools.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

const DateTime kNow = EncodeDate(2026, 3, 10) + EncodeTime(9, 15, 0);

std::string InstalledBytes(const char* name)
{
    return test::ReadFileBytes(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / name);
}

struct Fixture : test::WindowFixture {
    gui::TfBackup fBackup{*context};
    gui::TfTools fTools{*context, urls, fBackup};
    int programEnds = 0;

    Fixture() : test::WindowFixture(kNow)
    {
        fBackup.SetRemovableMedia([] { return std::nullopt; });
        fBackup.SetProgramEnd([this] { ++programEnds; });
    }
    template <typename T = QWidget>
    T* InTools(const char* name) { return fTools.findChild<T*>(QString::fromLatin1(name)); }
    template <typename T = QWidget>
    T* InBackup(const char* name) { return fBackup.findChild<T*>(QString::fromLatin1(name)); }
    void Configure(std::string_view key, const std::string& value)
    {
        ConfigurationFile configuration(paths.configurationFile);
        QVERIFY(configuration.WriteString(ConfigurationFile::kSection, key, value).ok);
    }
};

}  // namespace

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void withoutAddressesTheToolsSayWhatToConfigure()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("FERRAMENTAS"));
            QCOMPARE(f.InTools<QPushButton>("LbSpeedButton10")->text(),
                     QStringLiteral("Verificação de existência de atualizações"));
            QCOMPARE(f.InTools<QPushButton>("LbSpeedButton1")->text(), QStringLiteral("Obter nova tabela de alíquotas"));
            QCOMPARE(f.InTools<QPushButton>("LbSpeedButton3")->text(),
                     QStringLiteral("Gerenciamento de cópias de segurança"));
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fTools"));
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 10), QStringList());
            f.InTools<QPushButton>("LbSpeedButton10")->click();
            f.InTools<QPushButton>("LbSpeedButton1")->click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        f.fTools.Execute();
        const auto texts = f.messages.Texts();
        QCOMPARE(texts.size(), std::size_t{2});
        QVERIFY(texts[0].find("informe o endereço em \"Endereços de atualização\"") != std::string::npos);
        QVERIFY(texts[0].find("chave URL1") != std::string::npos);
        QVERIFY(texts[1].find("chave URL2") != std::string::npos);
        QVERIFY(texts[1].find(f.paths.configurationFile.string()) != std::string::npos);
        QVERIFY(!f.fTools.isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void theUpdateAddressesAreTypedInTheToolsWindow()
    {
        Fixture f;
        f.Configure(ConfigurationFile::kURL2, "https://tabelas.exemplo");
        bool typed = false;
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* tools) {
            test::WhenShown(QStringLiteral("fEnderecos"), [&](QWidget* window) {
                auto* version = window->findChild<QLineEdit*>(QStringLiteral("edVersao"));
                auto* tables = window->findChild<QLineEdit*>(QStringLiteral("edTabelas"));
                QCOMPARE(tables->text(), QStringLiteral("https://tabelas.exemplo"));
                QCOMPARE(version->text(), QString());
                // A refused address is said and the window stays open to mend it.
                version->setFocus();
                QTest::keyClicks(version, QStringLiteral("www.exemplo.com.br"));
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bSalvar")), Qt::LeftButton);
                QVERIFY(window->isVisible());
                QCOMPARE(f.messages.Entries().size(), std::size_t{1});
                QVERIFY(f.messages.Entries()[0].text.find("deve começar por http:// ou https://") != std::string::npos);
                version->clear();
                QTest::keyClicks(version, QStringLiteral("https://www.exemplo.com.br/kelvora"));
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bSalvar")), Qt::LeftButton);
                QVERIFY(!window->isVisible());
                typed = true;
            });
            QTest::mouseClick(f.InTools<QPushButton>("bEnderecos"), Qt::LeftButton);
            QTest::keyClick(tools, Qt::Key_Escape);
        });
        f.fTools.Execute();
        QVERIFY(typed);
        const ConfigurationFile configuration(f.paths.configurationFile);
        QCOMPARE(configuration.URL1(), std::string("https://www.exemplo.com.br/kelvora"));
        QCOMPARE(configuration.URL2(), std::string("https://tabelas.exemplo"));
    }

    void tablesComeFromTheServerOrFromAFile()
    {
        Fixture f;
        test::LocalHttpServer server;
        const std::string inss = InstalledBytes("Tabela_INSS.dat");
        server.Serve("/t/tab-inss.dat", inss);
        server.Serve("/t/tab-irpf.dat", "<html>sem tabela</html>");
        f.Configure(ConfigurationFile::kURL2, server.Address("/t"));
        const auto chosen = f.folder.Write("baixado/Tabela_IRPF.dat", InstalledBytes("Tabela_IRPF.dat"));
        f.fTools.SetFileChooser([&] { return QString::fromStdString(chosen.string()); });
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* window) {
            f.InTools<QPushButton>("LbSpeedButton1")->click();
            f.InTools<QPushButton>("bArquivo")->click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        f.fTools.Execute();
        const auto texts = f.messages.Texts();
        std::string shown;
        for (const std::string& text : texts) shown += text + "\n---\n";
        QVERIFY2(texts.size() == 3, shown.c_str());  // nothing installed: no question about past months
        // No rules file served: the reason reaches the user.
        QVERIFY2(texts[0] == "Nao foi possível realizar a conexão: o servidor respondeu com o código 404.",
                 texts[0].c_str());
        QVERIFY2(texts[1].starts_with("Status das tabelas:\n\nTabela de INSS: atualizada com sucesso!\n"
                                      "Tabela de IRPF: não foi possível verificar\nLegislação: não foi possível verificar"),
                 texts[1].c_str());
        QVERIFY2(texts[2].starts_with("Tabela de IRPF (arquivo Tabela_IRPF.dat): atualizada com sucesso!"), texts[2].c_str());
        QCOMPARE(test::ReadFileBytes(f.paths.ConfDir() / "Tabela_INSS.dat"), inss);
        QCOMPARE(test::ReadFileBytes(f.paths.ConfDir() / "Tabela_IRPF.dat"), InstalledBytes("Tabela_IRPF.dat"));
    }

    void theTablesComeOffTheWindowsThreadAndCanBeCancelled()
    {
        Fixture f;
        test::LocalHttpServer server;
        // 2 000 bytes at one every 20 ms: 40 s unless cancelled.
        server.Trickle("/t/tab-inss.dat", std::string(2000, '#'), std::chrono::milliseconds(20));
        f.Configure(ConfigurationFile::kURL2, server.Address("/t"));
        bool cancelled = false;
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("pdObter"), [&](QWidget* progress) {
                auto* bar = progress->findChild<QProgressBar*>();
                QVERIFY(bar != nullptr);
                // The bar moves while the bytes come: this thread is free to draw it.
                QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 3000);
                gui::SaveWindowPictureIfAsked(*progress, QStringLiteral("pdObter"));
                auto* cancel = progress->findChild<QPushButton*>();
                QVERIFY(cancel != nullptr);
                QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
                QTest::mouseClick(cancel, Qt::LeftButton);
                cancelled = true;
            });
            f.InTools<QPushButton>("LbSpeedButton1")->click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QElapsedTimer clock;
        clock.start();
        f.fTools.Execute();
        QVERIFY(cancelled);
        QVERIFY2(clock.elapsed() < 5000, std::to_string(clock.elapsed()).c_str());
        QCOMPARE(f.messages.Texts(),
                 std::vector<std::string>{"A atualização das tabelas foi cancelada; nenhuma tabela foi alterada."});
    }

    void theVersionCheckRunsOffTheWindowsThreadAndCanBeCancelled()
    {
        Fixture f;
        test::LocalHttpServer server;
        server.Serve("/v/versao.dat", "9.9");
        server.Delay(std::chrono::milliseconds(3000));  // the headers held back
        f.Configure(ConfigurationFile::kURL1, server.Address("/v"));
        bool cancelled = false;
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* window) {
            test::WhenShown(QStringLiteral("pdObter"), [&](QWidget* progress) {
                auto* cancel = progress->findChild<QPushButton*>();
                QVERIFY(cancel != nullptr);
                QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
                QTest::mouseClick(cancel, Qt::LeftButton);
                cancelled = true;
            });
            f.InTools<QPushButton>("LbSpeedButton10")->click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QElapsedTimer clock;
        clock.start();
        f.fTools.Execute();
        QVERIFY(cancelled);
        QVERIFY2(clock.elapsed() < 2500, std::to_string(clock.elapsed()).c_str());
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"A verificação de novas versões foi cancelada."});
        server.Delay(std::chrono::milliseconds(0));
    }

    void backupsAreListedCreatedAndDeleted()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fBackup"), [&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Manutenção de cópias de segurança"));
            auto* list = f.InBackup<QListWidget>("lbBackups");
            auto* restore = f.InBackup<QPushButton>("bRecupera");
            auto* remove = f.InBackup<QPushButton>("bDel");
            QCOMPARE(f.InBackup<QLineEdit>("edLocal")->text(), QString::fromStdString(f.paths.BackupDir().string()));
            QVERIFY(!f.InBackup<QRadioButton>("rbRemovivel")->isVisible());
            QCOMPARE(list->count(), 0);
            QVERIFY(!restore->isEnabled() && !remove->isEnabled());

            f.InBackup<QPushButton>("LbSpeedButton2")->click();
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Operação concluída."});
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QStringLiteral("10-03-2026  09:15:00"));
            QVERIFY(std::filesystem::exists(f.paths.BackupDir() / "kv_0100_2026-03-10-091500.tar.gz"));
            list->setCurrentRow(0);
            QVERIFY(restore->isEnabled() && remove->isEnabled());
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fBackup"));
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 10), QStringList());

            // Typing clears the list; a relative folder is refused.
            test::TypeText(f.InBackup<QLineEdit>("edLocal"), QStringLiteral("x"));
            QCOMPARE(list->count(), 0);
            QVERIFY(!restore->isEnabled());
            f.InBackup<QPushButton>("LbSpeedButton1")->click();
            QCOMPARE(list->count(), 0);
            f.InBackup<QLineEdit>("edLocal")->setText(QStringLiteral("copias"));
            f.InBackup<QPushButton>("LbSpeedButton2")->click();
            QCOMPARE(f.messages.Texts().back(), std::string("Diretório inválido"));

            f.InBackup<QLineEdit>("edLocal")->setText(QString::fromStdString(f.paths.BackupDir().string()));
            f.InBackup<QPushButton>("LbSpeedButton1")->click();
            list->setCurrentRow(0);
            f.messages.QueueAnswer(kAnswerYes);
            remove->click();
            QCOMPARE(f.messages.Texts().back(),
                     std::string("O backup \"10-03-2026  09:15:00\" vai ser excluído.\nVocê confirma a operação?"));
            QCOMPARE(list->count(), 0);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        f.fBackup.Execute();
        QVERIFY(ListBackups(f.paths.BackupDir()).empty());
    }

    void removableMediaIsOfferedWhenMounted()
    {
        Fixture f;
        const auto medium = f.folder.Path() / "media/ana/PENDRIVE";
        std::filesystem::create_directories(medium);
        f.fBackup.SetRemovableMedia([medium] { return std::optional<std::filesystem::path>(medium); });
        test::WhenShown(QStringLiteral("fBackup"), [&](QWidget* window) {
            auto* option = f.InBackup<QRadioButton>("rbRemovivel");
            QVERIFY(option->isVisible());
            QVERIFY(option->text().contains(QString::fromStdString(medium.string())));
            option->click();
            f.InBackup<QPushButton>("LbSpeedButton2")->click();
            QCOMPARE(f.InBackup<QListWidget>("lbBackups")->count(), 1);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        f.fBackup.Execute();
        QCOMPARE(ListBackups(medium).size(), std::size_t{1});
    }

    void aRestoreEndsTheProgramWithTheBackupInPlace()
    {
        Fixture f;
        QVERIFY(f.AddEmployer("ANA") != 0);
        std::string saved;
        test::WhenShown(QStringLiteral("fBackup"), [&](QWidget* window) {
            f.InBackup<QPushButton>("LbSpeedButton2")->click();
            saved = test::ReadFileBytes(f.paths.DataDir() / "Empregador.xml");
            QVERIFY(f.AddEmployer("BIA") != 0);
            f.clock.Set(kNow + 1.0 / 86400);
            f.InBackup<QListWidget>("lbBackups")->setCurrentRow(0);
            f.messages.Clear();
            f.messages.QueueAnswer(kAnswerYes);
            f.messages.QueueAnswer(kAnswerYes);
            f.InBackup<QPushButton>("bRecupera")->click();
            QVERIFY(!window->isVisible());
        });
        f.fBackup.Execute();
        QCOMPARE(f.programEnds, 1);
        QCOMPARE(f.messages.Texts().back(), std::string("PRONTO!\nO aplicativo será fechado agora"));
        QCOMPARE(test::ReadFileBytes(f.paths.DataDir() / "Empregador.xml"), saved);
        QCOMPARE(ListBackups(f.paths.BackupDir()).size(), std::size_t{2});  // the one restored and the data in use
    }
};

QTEST_MAIN(TestMaintenance)
#include "TestMaintenance.moc"
