/*
 * Qt Test cases for the TfMyMsg message window: which of its three buttons each button set shows,
 * the result each button, Escape or closing gives, how blank lines are put above a message to
 * centre it, and its colours and sizes. They also cover how DialogMessages routes core messages
 * through this window or through a platform QMessageBox. AskMsg and ShowMsg run the window
 * modally, so each test queues its checks with WhenShown before the call. Those checks must close
 * the window so the call returns and its result can be compared.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "app/DialogMessages.h"
#include "app/Screenshots.h"
#include "app/TfMyMsg.h"
#include "common/BgrColor.h"

using kelvora::gui::ColorFromBgr;
using kelvora::gui::DialogMessages;
using kelvora::gui::TfMyMsg;

namespace {

// Looks a button up by object name, so 1 finds "BTN1"; findChild yields null if no child has that
// name.
QPushButton* Button(TfMyMsg& dialog, int number)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("BTN%1").arg(number));
}

// Reads the whole memo as plain text, so the blank lines added for centring appear as leading
// newline characters.
QString MemoText(TfMyMsg& dialog)
{
    return dialog.findChild<QTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
}

// Runs `whileShown` once the modal window is on screen; it must close the window.
void WhenShown(TfMyMsg& dialog, std::function<void()> whileShown)
{
    // A zero-delay single shot fires once the event loop runs, which happens inside the modal
    // exec() started by the following AskMsg or ShowMsg. With the dialog as context, Qt drops the
    // call if the dialog is destroyed first. whileShown is captured by copy because the parameter
    // goes out of scope before the timer fires.
    QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
        QVERIFY(dialog.isVisible());
        whileShown();
        // A failed check above returns early: close anyway so exec() ends.
        if (dialog.isVisible()) dialog.done(-1);
    });
}

}  // namespace

class TestMyMsg : public QObject {
    Q_OBJECT
private slots:
    // ColorFromBgr reads the low byte as red and the third byte as blue, so 0x0000FF is red; the
    // two decimal values are the window and memo colours checked again in coloursOfTheWindow.
    void convertsBgrColours()
    {
        QCOMPARE(ColorFromBgr(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(ColorFromBgr(14408667), QColor(219, 219, 219));
        QCOMPARE(ColorFromBgr(15331573), QColor(245, 240, 233));
    }

    // Each row lists the visible captions of BTN1..BTN3 for one button-set string; the empty and
    // lower-case rows fall back to the single OK in the middle slot, just as "OK" does.
    void buttonSets_data()
    {
        QTest::addColumn<QString>("buttonSet");
        QTest::addColumn<QStringList>("captions");  // BTN1..BTN3, "-" when hidden
        QTest::newRow("SN") << "SN" << QStringList{"Sim", "-", "Não"};
        QTest::newRow("SNC") << "SNC" << QStringList{"Sim", "Não", "Cancelar"};
        QTest::newRow("OK") << "OK" << QStringList{"-", "OK", "-"};
        QTest::newRow("empty") << "" << QStringList{"-", "OK", "-"};
        QTest::newRow("lower case sn") << "sn" << QStringList{"-", "OK", "-"};
    }
    // Captions are read while the window is up, because once reject() ends AskMsg the window is
    // hidden and isVisible() reports false for every child button.
    void buttonSets()
    {
        QFETCH(QString, buttonSet);
        QFETCH(QStringList, captions);
        TfMyMsg dialog;
        QStringList shown;
        WhenShown(dialog, [&] {
            for (int i = 1; i <= 3; ++i)
                shown << (Button(dialog, i)->isVisible() ? Button(dialog, i)->text() : "-");
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Mensagem do sistema"));
            // Saves a picture only when asked, under a name built from the row tag with spaces
            // turned into underscores, e.g. "fMyMsg-lower_case_sn".
            kelvora::gui::SaveWindowPictureIfAsked(dialog, "fMyMsg-" + QString(QTest::currentDataTag()).replace(' ', '_'));
            dialog.reject();
        });
        dialog.AskMsg(QStringLiteral("Você deseja verificar agora se existe uma nova versão?"),
                      buttonSet);
        QCOMPARE(shown, captions);
    }

    // Per the rows below, AskMsg returns 6 for Sim and 7 for Não whichever slot holds them, and 2
    // for Cancelar, Escape and closing; the OK row is the first question a fresh window asks.
    void results_data()
    {
        QTest::addColumn<QString>("buttonSet");
        QTest::addColumn<QString>("action");  // "BTN1".."BTN3", "Escape" or "close"
        QTest::addColumn<int>("result");
        QTest::newRow("SN Sim") << "SN" << "BTN1" << 6;
        QTest::newRow("SN Não") << "SN" << "BTN3" << 7;
        QTest::newRow("SN Escape") << "SN" << "Escape" << 2;
        QTest::newRow("SN close") << "SN" << "close" << 2;
        QTest::newRow("SNC Sim") << "SNC" << "BTN1" << 6;
        QTest::newRow("SNC Não") << "SNC" << "BTN2" << 7;
        QTest::newRow("SNC Cancelar") << "SNC" << "BTN3" << 2;
        QTest::newRow("SNC Escape") << "SNC" << "Escape" << 2;
        QTest::newRow("SNC close") << "SNC" << "close" << 2;
        // On a fresh window the OK button yields 2; theOkButtonKeepsItsLastResult traces what it
        // yields on later calls.
        QTest::newRow("OK at first") << "OK" << "BTN2" << 2;
        QTest::newRow("OK Escape") << "OK" << "Escape" << 2;
    }
    void results()
    {
        QFETCH(QString, buttonSet);
        QFETCH(QString, action);
        QFETCH(int, result);
        TfMyMsg dialog;
        WhenShown(dialog, [&] {
            if (action == "Escape") QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (action == "close") dialog.close();
            else QTest::mouseClick(dialog.findChild<QPushButton*>(action), Qt::LeftButton);
        });
        QCOMPARE(dialog.AskMsg(QStringLiteral("Pergunta?"), buttonSet), result);
        // Whatever ended the question, AskMsg must leave the window hidden on return.
        QVERIFY(!dialog.isVisible());
    }

    // The OK button hands back whatever the middle button last returned, as traced below. A fresh
    // window gives 2. After Não in an SNC question returns 7, the next OK also gives 7. An SN
    // question answered with BTN1 leaves that 7 in place.
    void theOkButtonKeepsItsLastResult()
    {
        TfMyMsg dialog;
        const auto clickOn = [&](int number) {
            WhenShown(dialog, [&dialog, number] {
                QTest::mouseClick(Button(dialog, number), Qt::LeftButton);
            });
        };
        clickOn(2);
        QCOMPARE(dialog.AskMsg("Mensagem", "OK"), 2);
        clickOn(2);
        QCOMPARE(dialog.AskMsg("Salvar?", "SNC"), 7);
        clickOn(2);
        QCOMPARE(dialog.AskMsg("Mensagem", "OK"), 7);
        // A "SN" question does not touch the middle button.
        clickOn(1);
        QCOMPARE(dialog.AskMsg("Excluir?", "SN"), 6);
        clickOn(2);
        QCOMPARE(dialog.AskMsg("Mensagem", "OK"), 7);
    }

    // The table matches max(0, (9 - n) / 2) with integer division. For example, 1 line gets 4
    // blanks, 5 lines get 2, and 8 or more get none.
    void blankLinesCentreTheMessage_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("blanks");
        const int blanks[] = {4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0};
        for (int n = 0; n <= 10; ++n)
            QTest::addRow("%d lines", n) << n << blanks[n];
    }
    void blankLinesCentreTheMessage()
    {
        QFETCH(int, lines);
        QFETCH(int, blanks);
        QStringList message;
        for (int i = 1; i <= lines; ++i) message << QStringLiteral("Linha %1").arg(i);
        QStringList expected;
        // Blank lines are empty strings, so the join yields leading newlines; for 2 lines the 3
        // blanks give "\n\n\nLinha 1\nLinha 2".
        for (int i = 0; i < blanks; ++i) expected << QString();
        expected << message;

        TfMyMsg dialog;
        QString shown;
        WhenShown(dialog, [&] {
            shown = MemoText(dialog);
            // Pictures are kept only for the one-line and nine-line cases.
            if (lines == 1 || lines == 9)
                kelvora::gui::SaveWindowPictureIfAsked(dialog, QStringLiteral("fMyMsg-%1-lines").arg(lines));
            dialog.reject();
        });
        dialog.ShowMsg(message.join('\n'));
        QCOMPARE(shown, expected.join('\n'));
    }

    // CenteredLines treats "\r\n" as one break and drops a single trailing empty line. So "a\n"
    // counts as one line with 4 blanks, while "a\n\n" keeps one empty line, counts as two and gets
    // 3 blanks.
    void lineEndsOfTheMessage()
    {
        QCOMPARE(TfMyMsg::CenteredLines("a\r\nb"), (QStringList{"", "", "", "a", "b"}));
        QCOMPARE(TfMyMsg::CenteredLines("a\n"), (QStringList{"", "", "", "", "a"}));
        QCOMPARE(TfMyMsg::CenteredLines("a\n\n"), (QStringList{"", "", "", "a", ""}));
    }

    // ShowMsg replaces the memo text rather than appending to it, so the second showing holds only
    // "segunda" under its own four blanks.
    void eachShowingReplacesTheText()
    {
        TfMyMsg dialog;
        QString second;
        WhenShown(dialog, [&] { dialog.reject(); });
        dialog.ShowMsg("primeira\nmensagem");
        WhenShown(dialog, [&] { second = MemoText(dialog); dialog.reject(); });
        dialog.ShowMsg("segunda");
        QCOMPARE(second, QStringLiteral("\n\n\n\nsegunda"));
    }

    // Checked on a window that was never shown, so these values come from construction alone, not
    // from ShowMsg or AskMsg.
    void coloursOfTheWindow()
    {
        TfMyMsg dialog;
        auto* memo = dialog.findChild<QTextEdit*>("Memo1");
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(219, 219, 219));
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(245, 240, 233));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 128));
        QVERIFY(memo->font().bold());
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        for (int i = 1; i <= 3; ++i) QCOMPARE(Button(dialog, i)->size(), QSize(100, 28));
    }

    // DialogMessages passes ShowMsg and AskMsg to this window, so the same centring applies: one
    // line gets 4 blanks, two lines get 3. Clicking BTN3, the Não of an SN set, comes back as
    // kAnswerNo.
    void messagesFromTheCoreGoThroughTheWindow()
    {
        TfMyMsg dialog;
        DialogMessages messages(dialog, QStringLiteral("Kelvora - Orvalen"));
        QString shown;
        QStringList captions;
        WhenShown(dialog, [&] {
            shown = MemoText(dialog);
            QTest::mouseClick(Button(dialog, 2), Qt::LeftButton);
        });
        messages.ShowMsg("Não foi possível estabelecer a conexão.");
        QCOMPARE(shown, QStringLiteral("\n\n\n\nNão foi possível estabelecer a conexão."));

        WhenShown(dialog, [&] {
            shown = MemoText(dialog);
            QTest::mouseClick(Button(dialog, 3), Qt::LeftButton);
        });
        QCOMPARE(messages.AskMsg("Deseja sair?\nOs dados serão gravados.", "SN"), kelvora::kAnswerNo);
        QCOMPARE(shown, QStringLiteral("\n\n\nDeseja sair?\nOs dados serão gravados."));
    }

    // PlainMessage does not use TfMyMsg; it opens a QMessageBox titled with the name given to
    // DialogMessages. The timer has no context object, so it finds the box as the active modal
    // widget.
    void thePlainMessageUsesThePlatformBox()
    {
        TfMyMsg dialog;
        DialogMessages messages(dialog, QStringLiteral("Kelvora - Orvalen"));
        QString text;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            kelvora::gui::SaveWindowPictureIfAsked(*box, "PlainMessage");
            box->accept();
        });
        messages.PlainMessage("INCONSISTÊNCIA NA INSTALAÇÃO. FAVOR REINSTALAR O APLICATIVO!");
        QCOMPARE(text, QStringLiteral("INCONSISTÊNCIA NA INSTALAÇÃO. FAVOR REINSTALAR O APLICATIVO!"));
        QCOMPARE(title, QStringLiteral("Kelvora - Orvalen"));
    }
};

QTEST_MAIN(TestMyMsg)
#include "TestMyMsg.moc"
