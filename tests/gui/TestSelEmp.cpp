#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/Screenshots.h"
#include "registration/RegistrationTasks.h"
#include "registration/RegistrationWindows.h"
#include "registration/TfCadDom.h"
#include "registration/TfSel_Emp.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

struct Fixture : test::WindowFixture {
    gui::RegistrationWindows windows{*context, calendar, pages, urls};
    gui::RegistrationTasks tasks{*context, windows, urls};
    gui::TfSel_Emp& fSel_Emp = *windows.fSel_Emp;
    Cursor& Dom() { return DM().tblDOM; }

    Fixture()
    {
        DM().tblEMP.Insert();
        DM().tblEMP.SetText("NOME", "ANA PAULA");
        DM().tblEMP.Post();
        context->selection.SelectEmployer();
        for (const char* nome : {"MARIA", "JOANA", "BEATRIZ"}) {
            Dom().Insert();
            Dom().SetText("NOME", nome);
            Dom().Post();
        }
    }

    QTableWidget* Grid(QWidget* list) { return list->findChild<QTableWidget*>(QStringLiteral("grid")); }
};

}  // namespace

class TestSelEmp : public QObject {
    Q_OBJECT
private slots:
    void cancellingReturnsToTheRowTheListOpenedOn()
    {
        Fixture f;
        f.Dom().Locate("ID", {Value::Int(2)});
        f.fSel_Emp.SetDataSource(f.Dom());
        f.fSel_Emp.SetNewVisible(false);
        test::WhenShown(QStringLiteral("fSel_Emp"), [&](QWidget* list) {
            QTableWidget* grid = f.Grid(list);
            QCOMPARE(grid->currentRow(), 1);
            grid->setCurrentCell(2, 0);
            QCOMPARE(f.Dom().AsText("NOME"), std::string("BEATRIZ"));
            grid->setCurrentCell(0, 0);
            QCOMPARE(f.Dom().AsText("NOME"), std::string("MARIA"));
            QTest::keyClick(grid, Qt::Key_Escape);
        });
        QCOMPARE(f.fSel_Emp.exec(), int(QDialog::Rejected));
        QCOMPARE(f.Dom().AsInteger("ID"), 2);

        test::WhenShown(QStringLiteral("fSel_Emp"), [&](QWidget* list) {
            f.Grid(list)->setCurrentCell(2, 0);
            list->findChild<QPushButton*>(QStringLiteral("bSelecionar"))->click();
        });
        QCOMPARE(f.fSel_Emp.exec(), int(QDialog::Accepted));
        QCOMPARE(f.Dom().AsText("NOME"), std::string("BEATRIZ"));
    }

    void newThenUndoFromTheListLeavesNoRow()
    {
        Fixture f;
        f.Dom().First();
        test::WhenShown(QStringLiteral("fSel_Emp"), [&](QWidget* list) {
            auto* novo = list->findChild<QPushButton*>(QStringLiteral("bNovo"));
            QVERIFY(novo->isVisible());
            test::WhenShown(QStringLiteral("fCadDom"), [&](QWidget* record) {
                QCOMPARE(f.Dom().State(), CursorState::Insert);
                QVERIFY(f.windows.fCadDom->EditUnlocked());
                test::TypeText(record->findChild<QLineEdit*>(QStringLiteral("dbNOME")),
                               QStringLiteral("nova"));
                gui::SaveWindowPictureIfAsked(*record, QStringLiteral("fCadDom-novo"));
                record->findChild<QPushButton*>(QStringLiteral("bUndo"))->click();
            });
            novo->click();
            QVERIFY(!f.windows.fCadDom->isVisible());
            QCOMPARE(f.Grid(list)->rowCount(), 3);
            QTest::keyClick(f.Grid(list), Qt::Key_Escape);
        });
        f.tasks.OtherButton();
        QCOMPARE(f.Dom().RecordCount(), 3);
        QCOMPARE(f.Dom().State(), CursorState::Browse);
        QCOMPARE(f.context->selection.CurrentEmployee, 1);
    }

    void theEmployeeChosenInOtherBecomesTheSelection()
    {
        Fixture f;
        f.Dom().First();
        test::WhenShown(QStringLiteral("fSel_Emp"), [&](QWidget* list) {
            QTableWidget* grid = f.Grid(list);
            const QPoint cell = grid->visualItemRect(grid->item(1, 0)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
            // Should the double click not close the list, the test fails instead of waiting.
            QVERIFY2(!list->isVisible(), "the double click did not choose the row");
        });
        f.tasks.OtherButton();
        QCOMPARE(f.context->selection.CurrentEmployee, 2);
        QCOMPARE(f.context->selection.EmployeeName, std::string("JOANA"));
    }
};

QTEST_MAIN(TestSelEmp)
#include "TestSelEmp.moc"
