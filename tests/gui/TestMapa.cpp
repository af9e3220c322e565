#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/Screenshots.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/TfAuxOcorr.h"
#include "occurrences/TfMapa.h"
#include "support/GuiSupport.h"

using namespace kelvora;

namespace {

const char* const kVacationMessage =
    "As férias devem ser marcadas ou excluídas na tela específica para isso, a partir do menu principal";

// An employee admitted on 1/2/2010, selected, with the map and its registration window; today is
// 5/7/2011.
struct Fixture : test::WindowFixture {
    Fixture()
    {
        AddContract(AddEmployee("MARIA DA SILVA"), EncodeDate(2010, 2, 1), Money::FromReais(1000));
        context->selection.SelectEmployee();
        context->selection.PositionCurrentRows();
    }

    void Add(DateTime start, int type, DateTime end, std::optional<int> idFer = std::nullopt)
    {
        Cursor& rows = DM().tblOCORRENCIAS;
        rows.Insert();
        rows.SetInteger("ID_DOM", 1);
        rows.SetDate("DATA", start);
        rows.SetInteger("TIPO", type);
        rows.SetDate("DATA_FIM", end);
        if (idFer) rows.SetInteger("IDFER", *idFer);
        rows.Post();
        DM().SaveTable(rows);
    }
    // The employee's occurrences as "type start end".
    QStringList Rows()
    {
        QStringList rows;
        Cursor& cursor = DM().tblOCORRENCIAS;
        context->selection.FilterOccurrences(-1);
        for (; !cursor.Eof(); cursor.Next())
            rows << QString::fromStdString(std::to_string(cursor.AsInteger("TIPO")) + " "
                                           + cursor.DisplayText("DATA") + " " + cursor.DisplayText("DATA_FIM"));
        return rows;
    }
    QWidget* Drawing() { return fMapa.findChild<QWidget*>("pbMapa"); }
    // Inside the cell of day/month of the drawing (its number is in the middle: a colour is read
    // near the corner, Cell(...) - (3, 3)).
    static QPoint Cell(int month, int day) { return {(day - 1) * 18 + 6, (month - 1) * 18 + 6}; }
    // Runs `whileShown` inside the map's modal loop, then closes the map.
    void WithMap(int year, int month, const std::function<void()>& whileShown)
    {
        test::WhenShown("fMapa", [this, whileShown](QWidget*) {
            whileShown();
            if (fMapa.isVisible()) fMapa.reject();
        });
        fMapa.ExecuteOn(year, month);
    }
    void Hover(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, Drawing()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Drawing(), &move);
    }
    template <typename T = QLabel>
    T* MapChild(const char* name) { return fMapa.findChild<T*>(QString::fromLatin1(name)); }

    gui::TfAuxOcorr fAuxOcorr{*context};
    gui::TfMapa fMapa{*context, fAuxOcorr, pages};
};

}  // namespace

class TestMapa : public QObject {
    Q_OBJECT
private slots:
    void clickingADayOpensTheRegistrationOnThatDateAndAnAbsenceIsWritten()
    {
        Fixture f;
        QString shownDate;
        QString maternity;
        f.WithMap(2011, 3, [&] {
            QCOMPARE(f.MapChild("lbAno")->text(), QStringLiteral("2011"));
            QCOMPARE(test::BackgroundOf(f.MapChild("pn03")), QColor(255, 255, 128));
            QCOMPARE(test::BackgroundOf(f.MapChild("pn04")), QColor(255, 251, 240));
            QVERIFY(f.MapChild("lbSeta")->isVisible());
            test::WhenShown("fAuxOcorr", [&](QWidget* window) {
                gui::SaveWindowPictureIfAsked(*window, QStringLiteral("fAuxOcorr"));
                shownDate = window->findChild<QLabel*>("lbData")->text();
                QVERIFY(!window->findChild<QWidget*>("Panel1")->isVisible());
                QVERIFY(!window->findChild<QWidget*>("pDias")->isVisible());
                maternity = window->findChild<QPushButton*>("bAfMat")->isEnabled() ? "on" : "off";
                QTest::mouseClick(window->findChild<QPushButton*>("bFalta"), Qt::LeftButton);
            });
            QTest::mouseClick(f.Drawing(), Qt::LeftButton, {}, Fixture::Cell(3, 10));
            QVERIFY(!f.fAuxOcorr.isVisible());
        });
        QCOMPARE(shownDate, QStringLiteral("10/03/2011"));
        QCOMPARE(maternity, QStringLiteral("on"));
        QCOMPARE(f.Rows(), QStringList{"60 10/03/2011 10/03/2011"});
        QVERIFY(f.messages.Entries().empty());
    }

    void aVacationDayShowsTheVacationMessageAndAFutureDayNothing()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 5, 2), kVacation, EncodeDate(2011, 5, 31), 7);
        // A watcher that ends with the fixture: the registration window must never show.
        bool registrationOpened = false;
        auto* watcher = new QTimer(&f.fAuxOcorr);
        QObject::connect(watcher, &QTimer::timeout, [&] {
            if (!f.fAuxOcorr.isVisible()) return;
            registrationOpened = true;
            f.fAuxOcorr.reject();
        });
        watcher->start(10);
        f.WithMap(2011, 0, [&] {
            QTest::mouseClick(f.Drawing(), Qt::LeftButton, {}, Fixture::Cell(5, 10));
            QCOMPARE(f.messages.Texts(), std::vector<std::string>{kVacationMessage});
            f.messages.Clear();
            QTest::mouseClick(f.Drawing(), Qt::LeftButton, {}, Fixture::Cell(7, 6));  // tomorrow
            QTest::mouseClick(f.Drawing(), Qt::LeftButton, {}, Fixture::Cell(4, 31));  // no such day
            QTest::qWait(50);
        });
        QVERIFY(!registrationOpened);
        QVERIFY(f.messages.Entries().empty());
        QCOMPARE(f.Rows().size(), 1);
    }

    void theDrawingColoursVacationsTodayAndFutureDays()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 5, 2), kVacation, EncodeDate(2011, 5, 31), 7);
        f.WithMap(2011, 0, [&] {
            const QImage picture = f.Drawing()->grab().toImage();
            const auto inside = [&](int month, int day) {
                return picture.pixelColor(Fixture::Cell(month, day) + QPoint(-3, -3));
            };
            QCOMPARE(inside(5, 10), QColor(190, 226, 248));  // vacation
            QCOMPARE(inside(7, 5), QColor(255, 255, 255));   // today, an ordinary day
            QCOMPARE(inside(7, 6), QColor(226, 226, 226));   // tomorrow
        });
    }

    void eachCellShowsItsDaysNumber()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 5, 2), kVacation, EncodeDate(2011, 5, 31), 7);
        f.WithMap(2011, 0, [&] {
            const QImage picture = f.Drawing()->grab().toImage();
            // The figures drawn in a cell: the pixels of its middle that are not its fill.
            const auto figure = [&](int month, int day) {
                const QPoint corner = Fixture::Cell(month, day) - QPoint(5, 5);
                const QColor fill = picture.pixelColor(corner + QPoint(2, 2));
                QImage mask(15, 15, QImage::Format_Mono);
                mask.fill(0);
                int marked = 0;
                for (int y = 1; y < 16; ++y)
                    for (int x = 1; x < 16; ++x)
                        if (picture.pixelColor(corner + QPoint(x, y)) != fill) {
                            mask.setPixel(x - 1, y - 1, 1);
                            ++marked;
                        }
                return std::make_pair(marked, mask);
            };
            for (const auto& [month, day] : {std::pair{1, 1}, {2, 8}, {5, 10}, {7, 5}, {12, 31}})
                QVERIFY2(figure(month, day).first > 4, qPrintable(QStringLiteral("%1/%2").arg(day).arg(month)));
            // Different days, different figures; the same day of two months, the same figure.
            QVERIFY(figure(2, 8).second != figure(2, 9).second);
            QVERIFY(figure(2, 8).second == figure(3, 8).second);
        });
    }

    void aYearWithEveryKindOfOccurrenceIsDrawn()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 3, 8), kSicknessBenefit, EncodeDate(2011, 3, 20));
        f.Add(EncodeDate(2011, 3, 25), kUnjustifiedAbsence, EncodeDate(2011, 3, 25));
        f.Add(EncodeDate(2011, 4, 4), kMedicalCertificate, EncodeDate(2011, 4, 6));
        f.Add(EncodeDate(2011, 5, 2), kVacation, EncodeDate(2011, 5, 31), 7);
        f.Add(EncodeDate(2011, 6, 6), kMaternityLeave, EncodeDate(2011, 10, 3));
        QColor sickness, absence, certificate, maternity;
        f.WithMap(2011, 3, [&] {
            f.Hover(Fixture::Cell(3, 10));
            gui::SaveWindowPictureIfAsked(f.fMapa, QStringLiteral("fMapa-ano"));
            const QImage picture = f.Drawing()->grab().toImage();
            const auto inside = [&](int month, int day) {
                return picture.pixelColor(Fixture::Cell(month, day) + QPoint(-3, -3));
            };
            sickness = inside(3, 10);
            absence = inside(3, 25);
            certificate = inside(4, 5);
            maternity = inside(6, 6);
        });
        // Each kind has a colour of its own, unlike an ordinary day.
        const QColor ordinary(255, 255, 255);
        for (const QColor& colour : {sickness, absence, certificate, maternity}) QVERIFY(colour != ordinary);
        QVERIFY(sickness != absence && absence != certificate && certificate != maternity && maternity != sickness);
    }

    void hoverShowsTheDateTheStateAndThePeriod()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 3, 8), kSicknessBenefit, EncodeDate(2011, 3, 20));
        QString hint;
        QString title;
        QString start;
        QString end;
        bool hiddenOutside = false;
        f.WithMap(2011, 0, [&] {
            f.Hover(Fixture::Cell(3, 10));
            hint = f.MapChild("lbHint")->text();
            title = f.MapChild("lbTitDetalhe")->text();
            start = f.MapChild("lbInicio")->text();
            end = f.MapChild("lbFim")->text();
            QVERIFY(f.MapChild("lbHint")->isVisible());
            QVERIFY(f.MapChild<QWidget>("pDetalhe")->isVisible());
            f.Hover(Fixture::Cell(2, 30));  // 30 February does not exist
            hiddenOutside = !f.MapChild("lbHint")->isVisible() && !f.MapChild<QWidget>("pDetalhe")->isVisible();
        });
        QCOMPARE(hint, QStringLiteral(" 10/03/2011 (QUI) - Auxílio Doença "));
        QCOMPARE(title, QStringLiteral("AUXÍLIO DOENÇA"));
        QCOMPARE(start, QStringLiteral("08/03/2011"));
        QCOMPARE(end, QStringLiteral("20/03/2011"));
        QVERIFY(hiddenOutside);
    }

    void enterBeforeATypeIsChosenDoesNothingThenConfirmsTheLeave()
    {
        Fixture f;
        bool stillOpen = false;
        QString days;
        test::WhenShown("fAuxOcorr", [&](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Return);
            stillOpen = window->isVisible();
            QTest::mouseClick(window->findChild<QPushButton*>("bAtestado"), Qt::LeftButton);
            days = window->findChild<QSpinBox*>("edDias")->text();
            QTest::keyClick(window->findChild<QSpinBox*>("edDias"), Qt::Key_Up);
            QTest::keyClick(window, Qt::Key_Return);
        });
        const bool changed = f.fAuxOcorr.Execute({EncodeDate(2011, 3, 1), 1, "", ""});
        QVERIFY(stillOpen);
        QCOMPARE(days, QStringLiteral("1"));
        QVERIFY(changed);
        QCOMPARE(f.Rows(), QStringList{"32 01/03/2011 02/03/2011"});
    }

    void theDaysOfACertificateAreTyped()
    {
        Fixture f;
        test::WhenShown("fAuxOcorr", [&](QWidget* window) {
            QTest::mouseClick(window->findChild<QPushButton*>("bAtestado"), Qt::LeftButton);
            auto* days = window->findChild<QSpinBox*>("edDias");
            QTest::mouseClick(days, Qt::LeftButton);
            QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(days, QStringLiteral("12"));
            QCOMPARE(days->text(), QStringLiteral("12"));
            QTest::keyClick(window, Qt::Key_Return);
        });
        QVERIFY(f.fAuxOcorr.Execute({EncodeDate(2011, 3, 1), 1, "", ""}));
        QCOMPARE(f.Rows(), QStringList{"32 01/03/2011 12/03/2011"});
    }

    void anOverlappingLeaveKeepsTheWindowOpenAndEscClosesWithoutChange()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 3, 5), kUnjustifiedAbsence, EncodeDate(2011, 3, 5));
        bool stillOpen = false;
        test::WhenShown("fAuxOcorr", [&](QWidget* window) {
            QTest::mouseClick(window->findChild<QPushButton*>("bAuxDoenca"), Qt::LeftButton);
            QTest::mouseClick(window->findChild<QPushButton*>("lbConf"), Qt::LeftButton);
            stillOpen = window->isVisible();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        const bool changed = f.fAuxOcorr.Execute({EncodeDate(2011, 3, 1), 1, "", ""});
        QVERIFY(stillOpen);
        QVERIFY(!changed);
        QCOMPARE(f.messages.Texts(),
                 std::vector<std::string>{"Já existe uma ocorrência do tipo\nFALTA NÃO JUSTIFICADA\nno dia 05/03/2011"});
        QCOMPARE(f.Rows(), QStringList{"60 05/03/2011 05/03/2011"});
    }

    void deletingRemovesTheOccurrencesOfThePeriodAfterTheConfirmation()
    {
        Fixture f;
        f.Add(EncodeDate(2011, 3, 8), kMedicalCertificate, EncodeDate(2011, 3, 9));
        f.Add(EncodeDate(2011, 3, 12), kUnjustifiedAbsence, EncodeDate(2011, 3, 12));
        f.messages.QueueAnswer(kAnswerNo);
        f.messages.QueueAnswer(kAnswerYes);
        bool openAfterNo = false;
        bool deleteShown = false;
        test::WhenShown("fAuxOcorr", [&](QWidget* window) {
            deleteShown = window->findChild<QWidget*>("Panel1")->isVisible();
            auto* button = window->findChild<QPushButton*>("btDel");
            QTest::mouseClick(button, Qt::LeftButton);
            openAfterNo = window->isVisible();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        const bool changed = f.fAuxOcorr.Execute({EncodeDate(2011, 3, 9), kMedicalCertificate,
                                                  "Atestado médico", "3208/03/201109/03/2011"});
        QVERIFY(deleteShown);
        QVERIFY(openAfterNo);
        QVERIFY(changed);
        QCOMPARE(f.Rows(), QStringList{"60 12/03/2011 12/03/2011"});
        QCOMPARE(f.messages.Texts().size(), std::size_t{2});
    }

    void helpAndYearArrowsFollowTheAdmissionAndToday()
    {
        Fixture f;
        QStringList years;
        f.WithMap(2011, 0, [&] {
            auto* next = f.MapChild<QAbstractButton>("btProximo");
            auto* previous = f.MapChild<QAbstractButton>("btAnterior");
            QTest::mouseClick(next, Qt::LeftButton);  // 2011 is the current year
            years << f.MapChild("lbAno")->text();
            QTest::mouseClick(previous, Qt::LeftButton);
            years << f.MapChild("lbAno")->text();
            QTest::mouseClick(previous, Qt::LeftButton);  // 2010 is the admission year
            years << f.MapChild("lbAno")->text();
            QTest::keyClick(&f.fMapa, Qt::Key_F1);
        });
        QCOMPARE(years, (QStringList{"2011", "2010", "2010"}));
        QCOMPARE(f.pages.pages, std::vector<std::string>{"help/AjudaMapaOcr.html"});
    }
};

QTEST_MAIN(TestMapa)
#include "TestMapa.moc"
