/*
 * Drives the contract window through a fixture that posts one employer and one employee, selects
 * them and builds the registration windows over the fixture's context. Each test makes its own
 * Fixture, shows the window and acts through buttons, clicks and typed text. It then checks the
 * texts recorded by f.messages, the state of the contract cursor, and Contrato.xml read back
 * through a separate Cursor. Answers to questions are queued before the click that asks them. The
 * schedule dialog and the work card are handled by WhenShown callbacks, which are registered
 * before the button that opens them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "documents/TemplatePaths.h"
#include "documents/TfCTPS1.h"
#include "registration/RegistrationWindows.h"
#include "registration/TfContrato1.h"
#include "support/GuiSupport.h"
#include "support/TempFolder.h"
#include "worktime/ContractSchedule.h"
#include "worktime/EmployeeWorkTime.h"

using namespace kelvora;

namespace {

// This must equal an item of cbCargo exactly, since it is chosen by text and later compared with
// the stored CARGO.
const QString kCook = QStringLiteral("5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO");

// Members are built in declaration order: windows uses the context, calendar, pages and urls of
// the base fixture, and fContrato1 refers to a window that windows holds. It is valid only while
// this fixture lives.
struct Fixture : test::WindowFixture {
    gui::RegistrationWindows windows{*context, calendar, pages, urls};
    gui::TfContrato1& fContrato1 = *windows.fContrato1;

    // Defaults to QLineEdit. It gives nullptr when the window has no child of that type with that
    // object name.
    template <typename T = QLineEdit>
    T* Find(const char* name) { return fContrato1.findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    Cursor& Contract() { return DM().tblCONTRATO; }
    // Admission is a DateFieldEdit, so typing and clearing act on its inner line edit.
    QLineEdit* Admission() { return Find<gui::DateFieldEdit>("dtAdmissao")->lineEdit(); }

    // Both rows are posted before the selection calls, so there is an employer and an employee to
    // select. The tests later expect the contract to refer to employee 1 (ID_DOM 1).
    Fixture()
    {
        Cursor& emp = DM().tblEMP;
        emp.Insert();
        emp.SetText("NOME", "ANA PAULA");
        emp.SetText("SEXO", "FEM.");
        emp.SetText("ENDERECO", "RUA DAS FLORES, 10");
        emp.SetText("BAIRRO", "CENTRO");
        emp.SetText("CIDADE", "CAMPINAS");
        emp.SetText("UF", "SP");
        emp.Post();
        Cursor& dom = DM().tblDOM;
        dom.Insert();
        dom.SetText("NOME", "MARIA DA SILVA");
        dom.SetText("SEXO", "FEM.");
        dom.Post();
        context->selection.SelectEmployer();
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
    }

    // The wait for exposure makes clicks at a widget's centre and focus checks meaningful. A
    // failing QVERIFY here returns only from Show, not from the calling test.
    void Show()
    {
        fContrato1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fContrato1));
    }

    // A contract of 90 days of experience (45 + 45) from 01/03/2011, typed in the window.
    void FillExperienceContract()
    {
        // Order matters: bCriar starts the insert, and ticking cbExp makes the term combo usable.
        // The "90 dias (45 + 45)" term sets DIASEXP to 90, as the next test checks.
        Button("bCriar")->click();
        test::TypeText(Admission(), QStringLiteral("01/03/2011"));
        test::TypeText(Find("deSalario"), QStringLiteral("R$ 1.234,56"));
        test::ChooseItem(Find<QComboBox>("cbCargo"), kCook);
        Find<QCheckBox>("cbExp")->click();
        test::ChooseItem(Find<QComboBox>("cbPrazo"), QStringLiteral("90 dias (45 + 45)"));
    }
};

}  // namespace

class TestContrato : public QObject {
    Q_OBJECT
private slots:
    // Before any contract exists, the window shows the pSemC panel and keeps bCTPS disabled. The
    // employee's name label carries a leading space.
    void withoutAContractThePanelOffersToCreateOne()
    {
        Fixture f;
        QVERIFY(f.ok);
        f.Show();
        QCOMPARE(f.fContrato1.windowTitle(), QStringLiteral("Contratação de empregado doméstico"));
        QVERIFY(f.Find<QWidget>("pSemC")->isVisible());
        QCOMPARE(f.Find<QLabel>("pNomeDom")->text(), QStringLiteral(" MARIA DA SILVA"));
        const QList<QGroupBox*> sections = f.fContrato1.findChildren<QGroupBox*>();
        // The sections are taken in the order findChildren returns them: employer first, then
        // employee.
        QCOMPARE(sections[0]->title(), QStringLiteral("EMPREGADORA"));
        QCOMPARE(sections[1]->title(), QStringLiteral("EMPREGADA"));
        QVERIFY(!f.Button("bCTPS")->isEnabled());
        gui::SaveWindowPictureIfAsked(f.fContrato1, QStringLiteral("fContrato1-sem-contrato"));
        // Finished like the other windows: nothing against the frame, the buttons in their colour.
        QCOMPARE(test::ControlsTouchingTheEdges(f.fContrato1, 10), QStringList());
        QCOMPARE(test::ButtonsWithoutTheRowLook(f.fContrato1, {"bCriar", "bFechar"}), QStringList());

        // After bCriar, the cursor is in Insert, the establishment type starts as RESIDÊNCIA and
        // the experience term panel is hidden.
        f.Button("bCriar")->click();
        QVERIFY(!f.Find<QWidget>("pSemC")->isVisible());
        QCOMPARE(f.Contract().State(), CursorState::Insert);
        QCOMPARE(f.Find("dbEstab")->text(), QStringLiteral("RESIDÊNCIA"));
        QVERIFY(!f.Find<QCheckBox>("cbExp")->isChecked());
        QVERIFY(!f.Find<QWidget>("pPrazo")->isVisible());
        QVERIFY(f.Button("bSave")->isEnabled());
        QVERIFY(!f.Button("bCTPS")->isEnabled());
        // The occupations of the installed list when the data folder has no "cbo.txt".
        QCOMPARE(f.Find<QComboBox>("cbCargo")->count(), 17);
    }

    // The close question is answered in three ways in turn. Yes tries to save and stops on the
    // missing admission date. Cancel leaves the window open. No discards the insert and closes the
    // window.
    void theCloseQuestionWithAnInvalidContractKeepsTheWindowOpen()
    {
        Fixture f;
        f.Show();
        f.Button("bCriar")->click();
        test::TypeText(f.Find("deSalario"), QStringLiteral("545"));
        // Answers are queued before the click, because the question is asked while the click is
        // being handled.
        f.messages.QueueAnswer(kAnswerYes);
        f.Button("bFechar")->click();
        // The first text is the question and the second is the rule that refused the save, so the
        // window stays open in Insert.
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"Você deseja salvar as alterações?",
                                                               "A data de admissão deve ser informada!"}));
        QVERIFY(f.fContrato1.isVisible());
        QCOMPARE(f.Contract().State(), CursorState::Insert);

        // Texts are cleared here but not before the third answer, which only checks visibility and
        // the file.
        f.messages.Clear();
        f.messages.QueueAnswer(kAnswerCancel);
        QTest::keyClick(&f.fContrato1, Qt::Key_Escape);
        QVERIFY(f.fContrato1.isVisible());

        f.messages.QueueAnswer(kAnswerNo);
        f.Button("bFechar")->click();
        QVERIFY(!f.fContrato1.isVisible());
        QVERIFY(f.Contract().IsEmpty());
        // A separate cursor on the data file shows what reached the disk; the window's cursor only
        // shows memory.
        Cursor reread("tblCONTRATO");
        reread.SetFileName(f.paths.DataDir() / "Contrato.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 0);
    }

    // Covers the days taken from the term, the state after saving, and the values stored on
    // closing.
    void anExperienceContractIsSavedWithItsTerm()
    {
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        QVERIFY(f.Find<QWidget>("pPrazo")->isVisible());
        // DIASEXP is set from the chosen term before saving: 90 for "90 dias (45 + 45)".
        QCOMPARE(f.Contract().AsInteger("DIASEXP"), 90);
        gui::SaveWindowPictureIfAsked(f.fContrato1, QStringLiteral("fContrato1-preenchido"));
        f.Button("bSave")->click();
        QVERIFY(f.messages.Texts().empty());
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        QCOMPARE(f.Find("deSalario")->text(), QStringLiteral("R$ 1.234,56"));
        // The work card button becomes usable only once the contract is saved.
        QVERIFY(f.Button("bCTPS")->isEnabled());
        gui::SaveWindowPictureIfAsked(f.fContrato1, QStringLiteral("fContrato1-salvo"));

        // Another term changes the days; a plain term has no split.
        test::ChooseItem(f.Find<QComboBox>("cbPrazo"), QStringLiteral("60 dias "));
        QCOMPARE(f.Contract().AsInteger("DIASEXP"), 60);
        test::ChooseItem(f.Find<QComboBox>("cbPrazo"), QStringLiteral("90 dias (45 + 45)"));
        f.Button("bSave")->click();
        f.Button("bFechar")->click();
        QVERIFY(!f.fContrato1.isVisible());

        Cursor reread("tblCONTRATO");
        reread.SetFileName(f.paths.DataDir() / "Contrato.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.RecordCount(), 1);
        QCOMPARE(reread.AsInteger("ID_DOM"), 1);
        QCOMPARE(reread.AsDate("ADMISSAO"), EncodeDate(2011, 3, 1));
        // The typed "R$ 1.234,56" is stored as 123456 cents.
        QCOMPARE(reread.AsMoney("SALARIO"), Money::FromCents(123456));
        QCOMPARE(reread.AsText("CARGO"), kCook.toStdString());
        QCOMPARE(reread.AsText("EXPERIENCIA"), std::string("S"));
        QCOMPARE(reread.AsText("PRAZO"), std::string("90 dias (45 + 45)"));
        QCOMPARE(reread.AsInteger("DIASEXP"), 90);
        // RESIDÊNCIA is the default shown right after bCriar. COM_FGTS is "N" because the test
        // never touches the FGTS option.
        QCOMPARE(reread.AsText("TIPOESTAB"), std::string("RESIDÊNCIA"));
        QCOMPARE(reread.AsText("COM_FGTS"), std::string("N"));
    }

    // The weekly hours of a part-time contract: typed with the mouse and keys, refused past 44,
    // stored, and shown again; left empty, the contract is full time and its file has no hours.
    void theWeeklyHoursOfAPartTimeContract()
    {
        // The typed 50 is above the limit of 44, so it is refused. The corrected 22,5 uses a
        // decimal comma and is read as 22.5.
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        QLineEdit* hours = f.Find("deHoras");
        // ClickAtCentre returns the widget that received the click, so this also proves that
        // nothing covers the hours field.
        QCOMPARE(test::ClickAtCentre(hours), static_cast<QWidget*>(hours));
        QVERIFY(hours->hasFocus());
        test::TypeText(hours, QStringLiteral("50"));
        test::ClickAtCentre(f.Button("bSave"));
        // Said when the field is left and again by the save it stops.
        QVERIFY(!f.messages.Texts().empty());
        // The refusal can be said more than once, when the field is left and again by save, so
        // every recorded text is checked to be the same.
        for (const std::string& text : f.messages.Texts())
            QCOMPARE(text, std::string("\"50\" não é uma jornada semanal válida. Digite as horas de trabalho por "
                                       "semana do contrato, até 44 (por exemplo 20 ou 22,5; até 25 horas é tempo "
                                       "parcial), ou deixe em branco para tempo integral."));
        QCOMPARE(f.Contract().State(), CursorState::Insert);
        QCOMPARE(hours->text(), QStringLiteral("50"));
        // The refused value stays in the field for correction but never reaches HORAS_SEMANA.
        QVERIFY(f.Contract().IsNull("HORAS_SEMANA"));

        f.messages.Clear();
        hours->clear();
        test::ClickAtCentre(hours);
        test::TypeText(hours, QStringLiteral("22,5"));
        gui::SaveWindowPictureIfAsked(f.fContrato1, QStringLiteral("fContrato1-horas"));
        test::ClickAtCentre(f.Button("bSave"));
        QVERIFY(f.messages.Texts().empty());
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        QCOMPARE(f.Contract().AsFloat("HORAS_SEMANA"), 22.5);
        QCOMPARE(hours->text(), QStringLiteral("22,5"));
        f.Button("bFechar")->click();
        Cursor reread("tblCONTRATO");
        reread.SetFileName(f.paths.DataDir() / "Contrato.xml");
        QVERIFY(reread.Open());
        QCOMPARE(reread.AsFloat("HORAS_SEMANA"), 22.5);
        // The selection reads the contract again, so WeeklyHours shows the stored 22.5.
        f.context->selection.RefreshContractState();
        QCOMPARE(f.context->selection.WeeklyHours, 22.5);
    }

    // "Jornada de trabalho..." edits the agreed schedule: a part-time week beyond 25 hours is refused
    // with the reason and the dialog stays open; corrected, it is stored in JORNADA with the
    // contract, shown in the window and read back by the dialog and the time record.
    void theScheduleIsEditedCheckedAndStored()
    {
        // The schedule is only edited after the contract has been saved, which is why the default
        // label is checked first.
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        test::ClickAtCentre(f.Button("bSave"));
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        QCOMPARE(f.Find<QLabel>("lbJornada")->text(), QStringLiteral("seg a sex 08:00-12:00, 13:00-17:00; sáb 08:00-12:00"));

        // The callback is registered before bJornada is clicked at the end, and it acts on the
        // dialog while the click is being handled.
        test::WhenShown(QStringLiteral("fJornada"), [&f](QWidget* dialog) {
            const auto edit = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); };
            test::ChooseItem(dialog->findChild<QComboBox*>(QStringLiteral("cbTipo")), QStringLiteral("Tempo parcial (até 25 horas)"));
            for (const char* day : {"eSeg", "eTer", "eQua", "eQui", "eSex"}) {
                edit(day)->clear();
                test::ClickAtCentre(edit(day));
                test::TypeText(edit(day), QStringLiteral("08:00-13:00"));
            }
            // Five days of 08:00-13:00 make 5 × 5 = 25 hours, and Saturday's 08:00-14:00 adds 6,
            // for 31 hours. That is above the part-time limit of 25, so the confirm is refused.
            edit("eSab")->setText(QStringLiteral("08:00-14:00"));
            test::ClickAtCentre(dialog->findChild<QCheckBox*>(QStringLiteral("cbBanco")));
            test::ClickAtCentre(dialog->findChild<QPushButton*>(QStringLiteral("bConfirmar")));
            QVERIFY(dialog->isVisible());
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                             "O tempo parcial é de até 25 horas por semana; a jornada informada tem "
                                             "31 horas."});
            // Clearing Saturday brings the week back to exactly 25 hours, which is accepted, and
            // the dialog closes.
            edit("eSab")->clear();
            gui::SaveWindowPictureIfAsked(*dialog, QStringLiteral("fJornada"));
            test::ClickAtCentre(dialog->findChild<QPushButton*>(QStringLiteral("bConfirmar")));
            QVERIFY(!dialog->isVisible());
        });
        test::ClickAtCentre(f.Button("bJornada"));
        // Confirming the dialog puts the contract into Edit, so a save is still needed to store
        // JORNADA.
        QCOMPARE(f.Contract().State(), CursorState::Edit);
        QCOMPARE(f.Find<QLabel>("lbJornada")->text(),
                 QStringLiteral("Tempo parcial: seg a sex 08:00-13:00. Banco de horas (acordo escrito)"));
        test::ClickAtCentre(f.Button("bSave"));
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        // Texts were not cleared, so the one text is the earlier 31-hour refusal. Saving added
        // none.
        QCOMPARE(f.messages.Texts().size(), std::size_t(1));

        // Opened again, the dialog shows what was stored; cancelled, nothing changes.
        test::WhenShown(QStringLiteral("fJornada"), [](QWidget* dialog) {
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("eQua"))->text(), QStringLiteral("08:00-13:00"));
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("eSab"))->text(), QString());
            QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("cbBanco"))->isChecked());
            test::ClickAtCentre(dialog->findChild<QPushButton*>(QStringLiteral("bCancelar")));
        });
        test::ClickAtCentre(f.Button("bJornada"));
        // Cancelling leaves the contract in Browse; nothing was changed.
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        f.Button("bFechar")->click();

        Cursor reread("tblCONTRATO");
        reread.SetFileName(f.paths.DataDir() / "Contrato.xml");
        QVERIFY(reread.Open());
        const std::optional<ContractSchedule> stored = ReadScheduleText(reread.AsText("JORNADA"));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->kind, ScheduleKind::PartTime);
        // Times are kept as minutes from midnight: 08:00 is 480 and 13:00 is 780.
        QCOMPARE(stored->weekdayTimes[3].entry, std::optional<int>(8 * 60));
        QCOMPARE(stored->weekdayTimes[3].exit, std::optional<int>(13 * 60));
        QVERIFY(!stored->weekdayTimes[6].entry.has_value());
        QVERIFY(stored->hourBank);
        // The stored week totals 1500 minutes, five days of 300 minutes each.
        QCOMPARE(ContractScheduleOf(f.DM(), 1).Schedule().WeekMinutes(), 25 * 60);
    }

    // With deHoras left empty the contract is full time.
    void aFullTimeContractHasNoWeeklyHoursInItsFile()
    {
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        QVERIFY(f.Find("deHoras")->text().isEmpty());
        test::ClickAtCentre(f.Button("bSave"));
        QVERIFY(f.messages.Texts().empty());
        f.Button("bFechar")->click();
        const std::string bytes = test::ReadFileBytes(f.paths.DataDir() / "Contrato.xml");
        // The raw file is searched so that a missing attribute, not just an empty one, is proven.
        // ID_DOM="1" shows the record itself was written.
        QVERIFY(bytes.find("HORAS_SEMANA") == std::string::npos);
        QVERIFY(bytes.find("ID_DOM=\"1\"") != std::string::npos);
    }

    // Rules are checked one at a time. An admission in 1955 is refused first, and once it is
    // corrected the missing occupation is refused next. The cursor stays in Insert throughout, and
    // No on close discards it.
    void aRefusedRuleLeavesTheContractBeingEdited()
    {
        Fixture f;
        f.Show();
        f.Button("bCriar")->click();
        test::TypeText(f.Admission(), QStringLiteral("15/05/1955"));
        test::TypeText(f.Find("deSalario"), QStringLiteral("R$ 300,00"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Data de admissão inválida"});
        f.messages.Clear();
        f.Admission()->clear();
        test::TypeText(f.Admission(), QStringLiteral("15/05/2011"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Cargo inválido!"});
        QCOMPARE(f.Contract().State(), CursorState::Insert);
        f.messages.QueueAnswer(kAnswerNo);
        f.Button("bFechar")->click();
    }

    // An unreadable value stays in its field and its column stays null, so the user can correct it
    // without retyping the rest.
    void lettersTypedAsTheSalaryAreRefusedAndKeptForCorrection()
    {
        Fixture f;
        f.Show();
        f.Button("bCriar")->click();
        test::TypeText(f.Admission(), QStringLiteral("15/05/2011"));
        test::TypeText(f.Find("deSalario"), QStringLiteral("mil reais"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(),
                 std::vector<std::string>{"Salário inválido: \"mil reais\" não é um valor em reais.\n"
                                          "Digite só o número, por exemplo 1.518,00."});
        QCOMPARE(f.Find("deSalario")->text(), QStringLiteral("mil reais"));
        QVERIFY(f.Contract().IsNull("SALARIO"));
        QCOMPARE(f.Contract().State(), CursorState::Insert);

        // A date that does not exist is refused the same way: said, and left to be corrected.
        f.messages.Clear();
        f.Find("deSalario")->clear();
        test::TypeText(f.Find("deSalario"), QStringLiteral("1.518,00"));
        f.Admission()->clear();
        // 31/02/2011 is not a real date and is refused. 28/02/2011 is accepted, and "1.518,00"
        // becomes 151800 cents.
        test::TypeText(f.Admission(), QStringLiteral("31/02/2011"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"\"31/02/2011\" não é uma data válida."});
        QCOMPARE(f.Admission()->text(), QStringLiteral("31/02/2011"));

        // Once corrected, both reach the record and the next rule speaks.
        f.messages.Clear();
        f.Admission()->clear();
        test::TypeText(f.Admission(), QStringLiteral("28/02/2011"));
        f.Button("bSave")->click();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"Cargo inválido!"});
        QCOMPARE(f.Contract().AsDate("ADMISSAO"), EncodeDate(2011, 2, 28));
        QCOMPARE(f.Contract().AsMoney("SALARIO"), Money::FromCents(151800));
        f.messages.QueueAnswer(kAnswerNo);
        f.Button("bFechar")->click();
    }

    // The card reads the saved contract, so save must come first with no messages. The callback
    // checks both pages and closes the card with its own button.
    void theWorkCardShowsTheHiringAndTheExperienceClause()
    {
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        f.Button("bSave")->click();
        QVERIFY(f.messages.Texts().empty());
        test::WhenShown(QStringLiteral("fCTPS1"), [&](QWidget* window) {
            auto& card = static_cast<gui::TfCTPS1&>(*window);
            QCOMPARE(card.windowTitle(), QStringLiteral("ANOTAÇÕES NA CARTEIRA DE TRABALHO"));
            QCOMPARE(card.PictureName(), QStringLiteral("Contratacao.jpg"));
            const QStringList page = card.AnnotationTexts();
            QVERIFY(page.contains(QStringLiteral("ANA PAULA")));
            QVERIFY(page.contains(QStringLiteral("RUA DAS FLORES, 10 - CENTRO")));
            // On the card, the occupation appears as "COZINHEIRA NO SERVIÇO DOMÉSTICO" with the
            // code 5132-10 as a separate text, not as the combo item text.
            QVERIFY(page.contains(QStringLiteral("COZINHEIRA NO SERVIÇO DOMÉSTICO")));
            QVERIFY(page.contains(QStringLiteral("5132-10")));
            QVERIFY(page.contains(QStringLiteral("MARÇO")));
            QVERIFY(page.contains(QStringLiteral("R$ 1.234,56 (um mil duzentos")));
            auto* clause = card.findChild<QPushButton*>(QStringLiteral("bPrazo"));
            QVERIFY(clause->isVisible());
            gui::SaveWindowPictureIfAsked(card, QStringLiteral("fCTPS1-contrato"));
            clause->click();
            QCOMPARE(card.PictureName(), QStringLiteral("AnotacoesGerais.jpg"));
            // The first term runs 45 days counting the start: 1 to 31 March is 31 days, and 1 to
            // 14 April adds 14, for 45. The city and date come from the employer's CIDADE and the
            // admission.
            QCOMPARE(card.AnnotationTexts(),
                     (QStringList{QStringLiteral("O presente contrato é firmado a título de experiência, pelo prazo"),
                                  QStringLiteral("de duração de 45 (quarenta e cinco) dias, iniciando-se nesta data,"),
                                  QStringLiteral("até 14 de ABRIL de 2011, podendo ser prorrogado"),
                                  QStringLiteral("automaticamente por mais 45 (quarenta e cinco) dias."),
                                  QStringLiteral("CAMPINAS, 01 de MARÇO de 2011.")}));
            gui::SaveWindowPictureIfAsked(card, QStringLiteral("fCTPS1-prazo"));
            card.findChild<QPushButton*>(QStringLiteral("bContrato"))->click();
            QCOMPARE(card.PictureName(), QStringLiteral("Contratacao.jpg"));
            card.findChild<QPushButton*>(QStringLiteral("bFechar"))->click();
        });
        f.Button("bCTPS")->click();
        // Once bFechar on the card has been clicked, the card window is no longer visible.
        QVERIFY(!f.windows.fCTPS1->isVisible());
    }

    // The document code is set before bVisualizar. The recorded pages are the contract template
    // and then the help page, and the code is empty afterwards.
    void theContractDocumentAndTheHelpPage()
    {
        Fixture f;
        f.Show();
        f.FillExperienceContract();
        f.Button("bSave")->click();
        f.context->documents.SetDocumentCode("CCH");
        f.Button("bVisualizar")->click();
        f.Find<QToolButton>("bAjuda")->click();
        QCOMPARE(f.pages.pages,
                 (std::vector<std::string>{kContractTemplate, "help/Resp-01-08.html"}));
        QCOMPARE(f.context->documents.DocumentCode(), std::string());
    }
};

QTEST_MAIN(TestContrato)
#include "TestContrato.moc"
