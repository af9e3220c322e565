#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>

#include "app/Version.h"
#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "app/TfMain.h"
#include "common/UrlOpener.h"
#include "documents/TfHTMLViewer.h"
#include "help/HelpWindows.h"
#include "help/TfCentralAjuda.h"
#include "help/TfCreditos.h"
#include "help/TfCredInst.h"
#include "help/TfLinks.h"
#include "help/TfOla.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using namespace kelvora::gui;

namespace {

class RecordingUrls final : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// A program folder with the installed help pages and information files, the pictures of the
// help windows, the main window and the help windows over it. The booklet is "opened" by
// recording its name.
struct Program {
    Program()
    {
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
        std::filesystem::copy(install / "help", folder.paths.HelpDir(), std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(install / "conf/links.txt", folder.paths.ConfDir() / "links.txt");
        std::filesystem::copy_file(install / "conf/creditos.txt", folder.paths.ConfDir() / "creditos.txt");
        std::filesystem::create_directories(folder.paths.ImagesDir());
        for (const char* name : {"ban5small-help.png", "kelvora-48.png", "kelvora-128.png"}) {
            QImage picture(48, 48, QImage::Format_RGB32);
            picture.fill(Qt::darkBlue);
            picture.save(QString::fromStdString((folder.paths.ImagesDir() / name).string()), "PNG");
        }
        main = std::make_unique<TfMain>(Context(), viewer);
        main->SetOnlineCheck([] { return false; });
        help = std::make_unique<HelpWindows>(Context(), viewer, urls, *main, [this](const QString& file) {
            opened << file;
            return openWorks;
        });
    }
    AppContext& Context() { return *folder.context; }
    std::filesystem::path Links() const { return folder.paths.ConfDir() / "links.txt"; }
    void WriteLinks(const std::string& bytes) const { std::ofstream(Links(), std::ios::binary) << bytes; }

    FixedClock clock{EncodeDate(2011, 7, 5) + 0.5};
    test::ScriptedMessages messages;
    test::ProgramFolder folder{clock, messages};
    TfHTMLViewer viewer{Context()};
    RecordingUrls urls;
    QStringList opened;
    bool openWorks = true;
    std::unique_ptr<TfMain> main;
    std::unique_ptr<HelpWindows> help;
};

// Runs `action` on the modal window named `name` once it is up (then closes it if still open);
// `seen` says whether it came. The watch ends with the returned timer, so a window that never
// came is not watched for by the next test.
[[nodiscard]] std::unique_ptr<QTimer> WhenModal(const QString& name, std::function<void(QDialog&)> action,
                                                bool* seen)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, [watch, name, action, seen] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal->objectName() != name || !modal->isVisible()) return;
        watch->stop();
        *seen = true;
        action(*modal);
        if (modal->isVisible()) modal->reject();
    });
    watch->start(5);
    return timer;
}

template <typename T>
T* Find(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found) qWarning("no child named %s", qPrintable(name));
    return found;
}

void Press(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

QStringList LinkCaptions(TfLinks& links)
{
    QStringList captions;
    for (int i = 0;; ++i) {
        auto* button = links.findChild<QPushButton*>(QStringLiteral("bLink%1").arg(i));
        if (!button) break;
        captions << button->text();
    }
    return captions;
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void linksWindowMakesAButtonPerEntryAndOpensItsTarget()
    {
        Program program;
        program.WriteLinks("T\xEDtulo sem dois pontos\n  eSocial  :  https://www.esocial.gov.br/  \n"
                           "Lei: https://www.planalto.gov.br:443/ccivil_03/leis/lcp/lcp150.htm\n");
        TfLinks& links = program.help->Links();
        QVERIFY(links.Reload());
        QCOMPARE(LinkCaptions(links), (QStringList{QStringLiteral("eSocial"), QStringLiteral("Lei")}));
        QPushButton* second = Find<QPushButton>(links, QStringLiteral("bLink1"));
        QCOMPARE(second->toolTip(), QStringLiteral("https://www.planalto.gov.br:443/ccivil_03/leis/lcp/lcp150.htm"));
        QCOMPARE(second->geometry().topLeft(), QPoint(22, 22 * 1 + 10));
        second->click();
        Find<QPushButton>(links, QStringLiteral("bLink0"))->click();
        QCOMPARE(program.urls.urls, (std::vector<std::string>{
                                        "https://www.planalto.gov.br:443/ccivil_03/leis/lcp/lcp150.htm",
                                        "https://www.esocial.gov.br/"}));
        SaveWindowPictureIfAsked(links, QStringLiteral("TestHelp-fLinks"));
    }

    void linksAreReadAgainAtEveryShowingWithoutDuplicates()
    {
        Program program;
        TfLinks& links = program.help->Links();
        bool seen = false;
        const auto watch1 = WhenModal(QStringLiteral("fLinks"), [](QDialog&) {}, &seen);
        links.Execute();
        QVERIFY(seen);
        const QStringList installed = LinkCaptions(links);
        QVERIFY(installed.size() >= 5);
        seen = false;
        const auto watch2 = WhenModal(QStringLiteral("fLinks"), [](QDialog&) {}, &seen);
        links.Execute();
        QVERIFY(seen);
        QCOMPARE(LinkCaptions(links), installed);
        QCOMPARE(links.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^bLink"))).size(),
                 installed.size());

        program.WriteLinks("Um: https://a.example/\n");
        QVERIFY(links.Reload());
        QCOMPARE(LinkCaptions(links), QStringList{QStringLiteral("Um")});
        program.WriteLinks("");
        QVERIFY(links.Reload());
        QVERIFY(LinkCaptions(links).isEmpty());
        QCOMPARE(links.Targets().size(), std::size_t(0));
    }

    void missingLinksFileIsSaidAndNothingShows()
    {
        Program program;
        std::filesystem::remove(program.Links());
        bool seen = false;
        const auto watch3 = WhenModal(QStringLiteral("fLinks"), [](QDialog&) {}, &seen);
        program.help->Links().Execute();
        QApplication::processEvents();
        QVERIFY(!seen);
        QCOMPARE(program.messages.Texts().size(), std::size_t(1));
        QVERIFY(program.messages.Texts()[0].find("links.txt") != std::string::npos);
    }

    void helpCentreButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("&4 links") << "bLinks" << "fLinks";
        QTest::newRow("&5 welcome") << "bMensagem" << "fOla";
        QTest::newRow("&6 institutional credits") << "bCredInst" << "fCredInst";
        QTest::newRow("&7 about") << "bSobre" << "fCreditos";
        QTest::newRow("&2 questions") << "bPerguntas" << "fHTMLViewer";
        QTest::newRow("&3 manual") << "bManual" << "fHTMLViewer";
    }
    void helpCentreButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        Program program;
        bool centre = false;
        bool opened = false;
        QString page;
        const auto watch4 = WhenModal(QStringLiteral("fCentralAjuda"), [&](QDialog& dialog) {
            const auto watch5 = WhenModal(window, [&](QDialog& shown) {
                if (auto* browser = shown.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")))
                    page = browser->source().fileName();
            }, &opened);
            Find<QPushButton>(dialog, button)->click();
        }, &centre);
        // F1 on the main window, as the user asks for help.
        QTest::keyClick(program.main.get(), Qt::Key_F1);
        QVERIFY(centre);
        QVERIFY(opened);
        if (button == QLatin1String("bPerguntas")) QCOMPARE(page, QStringLiteral("NewFAQ1.html"));
        if (button == QLatin1String("bManual")) QCOMPARE(page, QStringLiteral("AjudaInicial2.html"));
        QCOMPARE(program.messages.Texts(), std::vector<std::string>{});
    }

    void helpCentreCaptionsAndAjudaButton()
    {
        Program program;
        bool centre = false;
        QStringList captions;
        const auto watch6 = WhenModal(QStringLiteral("fCentralAjuda"), [&](QDialog& dialog) {
            for (const char* name : {"bCartilha", "bPerguntas", "bManual", "bLinks", "bMensagem", "bCredInst", "bSobre"})
                captions << Find<QPushButton>(dialog, QLatin1String(name))->text();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Central de Ajuda"));
            SaveWindowPictureIfAsked(dialog, QStringLiteral("TestHelp-fCentralAjuda"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }, &centre);
        Find<QPushButton>(*program.main, QStringLiteral("bAjuda"))->click();
        QVERIFY(centre);
        QCOMPARE(captions, (QStringList{QStringLiteral("&1 - Cartilha do Empregado Doméstico"),
                                        QStringLiteral("&2 - Perguntas mais frequentes"),
                                        QStringLiteral("&3 - Manual do programa"),
                                        QStringLiteral("&4 - Links úteis"),
                                        QStringLiteral("&5 - Mensagem da Orvalen"),
                                        QStringLiteral("&6 - Créditos institucionais"),
                                        QStringLiteral("&7 - Sobre o aplicativo")}));
    }

    void bookletOpensInTheSystemViewerOrIsSaidMissing()
    {
        Program program;
        program.help->OpenBooklet();
        QVERIFY(program.opened.isEmpty());
        QCOMPARE(program.messages.Texts().size(), std::size_t(1));
        QVERIFY(program.messages.Texts()[0].find("ManualKelvora.pdf") != std::string::npos);

        program.messages.Clear();
        const std::filesystem::path booklet = program.folder.paths.appDir / "docs" / "ManualKelvora.pdf";
        std::filesystem::create_directories(booklet.parent_path());
        std::ofstream(booklet) << "%PDF-1.4\n";
        program.help->OpenBooklet();
        QCOMPARE(program.opened, QStringList{QString::fromStdString(booklet.string())});
        QVERIFY(program.messages.Texts().empty());

        program.openWorks = false;  // no PDF viewer on the computer
        program.help->OpenBooklet();
        QCOMPARE(program.messages.Texts().size(), std::size_t(1));
        QVERIFY(program.messages.Texts()[0].find("leitor de PDF") != std::string::npos);
    }

    void welcomeShowsOnceAtTheFirstStart()
    {
        Program program;
        bool seen = false;
        QString text;
        const auto watch7 = WhenModal(QStringLiteral("fOla"), [&](QDialog& ola) {
            text = Find<QTextBrowser>(ola, QStringLiteral("RichEdit1"))->toPlainText();
            QCOMPARE(Find<QTextBrowser>(ola, QStringLiteral("RichEdit1"))->focusPolicy(), Qt::NoFocus);
            QVERIFY(!Find<QLabel>(ola, QStringLiteral("Image1"))->pixmap().isNull());
            SaveWindowPictureIfAsked(ola, QStringLiteral("TestHelp-fOla"));
            Find<QPushButton>(ola, QStringLiteral("bFechar"))->click();
        }, &seen);
        program.main->FormActivate();
        QTRY_VERIFY(seen);
        QVERIFY(text.contains(QStringLiteral("Bem-vindo(a) ao Kelvora")));
        QCOMPARE(ConfigurationFile(program.folder.paths.configurationFile)
                     .ReadString(ConfigurationFile::kSection, "MostraBoasVindas", "?"),
                 std::string("0"));

        // The next activations find the flag at 0: no welcome.
        seen = false;
        const auto watch8 = WhenModal(QStringLiteral("fOla"), [](QDialog&) {}, &seen);
        program.main->FormActivate();
        QTest::qWait(400);
        QVERIFY(!seen);
    }

    void welcomeWithoutItsTextSaysSo()
    {
        Program program;
        std::filesystem::remove(program.folder.paths.HelpDir() / "Boasvindas.html");
        TfOla ola(program.folder.paths, program.messages);
        QVERIFY(!ola.LoadError().empty());
        ola.Execute();
        QCOMPARE(program.messages.Texts().size(), std::size_t(1));
        QVERIFY(program.messages.Texts()[0].find("Boasvindas.html") != std::string::npos);
    }

    void aboutHiddenPictureComesWithAuthorshipThenName_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Autoria then name") << QStringList{"lbAutoria", "lbAutor"} << true;
        QTest::newRow("name then Autoria") << QStringList{"lbAutor", "lbAutoria"} << false;
        QTest::newRow("name, Autoria, name") << QStringList{"lbAutor", "lbAutoria", "lbAutor"} << false;
        QTest::newRow("Autoria twice then name") << QStringList{"lbAutoria", "lbAutoria", "lbAutor"} << false;
    }
    void aboutHiddenPictureComesWithAuthorshipThenName()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, shown);
        Program program;
        TfCreditos& about = program.help->Creditos();
        bool seen = false;
        bool visible = false;
        bool timing = false;
        const auto watch9 = WhenModal(QStringLiteral("fCreditos"), [&](QDialog& dialog) {
            QCOMPARE(Find<QLabel>(dialog, QStringLiteral("lbVersao"))->text(),
                     QString::fromStdString(VersionLine()));
            QCOMPARE(Find<QLabel>(dialog, QStringLiteral("lbAutor"))->text(),
                     QStringLiteral("Equipe de desenvolvimento do Kelvora"));
            for (const QString& name : clicks) Press(Find<QWidget>(dialog, name));
            visible = Find<QLabel>(dialog, QStringLiteral("pnlFigura"))->isVisible();
            timing = Find<QTimer>(dialog, QStringLiteral("Timer1"))->isActive();
            if (visible) SaveWindowPictureIfAsked(dialog, QStringLiteral("TestHelp-fCreditos-figura"));
            QTest::keyClick(&dialog, Qt::Key_Return);  // Enter closes
        }, &seen);
        about.Execute();
        QVERIFY(seen);
        QCOMPARE(visible, shown);
        QCOMPARE(timing, shown);
        QVERIFY(!about.isVisible());
        QVERIFY(!Find<QTimer>(about, QStringLiteral("Timer1"))->isActive());
    }

    void aboutSequenceStartsAgainAtEveryShowing()
    {
        Program program;
        TfCreditos& about = program.help->Creditos();
        bool seen = false;
        const auto watch10 = WhenModal(QStringLiteral("fCreditos"), [&](QDialog& dialog) {
            Press(Find<QWidget>(dialog, QStringLiteral("lbAutor")));  // spoils this showing's sequence
        }, &seen);
        about.Execute();
        QVERIFY(seen);
        seen = false;
        bool visible = false;
        const auto watch11 = WhenModal(QStringLiteral("fCreditos"), [&](QDialog& dialog) {
            Press(Find<QWidget>(dialog, QStringLiteral("lbAutoria")));
            Press(Find<QWidget>(dialog, QStringLiteral("lbAutor")));
            visible = Find<QLabel>(dialog, QStringLiteral("pnlFigura"))->isVisible();
        }, &seen);
        about.Execute();
        QVERIFY(seen);
        QVERIFY(visible);
    }

    void aboutPictureDriftsOnEachTick()
    {
        Program program;
        TfCreditos& about = program.help->Creditos();
        QLabel* panel = Find<QLabel>(about, QStringLiteral("pnlFigura"));
        const QPoint start = panel->pos();
        // Ticks: a draw of 99 moves; first tick draws limits 5 and steps +13 (draw 2) both ways.
        std::vector<int> draws{99, 5, 2, 5, 2, 99, 99};
        std::size_t next = 0;
        about.SetRandom([&](int) { return next < draws.size() ? draws[next++] : 0; });
        about.Timer1Timer();
        QCOMPARE(panel->pos(), start);
        about.Timer1Timer();
        about.Timer1Timer();
        QCOMPARE(panel->pos(), start + QPoint(26, 26));
    }

    void institutionalCreditsNameEachRole()
    {
        Program program;
        bool seen = false;
        QStringList names;
        const auto watch12 = WhenModal(QStringLiteral("fCredInst"), [&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("CRÉDITOS INSTITUCIONAIS"));
            for (int i = 1; i <= 5; ++i) names << Find<QLabel>(dialog, QStringLiteral("lbNome%1").arg(i))->text();
            SaveWindowPictureIfAsked(dialog, QStringLiteral("TestHelp-fCredInst"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }, &seen);
        program.help->CredInst().Execute();
        QVERIFY(seen);
        QCOMPARE(names, (QStringList{QStringLiteral("Helena Martins Duarte"), QStringLiteral("Roberto Carvalho Lima"),
                                     QStringLiteral("Cláudia Ferreira Nunes"), QStringLiteral("Paulo Henrique Azevedo"),
                                     QStringLiteral("Marta Ribeiro Sales")}));
    }
};

QTEST_MAIN(TestHelp)
#include "TestHelp.moc"
