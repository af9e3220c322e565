#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "common/DocumentNumbers.h"
#include "registration/RegistrationWindows.h"
#include "registration/RequiredFields.h"
#include "registration/ChildrenRecord.h"
#include "registration/TfCadDom.h"
#include "registration/TfSel_Emp.h"
#include "support/GuiSupport.h"

using namespace kelvora;
using gui::TfCadDom;

namespace {

struct Fixture : test::WindowFixture {
    gui::RegistrationWindows windows{*context, calendar, pages, urls};
    TfCadDom& fCadDom = *windows.fCadDom;

    template <typename T = QLineEdit>
    T* Find(const char* name) { return fCadDom.findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    Cursor& Dom() { return DM().tblDOM; }

    Fixture()
    {
        DM().tblEMP.Insert();
        DM().tblEMP.SetText("NOME", "ANA PAULA");
        DM().tblEMP.SetText("SEXO", "FEM.");
        DM().tblEMP.Post();
        context->selection.SelectEmployer();
    }

    int AddEmployee(const char* nome, const char* cpf = "")
    {
        Dom().Insert();
        const int id = Dom().AsInteger("ID");
        Dom().SetText("NOME", nome);
        Dom().SetText("SEXO", "FEM.");
        if (*cpf) Dom().SetText("CPF", cpf);
        Dom().SetDate("DATANASC", EncodeDate(1980, 1, 1));
        Dom().Post();
        return id;
    }

    void Show()
    {
        fCadDom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fCadDom));
    }

    // Everything the record needs but the birth date, typed as a user would.
    void TypeEmployee()
    {
        const std::pair<const char*, const char*> typed[] = {
            {"dbNOME", "joana d'arc"}, {"dbNAC", "brasileira"}, {"dbCPF", "529.982.247-25"},
            {"dbEND", "rua b, 20"}, {"dbBAIRRO", "vila nova"}, {"dbCID", "santos"},
            {"DBEdit4", "11000000"}, {"DBEdit5", "2"}};
        for (const auto& [name, text] : typed) test::TypeText(Find(name), QString::fromUtf8(text));
        test::ChooseItem(Find<QComboBox>("dbSex"), QStringLiteral("FEM."));
        test::ChooseItem(Find<QComboBox>("dbESTCIV"), QStringLiteral("SOLTEIRA"));
        test::ChooseItem(Find<QComboBox>("dbUF"), QStringLiteral("SP"));
    }

    QLineEdit* BirthDate() { return Find<gui::DateFieldEdit>("dbDataNasc")->lineEdit(); }
};

}  // namespace

class TestCadDom : public QObject {
    Q_OBJECT
private slots:
    void theDigitFieldsFilterWhatIsTyped_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CTPS") << "dbRG" << "12";
        QTest::newRow("CEP") << "DBEdit4" << "12";
        QTest::newRow("dependentes") << "DBEdit5" << "12";
        QTest::newRow("CPF") << "dbCPF" << "1.-2";
        QTest::newRow("NIT") << "dbNIT" << "1.-2";
        QTest::newRow("PIS") << "dbPIS" << "1.-2";
        QTest::newRow("nome") << "dbNOME" << "1A.-2/";
    }
    void theDigitFieldsFilterWhatIsTyped()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        Fixture f;
        f.Show();
        QCOMPARE(f.Dom().State(), CursorState::Insert);
        QLineEdit* control = f.Find(edit.toLatin1().constData());
        QTest::keyClicks(control, QStringLiteral("1a.-2/"));
        QCOMPARE(control->text(), shown);
        // Backspace and the arrows still work.
        QTest::keyClick(control, Qt::Key_Backspace);
        QCOMPARE(control->text(), shown.left(shown.size() - 1));
    }

    void anEmployeeYoungerThanEighteenIsRefusedAndOneOfEighteenIsSaved()
    {
        Fixture f;  // today: 05/07/2011; domestic work is forbidden under 18 since 2008
        f.Show();
        f.TypeEmployee();
        test::TypeText(f.BirthDate(), QStringLiteral("06/07/1993"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                         "A contratação de menores de 18 anos para o trabalho doméstico é "
                                         "proibida por lei (Lei Complementar 150/2015 e Decreto 6.481/2008). "
                                         "Confira a data de nascimento."});
        QCOMPARE(f.Dom().State(), CursorState::Insert);
        gui::SaveWindowPictureIfAsked(f.fCadDom, QStringLiteral("fCadDom-preenchido"));

        f.messages.Clear();
        f.BirthDate()->clear();
        test::TypeText(f.BirthDate(), QStringLiteral("05/07/1993"));
        QTest::keyClick(&f.fCadDom, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.messages.Texts().empty());
        QCOMPARE(f.Dom().State(), CursorState::Browse);
        QVERIFY(f.fCadDom.RecordChanged());

        Cursor reread("tblDOM");
        reread.SetFileName(f.paths.DataDir() / "Empregado.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 1);
        QCOMPARE(reread.AsText("NOME"), std::string("JOANA D'ARC"));
        QCOMPARE(reread.AsDate("DATANASC"), EncodeDate(1993, 7, 5));
        QCOMPARE(reread.AsInteger("NUM_DEP"), 2);
        QCOMPARE(reread.AsText("CEP"), std::string("11000000"));
        QCOMPARE(reread.AsText("ESTCIVIL"), std::string("SOLTEIRA"));
        QVERIFY(reread.IsNull("NIT"));
        gui::SaveWindowPictureIfAsked(f.fCadDom, QStringLiteral("fCadDom-salvo"));
    }

    void aBirthYearTypedWithTwoDigitsIsPlacedBeforeTheAgeCheck()
    {
        Fixture f;  // today: 05/07/2011
        f.Show();
        f.TypeEmployee();
        // "93" is 1993: a girl of seventeen, not a woman born in the year 93.
        test::TypeText(f.BirthDate(), QStringLiteral("06/07/93"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                         "A contratação de menores de 18 anos para o trabalho doméstico é "
                                         "proibida por lei (Lei Complementar 150/2015 e Decreto 6.481/2008). "
                                         "Confira a data de nascimento."});
        QCOMPARE(f.Dom().State(), CursorState::Insert);
        QCOMPARE(f.BirthDate()->text(), QStringLiteral("06/07/1993"));

        // A year before 1900 is refused where it is typed; nothing is saved.
        f.messages.Clear();
        f.BirthDate()->clear();
        test::TypeText(f.BirthDate(), QStringLiteral("05/07/0095"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                         "\"05/07/0095\" não é uma data válida: o ano não pode ser anterior a 1900."});
        QCOMPARE(f.Dom().State(), CursorState::Insert);

        f.messages.Clear();
        f.BirthDate()->clear();
        test::TypeText(f.BirthDate(), QStringLiteral("05/07/93"));
        f.Button("bSave")->click();
        QVERIFY(f.messages.Texts().empty());
        QCOMPARE(f.Dom().State(), CursorState::Browse);
        QCOMPARE(f.Dom().AsDate("DATANASC"), EncodeDate(1993, 7, 5));
    }

    void requiredFieldsAndAWrongNitAreRefused()
    {
        Fixture f;
        f.Show();
        test::TypeText(f.Find("dbNOME"), QStringLiteral("jose"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{kRequiredFieldsMessage});
        QCOMPARE(test::BackgroundOf(f.BirthDate()), QColor(255, 0, 0));
        QCOMPARE(test::BackgroundOf(f.Find("DBEdit4")), QColor(255, 0, 0));
        QVERIFY(test::BackgroundOf(f.Find("dbNIT")) != QColor(255, 0, 0));
        gui::SaveWindowPictureIfAsked(f.fCadDom, QStringLiteral("fCadDom-obrigatorios"));

        // A NIT with a wrong check digit is refused by its field, separators or not.
        f.messages.Clear();
        f.TypeEmployee();
        test::TypeText(f.BirthDate(), QStringLiteral("01/01/1980"));
        test::TypeText(f.Find("dbNIT"), QStringLiteral("123.45678.90-1"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"NIT inválido"});
        QCOMPARE(f.Dom().State(), CursorState::Insert);
    }

    void requiredFieldsAreMarkedBeforeSavingAndUnmarkedWhenFilled()
    {
        Fixture f;
        f.Show();
        // The caption beside a control: the grid cell to its left.
        const auto caption = [&](QWidget* control) -> QString {
            for (QWidget* item = control; item->parentWidget(); item = item->parentWidget()) {
                auto* grid = qobject_cast<QGridLayout*>(item->parentWidget()->layout());
                if (!grid || grid->indexOf(item) < 0) continue;
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
                return qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget())->text();
            }
            return {};
        };
        QVERIFY2(caption(f.Find("dbNOME")).contains('*'), qPrintable(caption(f.Find("dbNOME"))));
        QVERIFY(caption(f.Find("dbNAC")).contains('*'));
        QVERIFY(caption(f.BirthDate()).contains('*'));
        QVERIFY(!caption(f.Find("dbNIT")).contains('*'));
        QVERIFY(!caption(f.Find("dbMae")).contains('*'));

        test::TypeText(f.Find("dbNOME"), QStringLiteral("jose"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{kRequiredFieldsMessage});
        const QColor red(255, 0, 0);
        QCOMPARE(test::BackgroundOf(f.Find("dbNAC")), red);
        QCOMPARE(test::BackgroundOf(f.Find("dbCID")), red);

        // A missing field keeps its mark when it takes the focus and when it leaves it.
        QWidget* city = f.Find("dbCID");
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(city, &in);
        QCOMPARE(test::BackgroundOf(city), red);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(city, &out);
        QCOMPARE(test::BackgroundOf(city), red);

        // Filled by the program (the nationality from the sex) or typed: the mark goes.
        test::ChooseItem(f.Find<QComboBox>("dbSex"), QStringLiteral("FEM."));
        QCOMPARE(f.Find("dbNAC")->text(), QStringLiteral("BRASILEIRA"));
        QVERIFY(test::BackgroundOf(f.Find("dbNAC")) != red);
        test::TypeText(city, QStringLiteral("santos"));
        QVERIFY(test::BackgroundOf(city) != red);
        QCOMPARE(test::BackgroundOf(f.Find("dbBAIRRO")), red);
        gui::SaveWindowPictureIfAsked(f.fCadDom, QStringLiteral("fCadDom-obrigatorios-marcados"));
    }

    void aNitTypedWithItsPunctuationIsKeptAsItsDigits()
    {
        Fixture f;
        f.Show();
        f.TypeEmployee();
        test::TypeText(f.BirthDate(), QStringLiteral("01/01/1980"));
        test::TypeText(f.Find("dbNIT"), QStringLiteral("120.34567.89-9"));
        test::TypeText(f.Find("dbPIS"), QStringLiteral("1.203.698.520-5"));
        f.Button("bSave")->click();
        QVERIFY2(f.messages.Texts().empty(), f.messages.Texts().empty() ? "" : f.messages.Texts()[0].c_str());
        QCOMPARE(f.Dom().State(), CursorState::Browse);
        QCOMPARE(f.Dom().AsText("NIT"), std::string("12034567899"));
        QCOMPARE(f.Dom().AsText("PIS_PASEP"), std::string("12036985205"));
        QCOMPARE(FormatNIT(f.Dom().AsText("NIT")), std::string("1.203.456.789-9"));
    }

    void aProtectedRecordSaysWhyTypingDoesNothingAndWhichButtonUnlocksIt()
    {
        Fixture f;
        f.AddEmployee("MARIA");
        f.Show();
        QLabel* hint = f.Find<QLabel>("lbEstado");
        QVERIFY(hint && hint->isVisible());
        QVERIFY2(hint->text().contains(QStringLiteral("\"Liberar edição\" (F2)")), qPrintable(hint->text()));
        QVERIFY(!hint->property("alerta").toBool());
        // Below the buttons, inside the window.
        QVERIFY(hint->geometry().top() >= f.Button("bSave")->mapTo(&f.fCadDom, QPoint(0, 0)).y());
        QVERIFY(f.fCadDom.rect().contains(hint->geometry()));

        // Typing is undone, and the hint says so louder.
        test::TypeText(f.Find("dbNOME"), QStringLiteral("X"));
        QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("MARIA"));
        QVERIFY(hint->property("alerta").toBool());
        gui::SaveWindowPictureIfAsked(f.fCadDom, QStringLiteral("fCadDom-protegido"));

        QTest::keyClick(&f.fCadDom, Qt::Key_F2);
        QVERIFY(f.fCadDom.EditUnlocked());
        QVERIFY(hint->text().contains(QStringLiteral("\"Salvar\"")));
        QVERIFY(!hint->property("alerta").toBool());
    }

    void escapeOnAnUnlockedRecordAsksBeforeAbandoning()
    {
        Fixture f;
        f.AddEmployee("MARIA");
        f.Show();
        QVERIFY(!f.fCadDom.EditUnlocked());
        QTest::keyClick(&f.fCadDom, Qt::Key_F2);
        QVERIFY(f.fCadDom.EditUnlocked());
        test::TypeText(f.Find("dbBAIRRO"), QStringLiteral("x"));
        QCOMPARE(f.Dom().State(), CursorState::Edit);
        f.messages.QueueAnswer(kAnswerNo);
        QTest::keyClick(&f.fCadDom, Qt::Key_Escape);
        QCOMPARE(f.Dom().State(), CursorState::Edit);
        f.messages.QueueAnswer(kAnswerYes);
        QTest::keyClick(&f.fCadDom, Qt::Key_Escape);
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Abandonar as alterações?",
                                                               "Abandonar as alterações?"}));
        QCOMPARE(f.Dom().State(), CursorState::Browse);
        QVERIFY(!f.fCadDom.EditUnlocked());
        QVERIFY(f.fCadDom.isVisible());
        // Locked, Escape closes.
        QTest::keyClick(&f.fCadDom, Qt::Key_Escape);
        QVERIFY(!f.fCadDom.isVisible());
    }

    void f6DeletesTheEmployeeAfterTheQuestionAndLeavesTheContract()
    {
        Fixture f;
        f.AddEmployee("MARIA");
        f.AddEmployee("JOANA");
        f.DM().SaveTable(f.Dom());
        Cursor& contract = f.DM().tblCONTRATO;
        contract.Insert();
        contract.SetInteger("ID_DOM", 1);
        contract.Post();
        f.Dom().First();
        f.Show();
        f.messages.QueueAnswer(kAnswerNo);
        QTest::keyClick(&f.fCadDom, Qt::Key_F6);
        QCOMPARE(f.Dom().RecordCount(), 2);
        f.messages.QueueAnswer(kAnswerYes);
        f.Button("bDel")->click();
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"DESEJA REALMENTE EXCLUIR ESTE REGISTRO?",
                                                               "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?"}));
        QCOMPARE(f.Dom().RecordCount(), 1);
        QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("JOANA"));
        QCOMPARE(contract.Data().rows.size(), std::size_t(1));  // the contract stays
        // Not written at once: the file still has both employees.
        Cursor reread("tblDOM");
        reread.SetFileName(f.paths.DataDir() / "Empregado.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 2);
        // Another employee is current now: the main window must select again.
        f.Button("bFechar")->click();
        QVERIFY(f.fCadDom.RecordChanged());
    }

    void aTerminatedContractKeepsTheRecordLocked()
    {
        Fixture f;
        const int id = f.AddEmployee("MARIA");
        Cursor& termination = f.DM().tblRESCISAO;
        termination.Insert();
        termination.SetInteger("ID_DOM", id);
        termination.SetDate("DATA", EncodeDate(2011, 6, 10));
        termination.SetText("CODMOTIVO", "01");
        termination.Post();
        f.context->selection.SelectEmployee();
        f.context->selection.PositionCurrentRows();
        f.Show();
        f.Button("bEdit")->click();
        QVERIFY(!f.fCadDom.EditUnlocked());
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                         "Este contrato foi rescindido no dia 10/06/2011\n"
                                         "Após essa data, nenhuma alteração nos dados é admitida"});
    }

    void choosingAnotherEmployeeInTheListReportsAChange()
    {
        Fixture f;
        f.AddEmployee("MARIA", "52998224725");
        f.AddEmployee("JOANA");
        f.Dom().First();
        test::WhenShown(QStringLiteral("fSel_Emp"), [&](QWidget* list) {
            auto* grid = list->findChild<QTableWidget*>(QStringLiteral("grid"));
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("529.982.247-25"));
            QVERIFY(!list->findChild<QPushButton*>(QStringLiteral("bNovo"))->isVisible());
            grid->setCurrentCell(1, 0);
            gui::SaveWindowPictureIfAsked(*list, QStringLiteral("fSel_Emp"));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        test::WhenShown(QStringLiteral("fCadDom"), [&](QWidget*) {
            QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("MARIA"));
            f.Button("bSel")->click();
            QCOMPARE(f.Find("dbNOME")->text(), QStringLiteral("JOANA"));
            f.Button("bFechar")->click();
        });
        QVERIFY(f.fCadDom.Execute());
        QCOMPARE(f.Dom().AsText("NOME"), std::string("JOANA"));
    }

    void theNitLinkAndHelp()
    {
        Fixture f;
        f.Show();
        f.messages.QueueAnswer(kAnswerYes);
        f.fCadDom.OpenNitSite();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
            "Deseja ser direcionado ao site da Previdência para cadastrar o empregado e obter o NIT?"});
        QCOMPARE(f.urls.urls, std::vector<std::string>{std::string(ConfigurationFile::kDefaultURL_NIT)});
        f.Find<QToolButton>("lbHelp")->click();
        QCOMPARE(f.pages.pages, std::vector<std::string>{"help/TextoNIT.html"});
    }

    void theBirthDateCalendarPutsTheChosenDate()
    {
        Fixture f;
        f.Show();
        test::WhenShown(QStringLiteral("fHCal"), [&](QWidget* popup) {
            // Opened on the year 25 years back, with no date: choose March and the 10th.
            popup->findChild<QToolButton*>(QStringLiteral("btMes3"))->click();
            QList<QToolButton*> days = popup->findChildren<QToolButton*>();
            for (QToolButton* day : days) {
                if (day->objectName().startsWith(QStringLiteral("btDia")) && day->isEnabled()
                    && day->text() == QStringLiteral("10")) {
                    day->click();
                    break;
                }
            }
            popup->findChild<QToolButton*>(QStringLiteral("btOK"))->click();
        });
        f.fCadDom.PickBirthDate();
        QCOMPARE(f.BirthDate()->text(), QStringLiteral("10/03/1986"));
        QCOMPARE(f.Dom().AsDate("DATANASC"), EncodeDate(1986, 3, 10));
    }

    void theChildrenGridOfTheRecordStoresTheChildrenAndRefusesAFaultyRow()
    {
        Fixture f;  // today: 05/07/2011
        const int id = f.AddEmployee("MARIA");
        f.Show();
        QPushButton* bFilhos = f.Button("bFilhos");
        QVERIFY(bFilhos->isEnabled());
        bool sawFault = false;
        test::WhenShown(QStringLiteral("fFilhos"), [&](QWidget* dialog) {
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lbEmpregado"))->text(), QStringLiteral("MARIA"));
            auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("gFilhos"));
            QCOMPARE(grid->rowCount(), 0);
            QPushButton* add = dialog->findChild<QPushButton*>(QStringLiteral("bFilhoIncluir"));
            QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
            QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
            QCOMPARE(grid->rowCount(), 2);
            grid->item(0, 0)->setText(QStringLiteral("pedro"));
            grid->item(0, 1)->setText(QStringLiteral("02/07/2008"));
            grid->item(0, 2)->setText(QStringLiteral("01/07/2008"));  // before the birth
            grid->item(1, 0)->setText(QStringLiteral("LUIZA"));
            grid->item(1, 1)->setText(QStringLiteral("10/03/2011"));
            QPushButton* save = dialog->findChild<QPushButton*>(QStringLiteral("bFilhoSalvar"));
            QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                "Filho da linha 1: a certidão não pode ter sido entregue antes do nascimento."});
            QVERIFY(dialog->isVisible());
            sawFault = true;
            grid->item(0, 2)->setText(QStringLiteral("20/07/2008"));
            QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        });
        QTest::mouseClick(bFilhos, Qt::LeftButton, {}, bFilhos->rect().center());
        QVERIFY(sawFault);
        QCOMPARE(f.messages.Texts().size(), std::size_t(1));
        QCOMPARE(LoadChildren(f.DM(), id), (std::vector<TypedChild>{{"PEDRO", "02/07/2008", "20/07/2008"},
                                                                    {"LUIZA", "10/03/2011", ""}}));
        Cursor reread("tblFILHOS");
        reread.SetFileName(f.paths.DataDir() / "Filhos.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 2);

        // Reopened, the grid shows them; closing after a change asks before dropping it.
        test::WhenShown(QStringLiteral("fFilhos"), [&](QWidget* dialog) {
            auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("gFilhos"));
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("PEDRO"));
            grid->setCurrentCell(1, 0);
            f.messages.QueueAnswer(kAnswerYes);  // the deletion
            dialog->findChild<QPushButton*>(QStringLiteral("bFilhoExcluir"))->click();
            QCOMPARE(grid->rowCount(), 1);
            f.messages.QueueAnswer(kAnswerYes);  // abandon the change
            dialog->findChild<QPushButton*>(QStringLiteral("bFilhoFechar"))->click();
        });
        f.messages.Clear();
        QTest::mouseClick(bFilhos, Qt::LeftButton, {}, bFilhos->rect().center());
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"DESEJA REALMENTE EXCLUIR ESTE REGISTRO?",
                                                               "Abandonar as alterações?"}));
        QCOMPARE(LoadChildren(f.DM(), id).size(), std::size_t(2));
    }
};

QTEST_MAIN(TestCadDom)
#include "TestCadDom.moc"
