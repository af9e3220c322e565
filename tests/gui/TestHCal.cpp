#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/Screenshots.h"
#include "common/Calendar.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "occurrences/TfHCal.h"

using kelvora::EncodeDate;
using kelvora::gui::TfHCal;

namespace {

const QColor kWeekend(252, 216, 207);
const QColor kWorkday(244, 245, 243);
const QColor kBlank(221, 226, 216);

// A calendar over a clock fixed on 10/03/2011.
struct Fixture {
    kelvora::FixedClock clock{EncodeDate(2011, 3, 10)};
    kelvora::HolidayCalendar holidays;
    TfHCal fHCal{clock, holidays};

    template <typename T = QToolButton>
    T* Find(const QString& name) { return fHCal.findChild<T*>(name); }
    QToolButton* Day(int cell) { return Find(QStringLiteral("btDia%1").arg(cell)); }
    QToolButton* Month(int month) { return Find(QStringLiteral("btMes%1").arg(month)); }
    QString Year() { return Find<QLabel>("lbAno")->text(); }
    QString Result() { return Find<QLabel>("lbResultado")->text(); }
    bool DaysShown() { return Find<QWidget>("pDias")->isVisible(); }
    bool ResultShown() { return Find<QWidget>("pResultado")->isVisible(); }

    // The months pressed (normally one or none).
    QList<int> MonthsPressed()
    {
        QList<int> pressed;
        for (int month = 1; month <= 12; ++month)
            if (Month(month)->isChecked()) pressed << month;
        return pressed;
    }
    // The cell (1..42) showing `day`, or 0.
    int CellOf(int day)
    {
        for (int cell = 1; cell <= 42; ++cell)
            if (Day(cell)->isEnabled() && Day(cell)->text().toInt() == day) return cell;
        return 0;
    }
    // Runs `whileShown` in the modal loop, then returns exec()'s result.
    int Exec(const std::function<void()>& whileShown)
    {
        QTimer::singleShot(0, &fHCal, [this, whileShown] {
            whileShown();
            if (fHCal.isVisible()) fHCal.reject();
        });
        return fHCal.exec();
    }
};

// The colour the cell is painted with, read from its picture away from the text and border.
QColor CellColour(QToolButton* cell)
{
    const QImage picture = cell->grab().toImage();
    return picture.pixelColor(4, picture.height() / 2);
}

}  // namespace

class TestHCal : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheGivenDate()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(0, EncodeDate(2011, 8, 15));
        const int result = f.Exec([&] {
            QCOMPARE(f.fHCal.windowTitle(), QStringLiteral("Calendário"));
            QCOMPARE(f.Year(), QStringLiteral("2011"));
            QCOMPARE(f.MonthsPressed(), QList<int>{8});
            QVERIFY(f.DaysShown());
            QVERIFY(f.ResultShown());
            // 1 August 2011 was a Monday: day 1 in the second column.
            QCOMPARE(f.Day(1)->isEnabled(), false);
            QCOMPARE(f.Day(2)->text(), QStringLiteral("01"));
            QCOMPARE(f.CellOf(15), 16);
            QVERIFY(f.Day(16)->isChecked());
            QCOMPARE(f.Day(32)->text(), QStringLiteral("31"));
            QCOMPARE(f.Day(33)->isEnabled(), false);
            QCOMPARE(f.Result(), QStringLiteral("  15/08/2011 (seg)"));
            kelvora::gui::SaveWindowPictureIfAsked(f.fHCal, "fHCal-15-08-2011");
            QTest::keyClick(&f.fHCal, Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f.fHCal.CalendarResult(), 0.0);
    }

    void aClickedDayConfirmedWithOkIsTheResult()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(0, EncodeDate(2011, 8, 15));
        const int result = f.Exec([&] {
            QTest::mouseClick(f.Day(f.CellOf(20)), Qt::LeftButton);
            QCOMPARE(f.Result(), QStringLiteral("  20/08/2011 (sáb)"));
            QVERIFY(!f.Day(16)->isChecked());
            QTest::mouseClick(f.Find("btOK"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(f.fHCal.CalendarResult(), EncodeDate(2011, 8, 20));
    }

    void theCloseButtonCancels()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(0, EncodeDate(2011, 8, 15));
        const int result = f.Exec([&] {
            QTest::mouseClick(f.Day(f.CellOf(3)), Qt::LeftButton);
            QTest::mouseClick(f.Find("btFechar"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f.fHCal.CalendarResult(), 0.0);
    }

    void onlyAYearOpensNoMonth()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(2015, 0);
        f.Exec([&] {
            QCOMPARE(f.Year(), QStringLiteral("2015"));
            QVERIFY(f.MonthsPressed().isEmpty());
            QVERIFY(!f.DaysShown());
            QVERIFY(!f.ResultShown());
            // The window ends just below the month bar.
            const int cutHeight = f.fHCal.height();
            const int monthBarBottom = f.Find<QWidget>("pMeses")->geometry().bottom();
            QVERIFY(cutHeight > monthBarBottom);
            QVERIFY(cutHeight <= monthBarBottom + 4);
            kelvora::gui::SaveWindowPictureIfAsked(f.fHCal, "fHCal-year-2015");

            // February 2015 began on a Sunday: day 1 in the first cell, 28 days.
            QTest::mouseClick(f.Month(2), Qt::LeftButton);
            QCOMPARE(f.MonthsPressed(), QList<int>{2});
            QVERIFY(f.DaysShown());
            QVERIFY(!f.ResultShown());
            QVERIFY(f.fHCal.height() > cutHeight);
            QCOMPARE(f.Day(1)->text(), QStringLiteral("01"));
            QCOMPARE(f.CellOf(28), 28);
            QCOMPARE(f.Day(29)->isEnabled(), false);
            for (int cell = 1; cell <= 42; ++cell) QVERIFY(!f.Day(cell)->isChecked());
        });
        QCOMPARE(f.fHCal.CalendarResult(), 0.0);
    }

    void theDayPanelStaysUnderItsMonthInsideTheWindow()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(2011, 0);
        f.Exec([&] {
            auto* panel = f.Find<QWidget>("pDias");
            for (int month = 1; month <= 12; ++month) {
                QTest::mouseClick(f.Month(month), Qt::LeftButton);
                QVERIFY(panel->x() >= 2);
                QVERIFY(panel->x() + panel->width() <= f.fHCal.width());
                QVERIFY(panel->y() >= f.Month(month)->mapTo(&f.fHCal, QPoint(0, f.Month(month)->height())).y());
            }
            // A month in the middle: the panel is centred on its button.
            QTest::mouseClick(f.Month(6), Qt::LeftButton);
            const int buttonCentre = f.Month(6)->mapTo(&f.fHCal, QPoint(f.Month(6)->width() / 2, 0)).x();
            QVERIFY(qAbs(panel->x() + panel->width() / 2 - buttonCentre) <= 1);
        });
    }

    void yearArrowsCloseTheMonthAndForgetTheDay()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(0, EncodeDate(2011, 8, 15));
        f.Exec([&] {
            QTest::mouseClick(f.Find("btAvancaAno"), Qt::LeftButton);
            QCOMPARE(f.Year(), QStringLiteral("2012"));
            QVERIFY(f.MonthsPressed().isEmpty());
            QVERIFY(!f.DaysShown());
            QVERIFY(!f.ResultShown());
            QTest::mouseClick(f.Find("btVoltaAno"), Qt::LeftButton);
            QTest::mouseClick(f.Find("btVoltaAno"), Qt::LeftButton);
            QCOMPARE(f.Year(), QStringLiteral("2010"));
        });
        QCOMPARE(f.fHCal.CalendarResult(), 0.0);
    }

    void weekendsAndHolidaysTakeTheWeekendColour_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Saturday 06/08/2011") << 2011 << 8 << 6 << kWeekend;
        QTest::newRow("Sunday 07/08/2011") << 2011 << 8 << 7 << kWeekend;
        QTest::newRow("Monday 15/08/2011") << 2011 << 8 << 15 << kWorkday;
        QTest::newRow("Independence, Wednesday 07/09/2011") << 2011 << 9 << 7 << kWeekend;
        QTest::newRow("Tiradentes, Thursday 21/04/2011") << 2011 << 4 << 21 << kWeekend;
        QTest::newRow("Good Friday 22/04/2011") << 2011 << 4 << 22 << kWeekend;
        QTest::newRow("Monday 25/04/2011") << 2011 << 4 << 25 << kWorkday;
        QTest::newRow("Good Friday 06/04/2012") << 2012 << 4 << 6 << kWeekend;
        QTest::newRow("Friday 20/04/2012") << 2012 << 4 << 20 << kWorkday;
        QTest::newRow("Christmas, Tuesday 25/12/2012") << 2012 << 12 << 25 << kWeekend;
        QTest::newRow("All Souls, Wednesday 02/11/2011") << 2011 << 11 << 2 << kWeekend;
        QTest::newRow("Consciência Negra, Wednesday 20/11/2024") << 2024 << 11 << 20 << kWeekend;
        QTest::newRow("Monday 20/11/2023, before the law") << 2023 << 11 << 20 << kWorkday;
    }
    void weekendsAndHolidaysTakeTheWeekendColour()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QColor, colour);
        Fixture f;
        f.fHCal.CalendarSetDate(year, 0);
        f.Exec([&] {
            QTest::mouseClick(f.Month(month), Qt::LeftButton);
            const int cell = f.CellOf(day);
            QVERIFY(cell > 0);
            QCOMPARE(CellColour(f.Day(cell)), colour);
            // Cells outside the month are blank and take their own colour.
            QCOMPARE(CellColour(f.Day(42)), kBlank);
            QVERIFY(!f.Day(42)->isEnabled());
            if (year == 2011 && month == 4)
                kelvora::gui::SaveWindowPictureIfAsked(f.fHCal, "fHCal-april-2011");
        });
    }

    void thePositionKeepsThePopupAboveTheScreenBottom()
    {
        const QRect screen768(0, 0, 1024, 768);
        QCOMPARE(TfHCal::PopupTopLeft(QPoint(300, 600), screen768), QPoint(300, 488));
        QCOMPARE(TfHCal::PopupTopLeft(QPoint(300, 489), screen768), QPoint(300, 488));
        QCOMPARE(TfHCal::PopupTopLeft(QPoint(300, 488), screen768), QPoint(300, 488));
        QCOMPARE(TfHCal::PopupTopLeft(QPoint(300, 100), screen768), QPoint(300, 100));
        // A second screen below the first one.
        QCOMPARE(TfHCal::PopupTopLeft(QPoint(10, 1500), QRect(0, 768, 1024, 768)), QPoint(10, 1256));

        // The real popup on this test's screen.
        Fixture f;
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        f.fHCal.CalendarSetDate(0, EncodeDate(2011, 8, 15));
        f.fHCal.CalendarSetPosition(QPoint(area.x() + 40, area.bottom() - 50));
        QPoint shownAt;
        f.Exec([&] { shownAt = f.fHCal.pos(); });
        QCOMPARE(shownAt, QPoint(area.x() + 40, area.y() + area.height() - TfHCal::kPopupHeight));

        f.fHCal.CalendarSetPosition(QPoint(area.x() + 40, area.y() + 30));
        f.Exec([&] { shownAt = f.fHCal.pos(); });
        QCOMPARE(shownAt, QPoint(area.x() + 40, area.y() + 30));
    }

    void withoutAPositionThePopupIsCentredBelowTheMouse()
    {
        Fixture f;
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        f.fHCal.CalendarSetPosition(QPoint(area.x() + 5, area.y() + 5));
        f.Exec([] {});
        // The position served one showing only.
        QCursor::setPos(area.x() + 200, area.y() + 100);
        const QPoint mouse = QCursor::pos();
        QPoint shownAt;
        int frameWidth = 0;
        f.Exec([&] {
            shownAt = f.fHCal.pos();
            frameWidth = f.fHCal.frameGeometry().width();
        });
        QCOMPARE(shownAt.y(), mouse.y() + 20);
        QCOMPARE(shownAt.x(), area.x() + (area.width() - frameWidth) / 2);
    }

    void reopeningKeepsOrRestoresTheDate()
    {
        Fixture f;
        const double date = EncodeDate(2011, 8, 15);
        f.fHCal.CalendarSetDate(0, date);
        f.Exec([] {});
        // The same date again: shown as it was left.
        f.fHCal.CalendarSetDate(0, date);
        f.Exec([&] {
            QCOMPARE(f.MonthsPressed(), QList<int>{8});
            QVERIFY(f.Day(16)->isChecked());
            QVERIFY(f.ResultShown());
        });
        // A year asked for in between does not hide the date asked for next.
        f.fHCal.CalendarSetDate(2020, 0);
        f.fHCal.CalendarSetDate(0, date);
        int result = f.Exec([&] {
            QCOMPARE(f.Year(), QStringLiteral("2011"));
            QCOMPARE(f.MonthsPressed(), QList<int>{8});
            QVERIFY(f.Day(16)->isChecked());
            QVERIFY(f.ResultShown());
            QTest::mouseClick(f.Find("btOK"), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(f.fHCal.CalendarResult(), date);
    }

    void aYearBefore1900ShowsTheCurrentYear()
    {
        Fixture f;
        f.fHCal.CalendarSetDate(1850, 0);
        f.Exec([&] { QCOMPARE(f.Year(), QStringLiteral("2011")); });
    }
};

QTEST_MAIN(TestHCal)
#include "TestHCal.moc"
