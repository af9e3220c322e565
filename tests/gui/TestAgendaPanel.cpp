// "O que vence" in the main window: the lines at start-up, most urgent first and overdue in red,
// a click opening the window that settles a line, the export to a calendar file and the printable
// check of the contracts. With KELVORA_SCREENSHOTS set, the panel and the report over the demo
// data are saved as pictures.

#include <QDesktopServices>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>

#include "agenda/ContextAgenda.h"
#include "agenda/ContractCheckReport.h"
#include "agenda/Obligation.h"
#include "app/AgendaPanel.h"
#include "app/Screenshots.h"
#include "app/TfMain.h"
#include "data/DemoData.h"
#include "documents/TfHTMLViewer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::gui::AgendaPanel;
using kelvora::gui::TfHTMLViewer;
using kelvora::gui::TfMain;

namespace {

// A program folder whose two employees have no pay sheet: their salaries and guides since the
// admission are overdue. ANA (admitted first) is not the one selected.
struct Program {
    explicit Program(DateTime today = EncodeDate(2026, 3, 10) + 0.5) : clock(today)
    {
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install" / "modelos",
                              folder.paths.TemplatesDir(), std::filesystem::copy_options::recursive);
        main.SetOnlineCheck([] { return false; });
    }
    void TwoEmployees()
    {
        folder.AddEmployer("ANA PAULA");
        ana = folder.AddEmployee("ANA");
        QVERIFY(folder.AddContract(ana, EncodeDate(2025, 11, 3), Money::FromReais(1700)));
        bia = folder.AddEmployee("BIA");
        QVERIFY(folder.AddContract(bia, EncodeDate(2026, 2, 2), Money::FromReais(1800)));
        QVERIFY(folder.SelectEmployee(bia));
    }
    AppContext& Context() { return *folder.context; }
    AgendaPanel& Panel() { return *main.Agenda(); }
    QListWidget& List() { return *Panel().findChild<QListWidget*>(QStringLiteral("lstVence")); }
    QPushButton& Button(const char* name) { return *Panel().findChild<QPushButton*>(QLatin1String(name)); }

    FixedClock clock;
    test::ScriptedMessages messages;
    test::ProgramFolder folder{clock, messages};
    TfHTMLViewer viewer{Context()};
    TfMain main{Context(), viewer};
    int ana = 0, bia = 0;
};

void ClickItem(QListWidget& list, int row)
{
    const QRect rect = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

// Closes the viewer as soon as it is shown, keeping the page it showed.
void CloseViewerWhenShown(TfHTMLViewer& viewer, QString& page, bool picture = false)
{
    QTimer::singleShot(0, &viewer, [&viewer, &page, picture] {
        if (viewer.isVisible()) {
            if (auto* browser = viewer.findChild<QTextBrowser*>()) page = browser->toPlainText();
            if (picture) kelvora::gui::SaveWindowPictureIfAsked(viewer, QStringLiteral("conferir-contrato"));
        }
        viewer.done(QDialog::Accepted);
    });
}

}  // namespace

class TestAgendaPanel : public QObject {
    Q_OBJECT
private slots:
    void showsTheObligationsAtStartUpOverdueFirstAndInRed()
    {
        Program p;
        p.TwoEmployees();
        p.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.main));
        p.main.FormActivate();
        QVERIFY(p.Panel().isVisible());
        // Beside the buttons, and the whole window on a 1366 by 768 screen.
        QVERIFY(p.main.width() <= 1366);
        QVERIFY(p.Panel().mapTo(&p.main, QPoint(0, 0)).x() >= p.main.centralWidget()->width());
        const auto& obligations = p.Panel().Obligations();
        QVERIFY(obligations.size() > 4);
        QCOMPARE(p.List().count(), int(obligations.size()));
        // ANA's first instalment of the 2025 thirteenth (30/11/2025 a Sunday: due 28/11) is the
        // oldest overdue line.
        const Obligation& first = obligations.front();
        QVERIFY(first.overdue);
        QCOMPARE(first.employeeId, p.ana);
        QCOMPARE(first.title, std::string("13º salário de 2025 – 1ª parcela"));
        QCOMPARE(p.List().item(0)->text(),
                 QStringLiteral("28/11/2025  VENCIDO  ANA\n13º salário de 2025 – 1ª parcela"));
        QCOMPARE(p.List().item(0)->foreground().color(), QColor(Qt::red));
        // The lines still to come are black, in date order, after the overdue ones.
        bool sawPending = false;
        for (int i = 0; i < p.List().count(); ++i) {
            const Obligation& o = obligations[std::size_t(i)];
            if (!o.overdue) sawPending = true;
            QVERIFY(!(sawPending && o.overdue));
            QCOMPARE(p.List().item(i)->foreground().color() == QColor(Qt::red), o.overdue);
        }
        QVERIFY(sawPending);
        QVERIFY(p.messages.Texts().empty());
    }

    void aClickOpensTheWindowThatSettlesTheLineForItsEmployee()
    {
        Program p;
        p.TwoEmployees();
        int opened = 0, selectedWhenOpened = 0;
        p.main.SetTaskAction(kTaskThirteenth, [&] {
            opened = kTaskThirteenth;
            selectedWhenOpened = p.Context().selection.CurrentEmployee;
        });
        p.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.main));
        p.main.FormActivate();
        QCOMPARE(p.Context().selection.CurrentEmployee, p.bia);
        ClickItem(p.List(), 0);  // ANA's first instalment
        QCOMPARE(opened, kTaskThirteenth);
        QCOMPARE(selectedWhenOpened, p.ana);
        QVERIFY(p.messages.Texts().empty());
    }

    void exportsTheComingYearAndASecondExportKeepsTheIds()
    {
        Program p;
        p.TwoEmployees();
        test::TempFolder out;
        const QString file = QString::fromStdString((out.Path() / "agenda.ics").string());
        p.Panel().SetFileChooser([&] { return file; });
        p.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.main));
        p.main.FormActivate();
        QPushButton& exportar = p.Button("bExportar");
        QVERIFY(exportar.isVisible() && exportar.isEnabled());
        QTest::mouseClick(&exportar, Qt::LeftButton, {}, exportar.rect().center());
        const std::string first = test::ReadFileBytes(out.Path() / "agenda.ics");
        const DateTime today = p.clock.Today();
        const auto year = ContextAgenda(p.Context(), today, today + kAgendaExportDays);
        std::size_t events = 0;
        for (std::size_t at = 0; (at = first.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++events;
        QCOMPARE(events, year.size());
        QCOMPARE(p.messages.Texts().size(), std::size_t(1));
        QVERIFY(p.messages.Texts()[0].rfind(std::to_string(year.size()) + " compromissos até 10/03/2027", 0) == 0);
        // A change (BIA's contract ends) and a second export: the events kept have the same ids.
        QVERIFY(p.folder.AddTermination(p.bia, EncodeDate(2026, 3, 20), "12"));
        QTest::mouseClick(&exportar, Qt::LeftButton, {}, exportar.rect().center());
        const std::string second = test::ReadFileBytes(out.Path() / "agenda.ics");
        QVERIFY(second != first);
        for (const Obligation& o : year)
            if (o.employeeId == p.ana) QVERIFY(second.find("UID:" + o.uid) != std::string::npos);
        QVERIFY(second.find("UID:rescisao-" + std::to_string(p.bia)) != std::string::npos);
        // Nothing chosen: nothing written, nothing said.
        p.Panel().SetFileChooser([] { return QString(); });
        QTest::mouseClick(&exportar, Qt::LeftButton, {}, exportar.rect().center());
        QCOMPARE(p.messages.Texts().size(), std::size_t(2));
    }

    void theCheckOfTheContractsIsShownAsAPrintableReport()
    {
        Program p;
        p.TwoEmployees();
        p.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.main));
        p.main.FormActivate();
        QString page;
        CloseViewerWhenShown(p.viewer, page);
        QPushButton& conferir = p.Button("bConferir");
        QTest::mouseClick(&conferir, Qt::LeftButton, {}, conferir.rect().center());
        QVERIFY(page.contains(QStringLiteral("CONFERÊNCIA DOS CONTRATOS")));
        QVERIFY(page.contains(QStringLiteral("Meses sem folha de pagamento: 11/2025 a 02/2026 (4 meses).")));
        QVERIFY(page.contains(QStringLiteral("Mês sem folha de pagamento: 02/2026.")));
        QVERIFY(page.contains(QStringLiteral("Calcular e gravar a folha de cada mês em Pagamentos mensais.")));
        QVERIFY(page.contains(QStringLiteral("PAGAMENTOS MENSAIS")));
        QCOMPARE(p.Context().selection.CurrentEmployee, p.bia);

        // A link of the report closes it and opens its window for its employee.
        int opened = 0, selectedWhenOpened = 0;
        p.main.SetTaskAction(kTaskMonthlyPay, [&] {
            opened = kTaskMonthlyPay;
            selectedWhenOpened = p.Context().selection.CurrentEmployee;
        });
        bool closed = false;
        QTimer::singleShot(0, &p.viewer, [&] {
            QVERIFY(p.viewer.isVisible());
            QDesktopServices::openUrl(QUrl(QString::fromStdString(TaskLink(kTaskMonthlyPay, p.ana))));
            closed = !p.viewer.isVisible();
            if (!closed) p.viewer.done(QDialog::Accepted);
        });
        QTest::mouseClick(&conferir, Qt::LeftButton, {}, conferir.rect().center());
        QVERIFY(closed);
        QCOMPARE(opened, kTaskMonthlyPay);
        QCOMPARE(selectedWhenOpened, p.ana);
    }

    // The pictures of the panel and of the report over the demo data (only with KELVORA_SCREENSHOTS).
    void picturesOverTheDemoData()
    {
        if (qEnvironmentVariableIsEmpty("KELVORA_SCREENSHOTS")) QSKIP("KELVORA_SCREENSHOTS não definido");
        FixedClock clock{EncodeDate(2011, 2, 10) + 0.5};
        test::ScriptedMessages messages;
        test::ProgramFolder folder{clock, messages};
        folder.context.reset();  // the demo tables replace the empty ones
        QVERIFY(MakeDemoData(folder.paths.DataDir(), 20110705, 4).errors.empty());
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install" / "modelos",
                              folder.paths.TemplatesDir(), std::filesystem::copy_options::recursive);
        folder.context = std::make_unique<AppContext>(folder.paths, clock, messages);
        QVERIFY(folder.context->Start());
        TfHTMLViewer viewer{*folder.context};
        TfMain main{*folder.context, viewer};
        main.SetOnlineCheck([] { return false; });
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.FormActivate();
        QTest::qWait(200);
        kelvora::gui::SaveWindowPictureIfAsked(main, QStringLiteral("o-que-vence"));
        QString page;
        CloseViewerWhenShown(viewer, page, true);
        main.Agenda()->ShowContractCheck();
        QVERIFY(page.contains(QStringLiteral("CONFERÊNCIA DOS CONTRATOS")));
    }
};

QTEST_MAIN(TestAgendaPanel)
#include "TestAgendaPanel.moc"
