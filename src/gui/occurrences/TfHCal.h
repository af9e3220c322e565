#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

#include "common/DateTime.h"

class QButtonGroup;
class QLabel;
class QToolButton;
class QWidget;

namespace kelvora {
class Clock;
class HolidayCalendar;
}

namespace kelvora::gui {

// "Calendário": the date picker the date fields open beside them. Created once and reused; the
// shown year, the month and the last date it closed on survive between uses, a position does not.
// A year bar (arrows, close), a month bar "Jan" .. "Dez", a day panel of 6 weeks x 7 days
// (Sunday first) and a result bar with the picked date and OK.
class TfHCal : public QDialog {
    Q_OBJECT
public:
    // The popup's height with every bar open: the bottom-of-screen rule keeps this much room.
    static constexpr int kPopupHeight = 280;

    TfHCal(const Clock& clock, HolidayCalendar& holidays, QWidget* parent = nullptr);

    // A date (not 0) becomes the initial date, opened with its day pressed; with date 0 and a year
    // (not 0) the popup shows that year with no month open.
    void CalendarSetDate(int year, DateTime date);
    // The popup's top-left corner on screen for the next showing only (usually the lower-left
    // corner of the date field); none: centred across the screen, just below the mouse.
    void CalendarSetPosition(std::optional<QPoint> point);
    // The date picked and confirmed with OK; 0 when the popup was cancelled.
    DateTime CalendarResult() const { return result_; }

    // Where the popup goes: left at the point's x, top at its y unless the popup would pass the
    // bottom of `screen`, then kPopupHeight above the screen's bottom.
    static QPoint PopupTopLeft(QPoint point, const QRect& screen);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FixMes(int month);
    void FixDia(int cell);
    void VoltaAno();
    void AvancaAno();
    void ChangeYear(int year);
    void OpenDate(DateTime date);
    bool Shows(DateTime date) const;
    void ShowYear();
    void CloseMonth();
    void UncheckAll(QButtonGroup* group);
    void SetCut(int height);
    void PlaceWindow();
    void PaintCell(QToolButton* cell, const QColor& colour);

    const Clock& clock_;
    HolidayCalendar& holidays_;

    int shownYear_ = 0;   // the year displayed
    int shownMonth_ = 0;  // the month button pressed; 0 = none
    int firstCell_ = 0;   // index of the cell of day 1 in the day panel
    DateTime initialDate_ = 0;  // set by CalendarSetDate; 0 = none
    DateTime picked_ = 0;       // the day pressed; 0 = none
    DateTime result_ = 0;       // CalendarResult
    DateTime lastClosing_ = 0;  // the picked date when the popup last closed
    std::optional<QPoint> position_;

    QLabel* lbAno_;
    QWidget* pDias_;
    QWidget* pResultado_;
    QLabel* lbResultado_;
    QButtonGroup* months_;
    QButtonGroup* days_;
    std::array<QToolButton*, 13> monthButtons_{};  // index 1..12
    std::array<QToolButton*, 42> dayButtons_{};
};

}  // namespace kelvora::gui
