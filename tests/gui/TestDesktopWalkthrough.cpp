#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/ProgramWindows.h"
#include "app/TfMain.h"
#include "common/WindowPlacement.h"
#include "documents/TfHTMLViewer.h"
#include "support/GuiSupport.h"

using namespace kelvora;

// The main tasks clicked through as a user does on a desktop: a real X server with a window
// manager (run by the test command under Xvfb and openbox), each button clicked at its centre.
// Every window that opens must lie whole on the screen's free area (less a taskbar's height) and
// every one of its buttons must be the widget under its own centre: nothing covers it.
class TestDesktopWalkthrough : public QObject {
    Q_OBJECT

    struct Program : test::ContextFolder {
        Program() : ContextFolder(EncodeDate(2026, 3, 10) + 0.4), viewer(*context), fMain(*context, viewer),
                    windows(*context, viewer, fMain), placement(paths.configurationFile)
        {
            std::filesystem::create_directories(paths.ConfDir());
            for (const char* file : {"Tabela_INSS.dat", "Tabela_IRPF.dat", "links.txt", "creditos.txt"})
                std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf" / file,
                                           paths.ConfDir() / file, std::filesystem::copy_options::skip_existing);
            std::filesystem::copy(std::filesystem::path(KELVORA_APPDIR), paths.appDir,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
            AddEmployer("ANA PAULA DE SOUZA");
            const int id = AddEmployee("MARIA DAS DORES SANTOS");
            AddContract(id, EncodeDate(2024, 2, 1), Money::FromReais(1518));
            SelectEmployee(id);
            qApp->installEventFilter(&placement);
            fMain.SetOnlineCheck([] { return false; });
        }
        ~Program() { qApp->removeEventFilter(&placement); }
        gui::TfHTMLViewer viewer;
        gui::TfMain fMain;
        gui::ProgramWindows windows;
        gui::WindowPlacement placement;
    };

    // The screen's free area less the taskbar a desktop keeps (KELVORA_TASKBAR pixels, default 40).
    static QRect FreeArea()
    {
        QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        area.setBottom(area.bottom() - qEnvironmentVariableIntValue("KELVORA_TASKBAR"));
        return area;
    }

    static void Picture(const QString& name)
    {
        const QString folder = qEnvironmentVariable("KELVORA_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // What is wrong with the window on screen: its frame off the free area, a button covered.
    static QStringList Faults(QWidget& window)
    {
        QStringList faults;
        const QRect frame = window.frameGeometry();
        if (!FreeArea().contains(frame))
            faults << QStringLiteral("%1: frame %2,%3 %4x%5 outside the free area %6x%7")
                          .arg(window.objectName()).arg(frame.x()).arg(frame.y()).arg(frame.width())
                          .arg(frame.height()).arg(FreeArea().width()).arg(FreeArea().height());
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->window() != &window || button->width() < 4) continue;
            const QPoint centre = button->mapToGlobal(button->rect().center());
            QWidget* under = QApplication::widgetAt(centre);
            if (under != button && !button->isAncestorOf(under))
                faults << QStringLiteral("%1: %2 (%3) is covered by %4")
                              .arg(window.objectName(), button->objectName(), button->text(),
                                   under ? under->objectName() + QLatin1Char('/') + under->metaObject()->className()
                                         : QStringLiteral("nothing"));
        }
        return faults;
    }

    // Clicks `button` at its centre and closes every window that opens from it (Esc, as a user),
    // checking each as it stands on the screen.
    static QStringList ClickThrough(QAbstractButton* button, QStringList& faults)
    {
        QStringList opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || opened.contains(modal->objectName())) return;
            poll.stop();
            QTest::qWait(300);  // the window manager frames and places it
            opened << modal->objectName();
            faults << Faults(*modal);
            Picture(QStringLiteral("passeio-") + modal->objectName());
            QTest::keyClick(modal, Qt::Key_Escape);
            if (modal->isVisible()) modal->close();
            poll.start(50);
        });
        poll.start(50);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        poll.stop();
        return opened;
    }

private slots:
    void theMainTasksOpenWholeOnTheScreen()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Program p;
        QVERIFY(p.ok);
        p.fMain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.fMain));
        QTest::qWait(300);
        p.fMain.FormActivate();
        QStringList faults = Faults(p.fMain);
        Picture(QStringLiteral("passeio-fMain"));
        const std::pair<const char*, const char*> tasks[] = {
            {"lbEmp", "fCadEmp"},           {"lbDom", "fCadDom"},
            {"LbSpeedButton4", "fContrato1"}, {"LbSpeedButton8", "fMapa"},
            {"LbSpeedButton5", "fHol"},     {"LbSpeedButton6", "fRecFerias"},
            {"LbSpeedButton7", "fDecimoTerceiroNew"}, {"LbSpeedButton9", "fDemissao"},
            {"btAltSal", "fAltSal"},        {"bRecomenda", "fHistorico"},
            {"LbSpeedButton12", "fGuias"},  {"LbSpeedButton1", "fFormularios"},
            {"LbSpeedButton11", "fHTMLViewer"}, {"LbSpeedButton13", "fTools"},
        };
        for (const auto& [name, window] : tasks) {
            auto* button = p.fMain.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button, name);
            const QStringList opened = ClickThrough(button, faults);
            QVERIFY2(!opened.isEmpty() && opened.first() == QLatin1String(window),
                     qPrintable(QLatin1String(name) + QStringLiteral(" opened ") + opened.join(QLatin1Char(','))));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void aWindowOpensWhereItWasLastClosed()
    {
        Program p;
        QVERIFY(p.ok);
        p.fMain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.fMain));
        QPoint closedAt;
        QPoint openedAt;
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* tools) {
            QTest::qWait(300);
            tools->move(FreeArea().topLeft() + QPoint(40, 30));
            QTest::qWait(300);
            closedAt = tools->frameGeometry().topLeft();
            QTest::keyClick(tools, Qt::Key_Escape);
        });
        QTest::mouseClick(p.fMain.findChild<QPushButton*>(QStringLiteral("LbSpeedButton13")), Qt::LeftButton);
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* tools) {
            QTest::qWait(300);
            openedAt = tools->frameGeometry().topLeft();
            QTest::keyClick(tools, Qt::Key_Escape);
        });
        QTest::mouseClick(p.fMain.findChild<QPushButton*>(QStringLiteral("LbSpeedButton13")), Qt::LeftButton);
        QVERIFY((openedAt - closedAt).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestDesktopWalkthrough)
#include "TestDesktopWalkthrough.moc"
