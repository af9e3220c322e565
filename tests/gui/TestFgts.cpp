#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/Screenshots.h"
#include "common/DateFieldEdit.h"
#include "common/Formats.h"
#include "fgts/FgtsOption.h"
#include "fgts/TfFGTS.h"
#include "fgts/TfOpcFGTS.h"
#include "fgts/TfSaldoFGTS.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

// An employee with a contract admitted on `admission`, selected as the main window does.
struct Fixture : test::WindowFixture {
    gui::TfOpcFGTS fOpcFGTS{*context, calendar, pages};

    explicit Fixture(DateTime admission = EncodeDate(1999, 6, 1), DateTime now = EncodeDate(2011, 7, 5) + 0.5)
        : test::WindowFixture(now)
    {
        Cursor& dom = DM().tblDOM;
        dom.Insert();
        dom.SetText("NOME", "MARIA DA SILVA");
        dom.Post();
        Cursor& contract = DM().tblCONTRATO;
        contract.Insert();
        contract.SetInteger("ID_DOM", 1);
        contract.SetDate("ADMISSAO", admission);
        contract.SetText("COM_FGTS", "N");
        contract.Post();
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
    }

    template <typename T = QWidget>
    T* Find(const char* name) { return fOpcFGTS.findChild<T*>(QString::fromLatin1(name)); }
    QLineEdit* OptionDate() { return Find<gui::DateFieldEdit>("dtOpcao")->lineEdit(); }
    Cursor& Contract() { return DM().tblCONTRATO; }

    // The contract table as written to its file.
    std::unique_ptr<Cursor> Reread()
    {
        auto reread = std::make_unique<Cursor>("tblCONTRATO");
        reread->SetFileName(paths.DataDir() / "Contrato.xml");
        reread->Open();
        return reread;
    }
};

}  // namespace

class TestFgts : public QObject {
    Q_OBJECT
private slots:
    void theOptionDateIsRefusedBeforeTenFebruary2000AndTakenFromIt()
    {
        Fixture f;
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget* window) {
            QCOMPARE(f.Find<QLabel>("lbEmpregado")->text(), QStringLiteral("MARIA DA SILVA"));
            QCOMPARE(f.Find<QLabel>("lbAdmissao")->text(), QStringLiteral("01/06/1999"));
            QVERIFY(!f.Find<gui::DateFieldEdit>("dtOpcao")->calendarButton()->isVisible());
            f.Find<QCheckBox>("cbFGTS")->click();
            QVERIFY(f.Find<gui::DateFieldEdit>("dtOpcao")->calendarButton()->isVisible());
            test::TypeText(f.OptionDate(), QStringLiteral("09/02/2000"));
            f.Find<QPushButton>("bConfirmar")->click();
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                             "Data da opção pelo FGTS não pode ser anterior a 10/02/2000"});
            QVERIFY(window->isVisible());
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fOpcFGTS"));
            // Finished like the other windows: nothing against the frame, the buttons in their colour.
            QCOMPARE(test::ControlsTouchingTheEdges(*window, 10), QStringList());
            QCOMPARE(test::ButtonsWithoutTheRowLook(*window, {"bConfirmar", "bCancelar"}), QStringList());
            f.OptionDate()->clear();
            test::TypeText(f.OptionDate(), QStringLiteral("10/02/2000"));
            QTest::keyClick(f.OptionDate(), Qt::Key_Return);
        });
        QVERIFY(f.fOpcFGTS.Execute());
        QCOMPARE(f.Contract().State(), CursorState::Browse);
        const auto stored = f.Reread();
        QCOMPARE(stored->RecordCount(), 1);
        QCOMPARE(stored->AsText("COM_FGTS"), std::string("S"));
        QCOMPARE(stored->AsDate("DATA_FGTS"), EncodeDate(2000, 2, 10));
    }

    void anOptionBeforeTheAdmissionOrWithoutADateIsRefused()
    {
        Fixture f(EncodeDate(2011, 3, 15));
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget*) {
            f.Find<QCheckBox>("cbFGTS")->click();
            f.Find<QPushButton>("bConfirmar")->click();
            test::TypeText(f.OptionDate(), QStringLiteral("14/03/2011"));
            f.Find<QPushButton>("bConfirmar")->click();
            f.Find<QPushButton>("bCancelar")->click();
        });
        QVERIFY(!f.fOpcFGTS.Execute());
        QCOMPARE(f.messages.Texts(),
                 (std::vector<std::string>{"A data da opção pelo FGTS deve ser informada!",
                                           "Data da opção pelo FGTS é anterior à admissão [15/03/2011]."}));
        // "Cancelar" dropped the pending changes.
        QCOMPARE(f.Contract().AsText("COM_FGTS"), std::string("N"));
        QVERIFY(f.Contract().IsNull("DATA_FGTS"));
    }

    void fromOctober2015TheFgtsIsMandatoryTickedAndDated_data()
    {
        QTest::addColumn<DateTime>("admission");
        QTest::addColumn<QString>("since");
        QTest::newRow("admitted in 2016") << EncodeDate(2016, 4, 18) << QStringLiteral("18/04/2016");
        QTest::newRow("in force in 10/2015") << EncodeDate(2011, 3, 15) << QStringLiteral("01/10/2015");
    }
    void fromOctober2015TheFgtsIsMandatoryTickedAndDated()
    {
        QFETCH(DateTime, admission);
        QFETCH(QString, since);
        Fixture f(admission, EncodeDate(2026, 3, 10) + 0.5);
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget* window) {
            auto* box = f.Find<QCheckBox>("cbFGTS");
            QVERIFY(box->isChecked());
            QVERIFY(!box->isEnabled());
            QCOMPARE(f.OptionDate()->text(), since);
            QVERIFY(f.OptionDate()->isReadOnly());
            QVERIFY(!f.Find<gui::DateFieldEdit>("dtOpcao")->calendarButton()->isVisible());
            auto* why = f.Find<QLabel>("lbObrigatorio");
            QVERIFY(why->isVisible());
            QCOMPARE(why->text(), QStringLiteral("Desde a competência 10/2015 (Lei Complementar 150/2015) o FGTS é "
                                                 "obrigatório para todo empregado doméstico: o recolhimento deste "
                                                 "contrato vale a partir de ") + since + QLatin1Char('.'));
            QVERIFY(!f.Find<QLabel>("lbTexto")->text().contains(QStringLiteral("marcando a caixa")));
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fOpcFGTS-obrigatorio"));
            QTest::mouseClick(box, Qt::LeftButton);  // fixed: a click changes nothing
            QVERIFY(box->isChecked());
            QTest::mouseClick(f.Find<QPushButton>("bConfirmar"), Qt::LeftButton);
        });
        QVERIFY(f.fOpcFGTS.Execute());
        const auto stored = f.Reread();
        QCOMPARE(stored->AsText("COM_FGTS"), std::string("S"));
        QCOMPARE(QString::fromStdString(DateText(stored->AsDate("DATA_FGTS"))), since);
        QVERIFY(f.messages.Texts().empty());
    }

    void beforeOctober2015TheOptionIsTheUsers()
    {
        Fixture f(EncodeDate(2011, 3, 15));
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget*) {
            QVERIFY(f.Find<QCheckBox>("cbFGTS")->isEnabled());
            QVERIFY(!f.Find<QCheckBox>("cbFGTS")->isChecked());
            QVERIFY(!f.Find<QLabel>("lbObrigatorio")->isVisible());
            QVERIFY(f.Find<QLabel>("lbTexto")->text().contains(QStringLiteral("marcando a caixa")));
            f.Find<QPushButton>("bCancelar")->click();
        });
        QVERIFY(!f.fOpcFGTS.Execute());
    }

    void uncheckingStoresNoAndKeepsTheOldDate()
    {
        Fixture f;
        f.Contract().Edit();
        f.Contract().SetText("COM_FGTS", "S");
        f.Contract().SetDate("DATA_FGTS", EncodeDate(2005, 1, 1));
        f.Contract().Post();
        test::WhenShown(QStringLiteral("fOpcFGTS"), [&](QWidget*) {
            QVERIFY(f.Find<QCheckBox>("cbFGTS")->isChecked());
            QCOMPARE(f.OptionDate()->text(), QStringLiteral("01/01/2005"));
            f.Find<QCheckBox>("cbFGTS")->click();
            QCOMPARE(f.OptionDate()->text(), QString());
            QVERIFY(f.OptionDate()->isReadOnly());
            f.Find<QPushButton>("bConfirmar")->click();
        });
        QVERIFY(f.fOpcFGTS.Execute());
        const auto stored = f.Reread();
        QCOMPARE(stored->AsText("COM_FGTS"), std::string("N"));
        QCOMPARE(stored->AsDate("DATA_FGTS"), EncodeDate(2005, 1, 1));
        QVERIFY(f.messages.Texts().empty());
        f.Find<QToolButton>("bAjuda")->click();
        QCOMPARE(f.pages.pages, std::vector<std::string>{"help/TextoFGTS.html"});
    }

    void theBalancePromptAcceptsZeroAndRefusesAnEmptyValue()
    {
        test::ScriptedMessages messages;
        gui::TfSaldoFGTS prompt(messages);
        test::WhenShown(QStringLiteral("fSaldoFGTS"), [&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Saldo do FGTS"));
            auto* edit = window->findChild<QLineEdit*>(QStringLiteral("edSaldo"));
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(messages.Texts(), std::vector<std::string>{"Valor inválido"});
            QVERIFY(window->isVisible());
            QTest::keyClicks(edit, QStringLiteral("1a.2-3,4x5"));
            QCOMPARE(edit->text(), QStringLiteral("1.23,45"));
            gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fSaldoFGTS"));
            // A thousands point out of place is no number.
            messages.Clear();
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(messages.Texts(), std::vector<std::string>{"Valor inválido"});
            QVERIFY(window->isVisible());
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("0"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(prompt.AskBalance(), std::optional<Money>(Money()));

        test::WhenShown(QStringLiteral("fSaldoFGTS"), [&](QWidget* window) {
            auto* edit = window->findChild<QLineEdit*>(QStringLiteral("edSaldo"));
            QCOMPARE(edit->text(), QString());
            QTest::keyClicks(edit, QStringLiteral("1520,33"));
            window->findChild<QPushButton*>(QStringLiteral("bOK"))->click();
        });
        QCOMPARE(prompt.AskBalance(), std::optional<Money>(Money::FromCents(152033)));

        test::WhenShown(QStringLiteral("fSaldoFGTS"), [&](QWidget* window) {
            auto* edit = window->findChild<QLineEdit*>(QStringLiteral("edSaldo"));
            QTest::keyClicks(edit, QStringLiteral("12.345,67"));
            window->findChild<QPushButton*>(QStringLiteral("bOK"))->click();
        });
        QCOMPARE(prompt.AskBalance(), std::optional<Money>(Money::FromCents(1234567)));

        test::WhenShown(QStringLiteral("fSaldoFGTS"), [&](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QCOMPARE(prompt.AskBalance(), std::optional<Money>());
    }

    void theBreakdownShowsTheEightAmounts()
    {
        gui::TfFGTS window;
        FgtsBreakdown breakdown;
        breakdown.remuneracao = Money::FromCents(123456);
        breakdown.faltas = Money::FromCents(-4115);
        breakdown.ferias = Money::FromCents(164608);
        breakdown.total = Money::FromCents(283949);
        breakdown.fgts = Money::FromCents(22716);
        window.SetBreakdown(breakdown);
        QCOMPARE(window.windowTitle(), QStringLiteral("FGTS "));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbRemuneracao"))->text(), QStringLiteral("1.234,56"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbFaltas"))->text(), QStringLiteral("-41,15"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbSalMaternidade"))->text(), QString());  // blank below a cent
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbFGTS"))->text(), QStringLiteral("227,16"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        gui::SaveWindowPictureIfAsked(window, QStringLiteral("fFGTS"));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestFgts)
#include "TestFgts.moc"
