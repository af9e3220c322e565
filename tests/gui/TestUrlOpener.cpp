#include <QtTest>

#include "common/UrlOpener.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;

class TestUrlOpener : public QObject {
    Q_OBJECT
private slots:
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
        opener.OpenUrl("file:///etc/passwd");
        QCOMPARE(messages.Texts(), std::vector<std::string>{
                                       "O endereço \"file:///etc/passwd\" não é um endereço da internet "
                                       "válido. Verifique a configuração do programa."});
    }
};

QTEST_MAIN(TestUrlOpener)
#include "TestUrlOpener.moc"
