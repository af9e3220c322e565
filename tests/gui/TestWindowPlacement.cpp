#include <QDialog>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "common/WindowPlacement.h"
#include "support/TempFolder.h"

using namespace kelvora;
using kelvora::gui::WindowPlacement;

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void aWindowIsKeptWholeInsideTheFreeArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QRect>("fitted");
        // A 1280x720 screen with a 40-pixel taskbar at the foot: the free area is 1280x680.
        QTest::newRow("inside stays") << QRect(100, 100, 600, 400) << false << QRect(100, 100, 600, 400);
        QTest::newRow("under the taskbar moves up") << QRect(100, 500, 600, 400) << false << QRect(100, 280, 600, 400);
        QTest::newRow("off the right edge moves left") << QRect(1000, 10, 600, 400) << false << QRect(680, 10, 600, 400);
        QTest::newRow("above the top moves down") << QRect(-50, -20, 600, 400) << false << QRect(0, 0, 600, 400);
        QTest::newRow("too tall and resizable shrinks") << QRect(0, 0, 800, 900) << true << QRect(0, 0, 800, 680);
        QTest::newRow("too tall and fixed keeps its top on screen") << QRect(0, 100, 800, 900) << false
                                                                   << QRect(0, 0, 800, 900);
    }
    void aWindowIsKeptWholeInsideTheFreeArea()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, resizable);
        QFETCH(QRect, fitted);
        QCOMPARE(WindowPlacement::FittedInto(frame, QRect(0, 0, 1280, 680), resizable), fitted);
    }

    void theClosingPlaceIsKeptInTheConfiguration()
    {
        test::TempFolder folder;
        const auto file = folder.Path() / "kelvora.ini";
        WindowPlacement placement(file);
        qApp->installEventFilter(&placement);
        {
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("fTeste"));
            dialog.setFixedSize(300, 200);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.setGeometry(QRect(QPoint(120, 90), dialog.size()));
            QTest::qWait(200);
            dialog.hide();
        }
        const std::string kept = ConfigurationFile(file).ReadString("Janelas", "fTeste");
        QVERIFY2(QString::fromStdString(kept).startsWith(QStringLiteral("120,90")), kept.c_str());
        QDialog again;
        again.setObjectName(QStringLiteral("fTeste"));
        again.setFixedSize(300, 200);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.geometry().topLeft(), QPoint(120, 90));
        qApp->removeEventFilter(&placement);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "TestWindowPlacement.moc"
