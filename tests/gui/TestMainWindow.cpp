#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>
#include <regex>

#include "app/Version.h"
#include "core/maintenance/LocalHttpServer.h"
#include "support/GuiSupport.h"
#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "app/TfMain.h"
#include "documents/TfHTMLViewer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using kelvora::gui::TfHTMLViewer;
using kelvora::gui::TfMain;

namespace {

const std::string kNotAvailable = "Esta função ainda não está disponível nesta versão do Kelvora.";
const std::string kAccessNoSelection =
    "Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o empregado.\nOs dois "
    "primeiros botões dão acesso a essas funções.";

// A program folder with its context, the viewer and the main window, the update prompt decided
// by the test (offline unless it says otherwise).
struct Program {
    Program()
    {
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install" / "help",
                              folder.paths.HelpDir(), std::filesystem::copy_options::recursive);
        main.SetOnlineCheck([this] { ++onlineChecks; return online; });
        main.SetDraw([this] { ++draws; return draw; });
    }
    AppContext& Context() { return *folder.context; }
    void AddFullSelection()
    {
        folder.AddEmployer("ANA PAULA");
        employee = folder.AddEmployee("MARIA");
        QVERIFY(folder.AddContract(employee, EncodeDate(2011, 3, 1), Money::FromReais(545)));
    }
    QPushButton* Button(const QString& name) { return main.findChild<QPushButton*>(name); }
    std::string Global(std::string_view key)
    {
        return ConfigurationFile(folder.paths.configurationFile)
            .ReadString(ConfigurationFile::kSection, key, "<missing>");
    }

    FixedClock clock{EncodeDate(2011, 7, 5) + 0.5};
    test::ScriptedMessages messages;
    test::ProgramFolder folder{clock, messages};
    TfHTMLViewer viewer{Context()};
    TfMain main{Context(), viewer};
    int employee = 0;
    bool online = false;
    int draw = 99;
    int onlineChecks = 0;
    int draws = 0;
};

// Closes the viewer as soon as it is shown, noting that it was and what it showed.
void CloseViewerWhenShown(TfHTMLViewer& viewer, QString& shownTitle)
{
    QTimer::singleShot(0, &viewer, [&viewer, &shownTitle] {
        if (viewer.isVisible()) shownTitle = viewer.windowTitle();
        viewer.done(QDialog::Accepted);
    });
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheTitleTheVersionAndTheButtons()
    {
        Program program;
        QVERIFY(program.folder.ok);
        program.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.main));
        QCOMPARE(program.main.windowTitle(), QStringLiteral("Kelvora - Orvalen"));
        QCOMPARE(program.main.findChild<QLabel*>("lbVers")->text(), QString::fromStdString(VersionCaption()));
        // Before the first activation, the captions of the creation.
        QCOMPARE(program.Button("lbEmp")->text(), QStringLiteral("--EMPREGADOR"));
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("--EMPREGADO"));

        const std::pair<const char*, const char*> tasks[] = {
            {"LbSpeedButton4", "   CONTRATAÇÃO DO EMPREGADO"},
            {"LbSpeedButton8", "   AFASTAMENTOS E OUTRAS OCORRÊNCIAS"},
            {"LbSpeedButton5", "   PAGAMENTOS MENSAIS"},
            {"LbSpeedButton6", "   FÉRIAS"},
            {"LbSpeedButton7", "   DÉCIMO-TERCEIRO SALÁRIO"},
            {"LbSpeedButton9", "   AVISO PRÉVIO E RESCISÃO DE CONTRATO"},
            {"btAltSal", "   ADIANTAMENTOS E ALTERAÇÕES SALARIAIS"},
            {"bRecomenda", "   HISTÓRICO DE MOVIMENTAÇÕES"},
            {"LbSpeedButton12", "   FGTS - GUIAS E OPÇÃO"},
            {"LbSpeedButton1", "   FORMULÁRIOS E RECIBOS"},
            {"LbSpeedButton11", "   PERGUNTAS E RESPOSTAS"},
            {"LbSpeedButton13", "   FERRAMENTAS E CONFIGURAÇÕES"},
        };
        int tag = 3;
        for (const auto& [name, caption] : tasks) {
            QPushButton* button = program.Button(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            QCOMPARE(button->property("Tag").toInt(), tag);
            // Its letter stands to its left.
            QPushButton* letter = program.Button(QStringLiteral("bLetra") + QChar('A' + tag - 1));
            QVERIFY(letter);
            QCOMPARE(letter->text(), QStringLiteral("[%1]").arg(QChar('A' + tag - 1)));
            QVERIFY(letter->geometry().right() < button->geometry().left());
            QCOMPARE(letter->y(), button->y());
            ++tag;
        }
        QCOMPARE(program.Button("lbEmp")->property("Tag").toInt(), 1);
        QCOMPARE(program.Button("lbDom")->property("Tag").toInt(), 2);
        QCOMPARE(program.Button("bLetraA")->text(), QStringLiteral("[A]"));
        QCOMPARE(program.Button("bSel")->text(), QStringLiteral("[O] OUTRO"));
        QCOMPARE(program.Button("bAjuda")->text(), QStringLiteral(" Ajuda"));
        QCOMPARE(program.Button("bFechar")->text(), QStringLiteral("Fechar"));
    }

    void headerCaptions()
    {
        Program program;
        program.main.show();
        program.main.FormActivate();
        QCOMPARE(program.Button("lbEmp")->text(), QStringLiteral("   << Clique aqui para cadastrar o EMPREGADOR >>"));
        QCOMPARE(program.Button("lbDom")->text(), QString());
        QVERIFY(!program.Button("lbDom")->isEnabled());
        QVERIFY(!program.Button("bSel")->isVisible());
        gui::SaveWindowPictureIfAsked(program.main, "fMain-sem-empregador");

        program.folder.AddEmployer("ANA PAULA");
        program.main.FormActivate();
        QCOMPARE(program.Button("lbEmp")->text(), QStringLiteral("ANA PAULA     <Empregadora>"));
        QCOMPARE(program.Button("lbDom")->text(),
                 QStringLiteral("   << Clique aqui para cadastrar um ou mais EMPREGADOS >>"));
        QVERIFY(program.Button("lbDom")->isEnabled());
        QVERIFY(!program.Button("bSel")->isVisible());
        QCOMPARE(program.Button("lbDom")->width(), program.Button("lbEmp")->width());

        program.folder.AddEmployee("JOÃO", "Masculino");
        program.main.FormActivate();
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("JOÃO     <Empregado>"));
        QVERIFY(program.Button("bSel")->isVisible());
        QVERIFY(program.Button("lbDom")->width() < program.Button("lbEmp")->width());
        QVERIFY(program.Button("lbDom")->geometry().right() < program.Button("bSel")->x());
        QVERIFY(!program.main.findChild<QLabel*>("pRescind")->isVisible());
        gui::SaveWindowPictureIfAsked(program.main, "fMain-com-empregado");
    }

    void inactiveMarkerShowsExactlyForALockedContract()
    {
        Program program;
        program.AddFullSelection();
        program.main.show();
        auto* pRescind = program.main.findChild<QLabel*>("pRescind");
        QCOMPARE(pRescind->text(), QStringLiteral("CONT. INATIVO"));
        program.main.FormActivate();
        QVERIFY(!pRescind->isVisible());

        // Reason 11 on 1 July: locked only from 31 July (the notice is being worked).
        QVERIFY(program.folder.AddTermination(program.employee, EncodeDate(2011, 7, 1), "11"));
        program.main.FormActivate();
        QVERIFY(!pRescind->isVisible());
        program.clock.Set(EncodeDate(2011, 7, 31) + 0.1);
        program.main.FormActivate();
        QVERIFY(pRescind->isVisible());
        QVERIFY(program.Context().selection.ContractLocked());
        QCOMPARE(pRescind->y(), program.Button("lbDom")->y() + 9);
        QVERIFY(program.Button("lbDom")->geometry().contains(pRescind->geometry()));
        gui::SaveWindowPictureIfAsked(program.main, "fMain-contrato-inativo");
    }

    void lettersWithAFullSelection()
    {
        Program program;
        program.AddFullSelection();
        program.main.show();
        program.main.FormActivate();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            program.messages.Clear();
            QString viewerTitle;
            if (letter == 'M') CloseViewerWhenShown(program.viewer, viewerTitle);
            QTest::keyClick(&program.main, Qt::Key(Qt::Key_A + (letter - 'A')));
            const auto texts = program.messages.Texts();
            if (letter == 'M') {
                QVERIFY(texts.empty());
                QCOMPARE(viewerTitle, QStringLiteral("Kelvora - Perguntas e respostas"));
            } else if (letter <= 'O') {
                QCOMPARE(texts, std::vector<std::string>{kNotAvailable});
            } else {
                QVERIFY2(texts.empty(), std::string(1, letter).c_str());  // "P" and after: nothing
            }
        }
    }

    void accessMessagesWithoutEmployer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("texts");
        const QString notAvailable = QString::fromStdString(kNotAvailable);
        const QString access = QString::fromStdString(kAccessNoSelection);
        QTest::newRow("A employer record") << int(Qt::Key_A) << QStringList{notAvailable};
        QTest::newRow("B employee record") << int(Qt::Key_B)
                                           << QStringList{"Você precisa, antes, cadastrar um empregador"};
        QTest::newRow("C contract") << int(Qt::Key_C)
                                    << QStringList{"Você precisa inicialmente cadastrar o empregador.\n"
                                                   "O primeiro botão dá acesso a essa função."};
        for (char letter = 'D'; letter <= 'L'; ++letter)
            QTest::newRow(qPrintable(QStringLiteral("%1 task").arg(letter)))
                << int(Qt::Key_A + (letter - 'A')) << QStringList{access};
        QTest::newRow("N tools") << int(Qt::Key_N) << QStringList{notAvailable};
        QTest::newRow("O other") << int(Qt::Key_O) << QStringList{notAvailable};
        QTest::newRow("F1 help") << int(Qt::Key_F1) << QStringList{notAvailable};
        QTest::newRow("P") << int(Qt::Key_P) << QStringList{};
        QTest::newRow("Z") << int(Qt::Key_Z) << QStringList{};
        QTest::newRow("1") << int(Qt::Key_1) << QStringList{};
    }
    void accessMessagesWithoutEmployer()
    {
        QFETCH(int, key);
        QFETCH(QStringList, texts);
        Program program;
        program.main.show();
        program.main.FormActivate();
        program.messages.Clear();
        // Pressed on a button of the window: the window sees the key all the same.
        QTest::keyClick(program.Button("LbSpeedButton5"), Qt::Key(key));
        QStringList shown;
        for (const std::string& text : program.messages.Texts()) shown << QString::fromStdString(text);
        QCOMPARE(shown, texts);
    }

    void contractNeedsAnEmployeeAfterTheEmployer()
    {
        Program program;
        program.folder.AddEmployer("ANA PAULA");
        program.main.show();
        program.main.FormActivate();
        program.messages.Clear();
        QTest::mouseClick(program.Button("bLetraC"), Qt::LeftButton);
        QCOMPARE(program.messages.Texts(),
                 std::vector<std::string>{"Você precisa antes cadastrar ou selecionar um empregado.\n"
                                          "O segundo botão dá acesso a essa função."});
        // With an employer the employee record passes its check.
        program.messages.Clear();
        QTest::mouseClick(program.Button("lbDom"), Qt::LeftButton);
        QCOMPARE(program.messages.Texts(), std::vector<std::string>{kNotAvailable});
    }

    void letterButtonsAndTaskButtonsRunTheSameTask()
    {
        Program program;
        program.main.show();
        program.main.FormActivate();
        for (const char* name : {"bLetraE", "LbSpeedButton5"}) {
            program.messages.Clear();
            QTest::mouseClick(program.Button(name), Qt::LeftButton);
            QCOMPARE(program.messages.Texts(), std::vector<std::string>{kAccessNoSelection});
        }
        program.messages.Clear();
        QString viewerTitle;
        CloseViewerWhenShown(program.viewer, viewerTitle);
        QTest::mouseClick(program.Button("bLetraM"), Qt::LeftButton);
        QVERIFY(!viewerTitle.isEmpty());
    }

    void theViewerClosingActivatesTheMainWindowAgain()
    {
        Program program;
        program.folder.AddEmployer("ANA PAULA");
        program.folder.AddEmployee("MARIA");
        const int joana = program.folder.AddEmployee("JOANA");
        program.main.show();
        program.main.FormActivate();
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("MARIA     <Empregada>"));

        // While the questions and answers are open, another employee becomes the last selected.
        QTimer::singleShot(0, &program.viewer, [&] {
            ConfigurationFile configuration(program.folder.paths.configurationFile);
            QVERIFY(configuration.WriteInteger("Global", "Dom", joana).ok);
            program.viewer.done(QDialog::Accepted);
        });
        QTest::mouseClick(program.Button("LbSpeedButton11"), Qt::LeftButton);
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("JOANA     <Empregada>"));
    }

    void aMessageClosingActivatesTheMainWindowAgain_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("E refused: no contract") << int(Qt::Key_E);
        QTest::newRow("N not available") << int(Qt::Key_N);
        QTest::newRow("F1 not available") << int(Qt::Key_F1);
    }
    void aMessageClosingActivatesTheMainWindowAgain()
    {
        QFETCH(int, key);
        Program program;
        program.folder.AddEmployer("ANA PAULA");
        program.folder.AddEmployee("MARIA");  // no contract: the tasks are refused
        const int joana = program.folder.AddEmployee("JOANA");
        program.main.show();
        program.main.FormActivate();
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("MARIA     <Empregada>"));

        // Meanwhile another employee becomes the last selected; the message's closing brings
        // the header and the configuration up to date.
        QVERIFY(ConfigurationFile(program.folder.paths.configurationFile).WriteInteger("Global", "Dom", joana).ok);
        program.messages.Clear();
        QTest::keyClick(&program.main, Qt::Key(key));
        QCOMPARE(program.messages.Texts().size(), std::size_t(1));
        QCOMPARE(program.Button("lbDom")->text(), QStringLiteral("JOANA     <Empregada>"));
    }

    void theActivationsOwnMessagesDoNotActivateItAgain()
    {
        Program program;
        program.folder.AddEmployer("ANA PAULA");
        const int maria = program.folder.AddEmployee("MARIA");
        // Thirty days from 6 June: the experience ends today, 5 July.
        QVERIFY(program.folder.AddContract(maria, EncodeDate(2011, 6, 6), Money::FromReais(545), "30 dias"));
        const std::string reminder = "Este contrato de experiência termina HOJE !!!";
        program.main.show();
        program.main.FormActivate();
        QCOMPARE(program.messages.Texts(), std::vector<std::string>{reminder});

        // The message of a task, then the activation it brings, with its reminder once.
        program.messages.Clear();
        QTest::keyClick(&program.main, Qt::Key_N);
        QCOMPARE(program.messages.Texts(), (std::vector<std::string>{kNotAvailable, reminder}));
    }

    void firstActivationWritesTheConfiguration()
    {
        Program program;
        program.folder.AddEmployer("ANA PAULA");
        const int id = program.folder.AddEmployee("MARIA");
        QCOMPARE(program.Global("Chave"), std::string("<missing>"));
        program.main.FormActivate();

        const std::string key = program.Global("Chave");
        QCOMPARE(key.size(), std::size_t(27));
        QVERIFY(std::regex_match(key, std::regex("[0-9A-F]{6}(-[0-9A-F]{6}){3}")));
        QCOMPARE(program.main.Settings().installKey, key);
        QCOMPARE(program.Global("Dom"), std::to_string(id));
        QCOMPARE(program.Global("INSS_Aliquota_Empregador"), std::string("0,12"));
        QCOMPARE(program.Global("URL_NIT"), std::string(ConfigurationFile::kDefaultURL_NIT));
        QCOMPARE(program.Global("URL_CEI"), std::string(ConfigurationFile::kDefaultURL_CEI));

        // A second activation keeps the key.
        program.main.FormActivate();
        QCOMPARE(program.Global("Chave"), key);
    }

    void welcomeTimerTakesTheFlagAndArmsTheUpdatePrompt()
    {
        Program program;
        program.main.FormActivate();
        QVERIFY(program.main.Timer1->isActive());
        QCOMPARE(program.main.Timer1->interval(), 100);
        QCOMPARE(program.Global("MostraBoasVindas"), std::string("<missing>"));
        QTRY_COMPARE(program.Global("MostraBoasVindas"), std::string("0"));
        // The welcome check armed the update prompt, which ran once: offline, so no draw.
        QCOMPARE(program.main.Timer2->interval(), 50);
        QTRY_COMPARE(program.onlineChecks, 1);
        QCOMPARE(program.draws, 0);
        QVERIFY(!program.main.Timer1->isActive());
        QVERIFY(!program.main.Timer2->isActive());
        QVERIFY(program.messages.Texts().empty());
    }

    void updatePrompt_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        const QString question = QStringLiteral("Você deseja verificar agora se existe uma nova versão do "
                                                "aplicativo 'Kelvora' disponível para download?");
        // "Sim" runs the version check: nothing listens on this machine's port 80.
        const QString site = QStringLiteral("http://127.0.0.1/kelvora");
        const QString later = QStringLiteral("Não foi possível estabelecer a conexão.");
        QTest::newRow("no update site") << QString() << true << 0 << kAnswerYes << QStringList{};
        QTest::newRow("offline") << site << false << 0 << 0 << QStringList{};
        QTest::newRow("draw 5") << site << true << 5 << 0 << QStringList{};
        QTest::newRow("draw 0, Não") << site << true << 0 << kAnswerNo << QStringList{question};
        QTest::newRow("draw 4, Sim") << site << true << 4 << kAnswerYes << QStringList{question, later};
        QTest::newRow("draw 4, closed") << site << true << 4 << kAnswerCancel << QStringList{question};
    }
    void updatePrompt()
    {
        QFETCH(QString, site);
        QFETCH(bool, online);
        QFETCH(int, draw);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        Program program;
        if (!site.isEmpty()) {
            ConfigurationFile configuration(program.folder.paths.configurationFile);
            QVERIFY(configuration.WriteString(ConfigurationFile::kSection, ConfigurationFile::kURL1, site.toStdString()));
        }
        program.online = online;
        program.draw = draw;
        if (answer) program.messages.QueueAnswer(answer);
        program.main.Timer2Timer();
        QStringList shown;
        for (const auto& entry : program.messages.Entries()) {
            shown << QString::fromStdString(entry.text);
            if (entry.kind == "ask") QCOMPARE(entry.buttons, std::string("SN"));
        }
        QCOMPARE(shown, texts);
        QCOMPARE(program.draws, online && !site.isEmpty() ? 1 : 0);
        // The prompt's closing activates the main window again, which arms the welcome check.
        QCOMPARE(program.main.Timer1->isActive(), !texts.isEmpty());
    }

    // "Sim" to the prompt fetches the version behind a progress bar whose "Cancelar" ends the
    // check at once, however long the server holds its answer.
    void theStartUpVersionCheckRunsOffTheWindowsThreadAndCanBeCancelled()
    {
        test::LocalHttpServer server;
        server.Serve("/v/versao.dat", "9.9");
        server.Delay(std::chrono::milliseconds(3000));
        Program program;
        ConfigurationFile configuration(program.folder.paths.configurationFile);
        QVERIFY(configuration.WriteString(ConfigurationFile::kSection, ConfigurationFile::kURL1,
                                          server.Address("/v")));
        program.online = true;
        program.draw = 4;
        program.messages.QueueAnswer(kAnswerYes);
        bool cancelled = false;
        test::WhenShown(QStringLiteral("pdObter"), [&](QWidget* progress) {
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
            test::ClickAtCentre(cancel);
            cancelled = true;
        });
        QElapsedTimer clock;
        clock.start();
        program.main.Timer2Timer();
        QVERIFY(cancelled);
        QVERIFY2(clock.elapsed() < 2500, std::to_string(clock.elapsed()).c_str());
        QCOMPARE(program.messages.Texts().back(), std::string("A verificação de novas versões foi cancelada."));
        server.Delay(std::chrono::milliseconds(0));
    }

    void bannerClickTogglesTheOtherButton()
    {
        Program program;
        program.main.show();
        auto* banner = program.main.findChild<QLabel*>("Image1");
        QPushButton* bSel = program.Button("bSel");
        QVERIFY(bSel->isEnabled());
        QTest::mouseClick(banner, Qt::LeftButton);
        QVERIFY(!bSel->isEnabled());
        QTest::mouseClick(banner, Qt::LeftButton);
        QVERIFY(bSel->isEnabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
