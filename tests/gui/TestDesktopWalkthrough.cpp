#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <cstdlib>
#include <xcb/xcb.h>

#include "app/ProgramWindows.h"
#include "app/TfMain.h"
#include "common/WindowPlacement.h"
#include "documents/TfHTMLViewer.h"
#include "payroll/HatchedCover.h"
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

    // The outer rectangle of `window` as the X server has it: the window manager's frame around it
    // (the child of the root window that holds it). Read from the server, not from the toolkit,
    // which may have asked for the frame before the window manager had put it on.
    static QRect ServerFrame(QWidget& window)
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11) return {};
        xcb_connection_t* connection = x11->connection();
        auto top = static_cast<xcb_window_t>(window.winId());
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
            if (!tree) return {};
            const xcb_window_t parent = tree->parent;
            const xcb_window_t root = tree->root;
            std::free(tree);
            if (parent == root || parent == XCB_WINDOW_NONE) break;
            top = parent;
        }
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr);
        if (!geometry) return {};
        const QRect frame(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                          geometry->height + 2 * geometry->border_width);
        std::free(geometry);
        return frame;
    }

    // Waits until the window manager has framed `window` (its frame larger than its inside) and
    // the window is up: where it stands is then where the user sees it.
    static bool Framed(QWidget& window)
    {
        return QTest::qWaitFor([&] {
            return window.isVisible() && window.isActiveWindow() && ServerFrame(window).size() != window.size();
        }, 10000);
    }

    // The page of a stack that shows every page at once (the current one raised over the rest)
    // which holds `widget` or is it; the stack in `stack`. Nothing when `widget` lies in none.
    static QWidget* StackedPage(QWidget* widget, QStackedLayout*& stack)
    {
        for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget()) {
            stack = qobject_cast<QStackedLayout*>(page->parentWidget()->layout());
            if (stack && stack->stackingMode() == QStackedLayout::StackAll && stack->indexOf(page) >= 0) return page;
            if (page->isWindow()) break;
        }
        stack = nullptr;
        return nullptr;
    }

    // A button lies under another widget on purpose in two designs only: a hatched cover laid over
    // a part (the button inside that part) until there is something to show, and the current page
    // of a stack over a button of another page of the same stack. Any other widget over a button
    // hides it by mistake, and so does a page that is not the current one over a button of the
    // current page.
    static bool CoveredOnPurpose(QAbstractButton* button, QWidget* under)
    {
        if (auto* cover = dynamic_cast<gui::HatchedCover*>(under))
            return cover->parentWidget() && cover->parentWidget()->isAncestorOf(button);
        QStackedLayout* coverStack = nullptr;
        QWidget* coverPage = StackedPage(under, coverStack);
        if (!coverPage || coverPage != coverStack->currentWidget()) return false;
        QStackedLayout* buttonStack = nullptr;
        QWidget* buttonPage = StackedPage(button, buttonStack);
        return buttonStack == coverStack && buttonPage != coverPage;
    }

    // What is wrong with the window on screen: its frame off the free area, a button covered.
    static QStringList Faults(QWidget& window)
    {
        QStringList faults;
        const QRect frame = ServerFrame(window);
        if (!FreeArea().contains(frame))
            faults << QStringLiteral("%1: frame %2,%3 %4x%5 outside the free area %6x%7")
                          .arg(window.objectName()).arg(frame.x()).arg(frame.y()).arg(frame.width())
                          .arg(frame.height()).arg(FreeArea().width()).arg(FreeArea().height());
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->window() != &window || button->width() < 4) continue;
            const QPoint centre = button->mapToGlobal(button->rect().center());
            QWidget* under = QApplication::widgetAt(centre);
            if (under != button && !button->isAncestorOf(under) && !CoveredOnPurpose(button, under))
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
            opened << modal->objectName();
            if (!Framed(*modal)) faults << modal->objectName() + QStringLiteral(": not framed by the window manager");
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
        QVERIFY(Framed(p.fMain));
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

    // The check tells a cover made on purpose from a widget over a button by mistake.
    void theCoverCheckTellsAPurposeFromAMistake()
    {
        QDialog window;
        window.setObjectName(QStringLiteral("janela"));
        auto* column = new QVBoxLayout(&window);
        const auto button = [](const QString& name, QWidget* parent) {
            auto* made = new QPushButton(name, parent);
            made->setObjectName(name);
            made->setMinimumSize(120, 30);
            return made;
        };
        // A hatched cover over a part: the part's button is meant to be hidden.
        auto* part = new QWidget(&window);
        auto* partRow = new QHBoxLayout(part);
        partRow->addWidget(button(QStringLiteral("bSobCapa"), part));
        column->addWidget(part);
        new gui::HatchedCover(QStringLiteral("capa"), part);
        // A stack showing every page: the current page over a button of the other page is meant;
        // the other page raised over the current page's button is a mistake.
        auto* area = new QWidget(&window);
        area->setMinimumHeight(60);
        auto* stack = new QStackedLayout(area);
        stack->setStackingMode(QStackedLayout::StackAll);
        auto* other = new QFrame(area);
        other->setAutoFillBackground(true);
        auto* otherRow = new QHBoxLayout(other);
        otherRow->addWidget(button(QStringLiteral("bPaginaDeBaixo"), other));
        auto* current = new QFrame(area);
        current->setObjectName(QStringLiteral("paginaAtual"));
        current->setAutoFillBackground(true);
        auto* currentRow = new QHBoxLayout(current);
        currentRow->addWidget(button(QStringLiteral("bPaginaAtual"), current));
        stack->addWidget(other);
        stack->addWidget(current);
        stack->setCurrentWidget(current);
        column->addWidget(area);
        // A plain panel laid over a button by mistake.
        auto* row = new QWidget(&window);
        row->setMinimumHeight(50);
        column->addWidget(row);
        QPushButton* hidden = button(QStringLiteral("bEncoberto"), row);
        hidden->move(5, 5);
        auto* panel = new QFrame(row);
        panel->setObjectName(QStringLiteral("painel"));
        panel->setAutoFillBackground(true);
        panel->setGeometry(0, 0, 200, 50);
        panel->raise();

        window.show();
        QVERIFY(Framed(window));
        QStringList faults = Faults(window);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().contains(QStringLiteral("bEncoberto")) && faults.first().contains(QStringLiteral("painel")),
                 qPrintable(faults.first()));
        // The page below raised over the current one: the current page's button is covered.
        other->raise();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::widgetAt(current->mapToGlobal(current->rect().center())) != current; }, 10000));
        faults = Faults(window);
        QCOMPARE(faults.size(), 2);
        QVERIFY2(faults.join(QLatin1Char(' ')).contains(QStringLiteral("bPaginaAtual")), qPrintable(faults.join(QLatin1Char(' '))));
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
            QVERIFY(Framed(*tools));
            const QRect placed = ServerFrame(*tools);
            tools->move(FreeArea().topLeft() + QPoint(40, 30));
            QVERIFY(QTest::qWaitFor([&] { return ServerFrame(*tools) != placed; }, 10000));
            closedAt = ServerFrame(*tools).topLeft();
            QTest::keyClick(tools, Qt::Key_Escape);
        });
        QTest::mouseClick(p.fMain.findChild<QPushButton*>(QStringLiteral("LbSpeedButton13")), Qt::LeftButton);
        test::WhenShown(QStringLiteral("fTools"), [&](QWidget* tools) {
            QVERIFY(Framed(*tools));
            openedAt = ServerFrame(*tools).topLeft();
            QTest::keyClick(tools, Qt::Key_Escape);
        });
        QTest::mouseClick(p.fMain.findChild<QPushButton*>(QStringLiteral("LbSpeedButton13")), Qt::LeftButton);
        QVERIFY(!closedAt.isNull() && !openedAt.isNull());
        QVERIFY((openedAt - closedAt).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestDesktopWalkthrough)
#include "TestDesktopWalkthrough.moc"
