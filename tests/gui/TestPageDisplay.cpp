/*
 * Qt Test cases for the help-page viewer and the URL opener. TextBrowserPageDisplay loads a help
 * file from the context folder into a modal viewer, reports a missing file as one message, and
 * clears the document code when the viewer closes. IsWebAddress accepts the http and https
 * addresses shown and refuses file paths, a script scheme, a bare scheme and the empty string.
 * DesktopUrlOpener reports such a refusal as a message.
 */
#include <QDialog>
#include <QTextBrowser>
#include <QtTest>

#include "app/Screenshots.h"
#include "common/PageDisplay.h"
#include "common/UrlOpener.h"
#include "support/GuiSupport.h"

using namespace kelvora;

class TestPageDisplay : public QObject {
    Q_OBJECT
private slots:
    void aHelpPageIsShownAsItIsInItsEncoding()
    {
        test::ContextFolder f;
        const std::filesystem::path help = f.paths.HelpDir();
        std::filesystem::create_directories(help);
        // The page is copied from the source tree into the folder's HelpDir, where ShowPage looks
        // for it.
        std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/help/TextoCEI.html",
                                   help / "TextoCEI.html");
        gui::TextBrowserPageDisplay display(f.context->documents, f.messages, nullptr);
        test::WhenShown(QStringLiteral("pageViewer"), [&](QWidget* viewer) {
            const QString text = viewer->findChild<QTextBrowser*>()->toPlainText();
            QVERIFY(text.contains(QStringLiteral("Cadastro Específico do INSS")));
            QVERIFY(text.contains(QStringLiteral("eSocial Doméstico")));
            viewer->resize(640, 420);
            gui::SaveWindowPictureIfAsked(*viewer, QStringLiteral("ajuda-TextoCEI"));
            static_cast<QDialog*>(viewer)->accept();
        });
        f.context->documents.SetDocumentCode("CCH");
        // A backslash-separated relative path still finds the page, as the empty message list
        // below shows.
        display.ShowPage("help\\TextoCEI.html");
        QVERIFY(f.messages.Texts().empty());
        // The viewer clears the code when it closes.
        QCOMPARE(f.context->documents.DocumentCode(), std::string());
    }

    void aMissingPageIsReportedAndNothingIsShown()
    {
        test::ContextFolder f;
        gui::TextBrowserPageDisplay display(f.context->documents, f.messages, nullptr);
        // Nothing is copied into HelpDir here, so the lookup fails and one message naming the file
        // is raised instead of a viewer.
        display.ShowPage("help/TextoNIT.html");
        QCOMPARE(f.messages.Texts().size(), std::size_t(1));
        QVERIFY(f.messages.Texts()[0].find("TextoNIT.html") != std::string::npos);
    }

    void onlyWebAddressesAreOpened()
    {
        QVERIFY(gui::IsWebAddress("https://www.gov.br/esocial/pt-br"));
        QVERIFY(gui::IsWebAddress("http://www.previdencia.gov.br/"));
        QVERIFY(!gui::IsWebAddress("file:///etc/passwd"));
        QVERIFY(!gui::IsWebAddress("/usr/bin/xterm"));
        QVERIFY(!gui::IsWebAddress("javascript:alert(1)"));
        QVERIFY(!gui::IsWebAddress("https://"));
        QVERIFY(!gui::IsWebAddress(""));
        test::ScriptedMessages messages;
        gui::DesktopUrlOpener opener(messages);
        // A refused address is reported as one message that quotes it.
        opener.OpenUrl("file:///etc/passwd");
        QCOMPARE(messages.Texts(), std::vector<std::string>{
                                       "O endereço \"file:///etc/passwd\" não é um endereço da internet "
                                       "válido. Verifique a configuração do programa."});
    }
};

QTEST_MAIN(TestPageDisplay)
#include "TestPageDisplay.moc"
