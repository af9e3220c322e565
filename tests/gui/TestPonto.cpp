#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>

#include "app/Screenshots.h"
#include "common/Encoding.h"
#include "documents/TemplatePaths.h"
#include "occurrences/OccurrenceTypes.h"
#include "support/A4Document.h"
#include "support/GuiSupport.h"
#include "worktime/EmployeeWorkTime.h"
#include "worktime/TfPonto.h"
#include "worktime/TimeRecordStore.h"

using namespace kelvora;

namespace {

// The grid's columns as the window lays them out.
constexpr int kSecondEntryColumn = 5;
constexpr int kSecondExitColumn = 6;
constexpr int kExitColumn = 4;
constexpr int kOvertimeColumn = 11;
constexpr int kNightColumn = 13;
constexpr int kRemarkColumn = 15;

// An employee of a 44-hour week (no schedule stated: 08:00–12:00, 13:00–17:00 Monday to Friday,
// 08:00–12:00 on Saturday) with a medical certificate on Tuesday 10 March 2026; today is
// 20 March 2026. The installed templates are in the program folder for the sheet.
struct Fixture : test::WindowFixture {
    Fixture() : WindowFixture(EncodeDate(2026, 3, 20) + 0.5)
    {
        AddEmployer("ANA LÚCIA PEREIRA");
        employee = AddEmployee("MARIA DAS DORES SANTOS");
        AddContract(employee, EncodeDate(2025, 1, 6), Money::FromReais(2200));
        Cursor& rows = DM().tblOCORRENCIAS;
        rows.Insert();
        rows.SetInteger("ID_DOM", employee);
        rows.SetDate("DATA", EncodeDate(2026, 3, 10));
        rows.SetDate("DATA_FIM", EncodeDate(2026, 3, 10));
        rows.SetInteger("TIPO", kMedicalCertificate);
        rows.Post();
        DM().SaveTable(rows);
        SelectEmployee(employee);
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install" / "modelos", paths.TemplatesDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    template <typename T>
    T* Child(const char* name) { return fPonto.findChild<T*>(QString::fromLatin1(name)); }
    QTableWidget* Grid() { return Child<QTableWidget>("gPonto"); }

    // Types `text` into the cell as a user does: a click at its centre, the text, Enter.
    void TypeInCell(int day, int column, const QString& text)
    {
        QTableWidget* grid = Grid();
        QTableWidgetItem* item = grid->item(day - 1, column);
        grid->scrollToItem(item);
        const QPoint centre = grid->visualItemRect(item).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(grid->currentItem(), item);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible()) editor = open;
        QVERIFY2(editor != nullptr, "no editor opened on the cell");
        editor->selectAll();
        test::TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the text on the next turn of the event loop.
        QTRY_COMPARE(item->text(), text);
    }
    QString Cell(int day, int column) { return Grid()->item(day - 1, column)->text(); }
    // The value the window shows beside the month's figure `label`; "-" when there is none.
    QString Total(const char* label)
    {
        for (QLabel* value : Child<QWidget>("pTotais")->findChildren<QLabel*>(QStringLiteral("lbValor")))
            if (value->property("figure").toString() == QString::fromUtf8(label))
                return value->text();
        return QStringLiteral("-");
    }

    // Runs `whileShown` inside the window's modal loop on March 2026, then closes it.
    void WithWindow(const std::function<void()>& whileShown)
    {
        test::WhenShown("fPonto", [this, whileShown](QWidget*) {
            whileShown();
            if (fPonto.isVisible()) test::ClickAtCentre(Child<QPushButton>("bFechar"));
            if (fPonto.isVisible()) fPonto.done(QDialog::Rejected);
        });
        fPonto.ExecuteOn(2026, 3);
    }

    int employee = 0;
    gui::TfPonto fPonto{*context, pages};
};

}  // namespace

class TestPonto : public QObject {
    Q_OBJECT
private slots:
    // A month never recorded shows the contract's schedule; a second shift typed on Tuesday 3
    // March from 20:00 to 23:00 is three hours of overtime, one at night; saved, the month is
    // stored day by day (the certificate's day and the Sundays without times) and the pay reads
    // the same hours.
    void OvertimeAndNightHoursAreTotalledAndStored()
    {
        Fixture f;
        f.WithWindow([&f] {
            QVERIFY(f.Child<QLabel>("lbSituacao")->text().contains(QStringLiteral("ainda não gravado")));
            QCOMPARE(f.Cell(3, kExitColumn), QStringLiteral("17:00"));
            QCOMPARE(f.Cell(3, kOvertimeColumn), QString());
            // The certificate's day: its name, and no time can be typed.
            QCOMPARE(f.Cell(10, kRemarkColumn), QStringLiteral("Atestado médico"));
            QVERIFY(!(f.Grid()->item(9, kExitColumn)->flags() & Qt::ItemIsEditable));
            QCOMPARE(f.Cell(1, kRemarkColumn), QStringLiteral("Domingo"));

            f.TypeInCell(3, kSecondEntryColumn, QStringLiteral("20:00"));
            f.TypeInCell(3, kSecondExitColumn, QStringLiteral("23:00"));
            QCOMPARE(f.Cell(3, kSecondExitColumn), QStringLiteral("23:00"));
            QCOMPARE(f.Cell(3, kOvertimeColumn), QStringLiteral("03:00"));
            QCOMPARE(f.Cell(3, kNightColumn), QStringLiteral("01:00"));
            // 21 weekdays of 8 hours (22 less the certificate's) and 4 Saturdays of 4: 184 normal
            // hours, and the 3 extra ones. One clock hour at night is 1 h 08 min 34 s of reduced
            // night hours.
            const std::pair<const char*, const char*> shown[] = {
                {"Horas trabalhadas", "187:00"},       {"Horas normais", "184:00"},
                {"Horas extras 50%", "03:00"},         {"Horas extras 100% (domingos e feriados)", "00:00"},
                {"Horas noturnas (relógio)", "01:00"}, {"Horas noturnas (hora reduzida)", "01:09"},
                {"Horas extras noturnas", "01:00"},    {"Horas faltantes", "00:00"}};
            for (const auto& [label, value] : shown) QCOMPARE(f.Total(label), QString::fromUtf8(value));
            const QString folder = qEnvironmentVariable("KELVORA_SCREENSHOTS");
            if (!folder.isEmpty()) f.fPonto.grab().save(QDir(folder).filePath(QStringLiteral("ponto.png")));

            test::ClickAtCentre(f.Child<QPushButton>("bGravar"));
            QCOMPARE(f.Child<QLabel>("lbSituacao")->text(), QStringLiteral("Mês gravado."));
        });
        QCOMPARE(f.messages.Unanswered(), 0);
        QVERIFY(f.messages.Texts().empty());

        const auto stored = ReadTimeRecordMonth(f.DM().tblPONTO, f.employee, 2026, 3);
        QVERIFY(stored.has_value());
        QCOMPARE(stored->size(), std::size_t(21 + 4));
        QCOMPARE(stored->at(3).times.secondEntry, std::optional<int>(20 * 60));
        QCOMPARE(stored->at(3).times.secondExit, std::optional<int>(23 * 60));
        QCOMPARE(stored->at(2).times.exit, std::optional<int>(17 * 60));
        QVERIFY(stored->count(10) == 0);
        QVERIFY(stored->count(1) == 0);

        const MonthWorkTime pay = WorkTimeOfMonth(f.DM(), f.employee, Money::FromReais(2200), 2026, 3);
        QVERIFY(pay.recorded);
        QCOMPARE(pay.error, std::string());
        QCOMPARE(pay.hours.overtime, 180);
        QCOMPARE(pay.hours.overtimeNight, 60);
        QCOMPARE(pay.hours.missing, 0);

        // Opened again, the month is read back as stored.
        f.WithWindow([&f] {
            QCOMPARE(f.Child<QLabel>("lbSituacao")->text(), QStringLiteral("Mês gravado."));
            QCOMPARE(f.Cell(3, kSecondExitColumn), QStringLiteral("23:00"));
            QCOMPARE(f.Cell(3, kOvertimeColumn), QStringLiteral("03:00"));
        });
    }

    // A month before LC 150 can be recorded, but the window says its hours are not paid; this one
    // is also before the admission.
    void AMonthBeforeTheLawIsMarked()
    {
        Fixture f;
        f.WithWindow([&f] { QVERIFY(f.Child<QLabel>("lbLei")->isHidden()); });
        test::WhenShown("fPonto", [&f](QWidget*) {
            QVERIFY(!f.Child<QLabel>("lbLei")->isHidden());
            QVERIFY(f.Child<QLabel>("lbLei")->text().contains(QStringLiteral("anterior à Lei Complementar 150")));
            // Before the admission (06/01/2025) no day is the contract's.
            QCOMPARE(f.Cell(4, kRemarkColumn), QStringLiteral("Fora do contrato"));
            QVERIFY(!(f.Grid()->item(3, kExitColumn)->flags() & Qt::ItemIsEditable));
            test::ClickAtCentre(f.Child<QPushButton>("bFechar"));
        });
        f.fPonto.ExecuteOn(2015, 5);
        QVERIFY(!f.fPonto.isVisible());
    }

    // A time that cannot be read is shown naming the day, and the month is not stored.
    void AnUnusableTimeIsRefused()
    {
        Fixture f;
        f.WithWindow([&f] {
            f.TypeInCell(4, kExitColumn, QStringLiteral("25:00"));
            QLabel* error = f.Child<QLabel>("lbErro");
            QVERIFY(error->isVisible());
            QVERIFY2(error->text().startsWith(QStringLiteral("Dia 04/03 (qua): \"25:00\" em Saída não é uma hora.")),
                     qPrintable(error->text()));
            test::ClickAtCentre(f.Child<QPushButton>("bGravar"));
            QCOMPARE(f.messages.Texts().size(), std::size_t(1));
            QVERIFY(f.messages.Texts()[0].rfind("Dia 04/03 (qua)", 0) == 0);
            // Leaving the month with the typing asks first.
            f.messages.QueueAnswer(kAnswerYes);
        });
        QVERIFY(!ReadTimeRecordMonth(f.DM().tblPONTO, f.employee, 2026, 3).has_value());
        QCOMPARE(f.messages.PendingAnswers(), std::size_t(0));
    }

    // "Imprimir" shows the "Folha de ponto" of the month as shown, on one A4 page: the heading,
    // every day with its times and remarks, the totals and the signatures.
    void TheSheetIsOneA4Page()
    {
        Fixture f;
        f.WithWindow([&f] {
            f.TypeInCell(3, kSecondEntryColumn, QStringLiteral("20:00"));
            f.TypeInCell(3, kSecondExitColumn, QStringLiteral("23:00"));
            test::ClickAtCentre(f.Child<QPushButton>("bImprimir"));
            f.messages.QueueAnswer(kAnswerYes);  // closing drops the unsaved typing
        });
        QVERIFY(f.pages.pages == std::vector<std::string>{kTimeSheetTemplate});
        // As the viewer fills it.
        const DocumentService::Page page = f.context->documents.ShowDocument(kTimeSheetTemplate);
        f.context->documents.ClearDocumentCode();
        QVERIFY2(page.ok, page.error.c_str());
        QVERIFY(page.filled);
        const QString html = QString::fromStdString(Cp1252ToUtf8(test::ReadFileBytes(page.file)));
        for (const char* expected : {"FOLHA DE PONTO", "MARÇO/2026", "MARIA DAS DORES SANTOS", "ANA LÚCIA PEREIRA",
                                     "Atestado médico", "Domingo", "20:00", "23:00", "Horas extras 50%",
                                     "Empregada</td>", "Empregadora</td>"})
            QVERIFY2(html.contains(QString::fromUtf8(expected)), expected);
        QVERIFY2(!html.contains(QLatin1Char('{')), "a placeholder was left unfilled");
        const auto document = test::A4Document(html, QStringLiteral("FolhaPonto"));
        QCOMPARE(document->pageCount(), 1);
    }
};

QTEST_MAIN(TestPonto)
#include "TestPonto.moc"
