#include <QtTest>

#include "app/TfMain.h"

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheProgramTitle()
    {
        kelvora::gui::TfMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kelvora - Orvalen"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
