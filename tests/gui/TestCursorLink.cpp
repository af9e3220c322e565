#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "common/Clock.h"
#include "common/CursorLink.h"
#include "common/DateFieldEdit.h"
#include "data/Cursor.h"
#include "support/GuiSupport.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using gui::CursorLink;

namespace {

// A small table with two rows and controls bound to each kind of field.
struct Fixture {
    FixedClock clock{EncodeDate(2026, 6, 15) + 0.5};
    Cursor cursor{"tblTESTE"};
    test::ScriptedMessages messages;
    QWidget window;
    QLineEdit* nome = new QLineEdit(&window);
    QLineEdit* cpf = new QLineEdit(&window);
    QComboBox* sexo = new QComboBox(&window);
    QCheckBox* ativo = new QCheckBox(&window);
    gui::DateFieldEdit* nasc = new gui::DateFieldEdit(&window);
    QLabel* dep = new QLabel(&window);
    std::unique_ptr<CursorLink> link;

    Fixture()
    {
        cursor.DefineFields({FieldDef::Autoinc("ID"), FieldDef::Text("NOME", 30), FieldDef::Text("CPF", 14),
                             FieldDef::Text("SEXO", 10), FieldDef::Text("ATIVO", 1),
                             FieldDef::Date("NASC"), FieldDef::Integer("DEP")});
        cursor.CreateEmpty();
        cursor.SetValidateHook("CPF", [this](const Value& value) {
            if (value.AsText() == "000") {
                messages.ShowMsg("CPF inválido");
                return false;
            }
            return true;
        });
        AddRow("MARIA", "FEM.", "S", EncodeDate(1980, 5, 1), 2);
        AddRow("JOSE", "OUTRO", "N", EncodeDate(1975, 1, 31), 0);
        cursor.First();

        sexo->addItems({QStringLiteral("MASC."), QStringLiteral("FEM.")});
        link = std::make_unique<CursorLink>(cursor, messages);
        gui::EditBehaviour upper;
        upper.upperCase = true;
        link->BindEdit(nome, "NOME", upper);
        gui::EditBehaviour digits;
        digits.allowedCharacters = QStringLiteral("0123456789");
        link->BindEdit(cpf, "CPF", digits);
        link->BindCombo(sexo, "SEXO");
        link->BindCheck(ativo, "ATIVO");
        link->BindDate(nasc, "NASC", clock);
        link->BindLabel(dep, "DEP");
    }

    void AddRow(const char* nome, const char* sexo, const char* ativo, DateTime nasc, int dep)
    {
        cursor.Insert();
        cursor.SetText("NOME", nome);
        cursor.SetText("SEXO", sexo);
        cursor.SetText("ATIVO", ativo);
        cursor.SetDate("NASC", nasc);
        cursor.SetInteger("DEP", dep);
        cursor.Post();
    }

    static void Leave(QWidget* control)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control, &out);
    }
};

}  // namespace

class TestCursorLink : public QObject {
    Q_OBJECT
private slots:
    void theControlsFollowTheCursor()
    {
        Fixture f;
        QCOMPARE(f.nome->text(), QStringLiteral("MARIA"));
        QCOMPARE(f.sexo->currentText(), QStringLiteral("FEM."));
        QVERIFY(f.ativo->isChecked());
        QCOMPARE(f.nasc->lineEdit()->text(), QStringLiteral("01/05/1980"));
        QCOMPARE(f.dep->text(), QStringLiteral("2"));
        f.cursor.Next();
        QCOMPARE(f.nome->text(), QStringLiteral("JOSE"));
        // A stored value the list does not offer is shown as stored.
        QCOMPARE(f.sexo->currentText(), QStringLiteral("OUTRO"));
        QVERIFY(!f.ativo->isChecked());
        QCOMPARE(f.dep->text(), QStringLiteral("0"));
        // A value set by the program shows at once.
        f.cursor.Edit();
        f.cursor.SetInteger("DEP", 3);
        QCOMPARE(f.dep->text(), QStringLiteral("3"));
        f.cursor.Cancel();
        QCOMPARE(f.dep->text(), QStringLiteral("0"));
    }

    void typingEditsTheCursorAndLeavingTheControlStoresTheText()
    {
        Fixture f;
        QTest::keyClick(f.nome, Qt::Key_End);
        QTest::keyClicks(f.nome, QStringLiteral(" silva"));
        QCOMPARE(f.nome->text(), QStringLiteral("MARIA SILVA"));
        QCOMPARE(f.cursor.State(), CursorState::Edit);
        QCOMPARE(f.cursor.AsText("NOME"), std::string("MARIA"));  // not yet left
        Fixture::Leave(f.nome);
        QCOMPARE(f.cursor.AsText("NOME"), std::string("MARIA SILVA"));
        // Another window taking the focus is not leaving the control.
        QTest::keyClicks(f.nome, QStringLiteral("!"));
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.nome, &away);
        QCOMPARE(f.cursor.AsText("NOME"), std::string("MARIA SILVA"));
        QVERIFY(f.link->CommitPending());
        QCOMPARE(f.cursor.AsText("NOME"), std::string("MARIA SILVA!"));
    }

    void aWindowThatCancelsTheEditPutsTheTextBack()
    {
        Fixture f;
        QObject::connect(f.link.get(), &CursorLink::stateChanged, [&](CursorState state) {
            if (state == CursorState::Edit) f.cursor.Cancel();
        });
        QTest::keyClicks(f.nome, QStringLiteral("X"));
        QCOMPARE(f.nome->text(), QStringLiteral("MARIA"));
        QCOMPARE(f.cursor.State(), CursorState::Browse);
        f.ativo->click();
        QVERIFY(f.ativo->isChecked());
        QCOMPARE(f.cursor.AsText("ATIVO"), std::string("S"));
    }

    void aRefusedTextStaysForCorrectionAndTheRefusalIsShown()
    {
        Fixture f;
        QTest::keyClicks(f.cpf, QStringLiteral("0a0-0"));
        QCOMPARE(f.cpf->text(), QStringLiteral("000"));  // the input filter
        QVERIFY(!f.link->CommitPending());
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"CPF inválido"});
        QCOMPARE(f.cpf->text(), QStringLiteral("000"));
        QVERIFY(f.cursor.IsNull("CPF"));

        f.messages.Clear();
        QLineEdit* date = f.nasc->lineEdit();
        date->clear();
        QTest::keyClicks(date, QStringLiteral("31/02/2011"));
        f.cpf->clear();
        QTest::keyClicks(f.cpf, QStringLiteral("123"));
        QVERIFY(!f.link->CommitPending());
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{"\"31/02/2011\" não é uma data válida."});
        QCOMPARE(f.cursor.AsDate("NASC"), EncodeDate(1980, 5, 1));
        date->clear();
        QTest::keyClicks(date, QStringLiteral("28/02/2011"));
        QVERIFY(f.link->CommitPending());
        QCOMPARE(f.cursor.AsDate("NASC"), EncodeDate(2011, 2, 28));
        QCOMPARE(f.cursor.AsText("CPF"), std::string("123"));
    }

    void aTwoDigitYearIsPlacedByTheClockAndAYearBefore1900IsRefused()
    {
        Fixture f;  // today: 15/06/2026
        QLineEdit* date = f.nasc->lineEdit();
        const struct { const char* typed; DateTime stored; const char* shown; } accepted[] = {
            {"20/08/85", EncodeDate(1985, 8, 20), "20/08/1985"},
            {"1/1/99", EncodeDate(1999, 1, 1), "01/01/1999"},
            {"05/03/10", EncodeDate(2010, 3, 5), "05/03/2010"},
        };
        for (const auto& c : accepted) {
            date->clear();
            QTest::keyClicks(date, QString::fromLatin1(c.typed));
            QVERIFY2(f.link->CommitPending(), c.typed);
            QCOMPARE(f.cursor.AsDate("NASC"), c.stored);
            QCOMPARE(date->text(), QString::fromLatin1(c.shown));
        }
        QVERIFY(f.messages.Texts().empty());

        date->clear();
        QTest::keyClicks(date, QStringLiteral("05/03/0010"));
        QVERIFY(!f.link->CommitPending());
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{
                                         "\"05/03/0010\" não é uma data válida: o ano não pode ser anterior a 1900."});
        QCOMPARE(f.cursor.AsDate("NASC"), EncodeDate(2010, 3, 5));
        QCOMPARE(date->text(), QStringLiteral("05/03/0010"));  // left for correction
    }

    void typedMoneyReadsThePointAsTheThousandsSeparator()
    {
        Cursor cursor("tblVALOR");
        cursor.DefineFields({FieldDef::Autoinc("ID"), FieldDef::MoneyField("VALOR")});
        cursor.CreateEmpty();
        cursor.Insert();
        test::ScriptedMessages messages;
        QLineEdit valor;
        CursorLink link(cursor, messages);
        link.BindEdit(&valor, "VALOR", {false, QStringLiteral("0123456789,."), {}, {}});
        const struct { const char* typed; std::int64_t cents; } accepted[] = {
            {"1.500", 150000}, {"1.234.567,89", 123456789}, {"1.500,5", 150050}, {"1500", 150000},
            {"12,34", 1234},
        };
        for (const auto& c : accepted) {
            QVERIFY2(link.PutText(&valor, QString::fromLatin1(c.typed)), c.typed);
            QCOMPARE(cursor.AsMoney("VALOR"), Money::FromCents(c.cents));
        }
        QVERIFY(messages.Texts().empty());
        for (const char* malformed : {"1.50", "15.00,00", "1..500"}) {
            messages.Clear();
            QVERIFY2(!link.PutText(&valor, QString::fromLatin1(malformed)), malformed);
            QCOMPARE(messages.Texts(), std::vector<std::string>{
                                           "\"" + std::string(malformed) + "\" não é um valor válido para o campo VALOR"});
            QCOMPARE(cursor.AsMoney("VALOR"), Money::FromCents(1234));
        }
    }

    void listsAndCheckBoxesStoreTheChoiceAtOnce()
    {
        Fixture f;
        test::ChooseItem(f.sexo, QStringLiteral("MASC."));
        QCOMPARE(f.cursor.State(), CursorState::Edit);
        QCOMPARE(f.cursor.AsText("SEXO"), std::string("MASC."));
        f.ativo->click();
        QCOMPARE(f.cursor.AsText("ATIVO"), std::string("N"));
        f.ativo->click();
        QCOMPARE(f.cursor.AsText("ATIVO"), std::string("S"));
        QCOMPARE(f.link->ControlTexts().size(), std::size_t(4));  // edits, date and list only
    }

    void putTextAndUnbind()
    {
        Fixture f;
        QVERIFY(f.link->PutText(f.nasc, QStringLiteral("10/03/2011")));
        QCOMPARE(f.cursor.AsDate("NASC"), EncodeDate(2011, 3, 10));
        f.cursor.Post();
        f.link->Unbind(f.nasc);
        QVERIFY(!f.link->IsBound(f.nasc));
        QCOMPARE(f.nasc->lineEdit()->text(), QString());
        f.cursor.Next();
        QCOMPARE(f.nasc->lineEdit()->text(), QString());
        f.link->BindDate(f.nasc, "NASC", f.clock);
        QCOMPARE(f.nasc->lineEdit()->text(), QStringLiteral("31/01/1975"));
        QCOMPARE(f.link->ControlFor("NASC"), static_cast<QWidget*>(f.nasc->lineEdit()));
    }
};

QTEST_MAIN(TestCursorLink)
#include "TestCursorLink.moc"
