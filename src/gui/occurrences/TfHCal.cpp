#include "occurrences/TfHCal.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "common/Calendar.h"
#include "common/Clock.h"
#include "common/Formats.h"

namespace kelvora::gui {

namespace {

// Layout of the designed window, in pixels.
constexpr int kWidth = 416;
constexpr int kMonthBarBottom = 64;  // the window cut below the month bar
constexpr int kDayPanelTop = 64;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 22;
constexpr int kDayHeaderHeight = 16;
// Day panel size: 7 × 30 + 2 = 212 wide and 16 + 6 × 22 + 2 = 150 high, so the result bar starts
// at 64 + 150 + 2 = 216.
constexpr int kDayPanelWidth = 7 * kCellWidth + 2;
constexpr int kDayPanelHeight = kDayHeaderHeight + 6 * kCellHeight + 2;
constexpr int kResultBarTop = kDayPanelTop + kDayPanelHeight + 2;
constexpr int kResultBarHeight = 30;
constexpr int kDaysBottom = kResultBarTop;  // the window cut below the day panel
// The three cuts SetCut uses are 64 (year and month bars), 216 (plus the day panel) and 216 + 30 +
// 2 = 248 (plus the result bar).
constexpr int kFullHeight = kResultBarTop + kResultBarHeight + 2;

const QColor kWeekendColour(252, 216, 207);  // Saturdays, Sundays and weekday holidays
const QColor kWorkdayColour(244, 245, 243);
const QColor kBlankColour(221, 226, 216);  // cells outside the month

const char* const kMonthCaptions[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
const char* const kWeekdayInitials[7] = {"D", "S", "T", "Q", "Q", "S", "S"};

// Buttons take no keyboard focus, so clicks on the bars do not move focus.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TfHCal::TfHCal(const Clock& clock, HolidayCalendar& holidays, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clock_(clock),
      holidays_(holidays)
{
    setObjectName(QStringLiteral("fHCal"));
    setWindowTitle(QStringLiteral("Calendário"));
    setModal(true);

    auto* pAno = new QWidget(this);
    pAno->setObjectName(QStringLiteral("pAno"));
    pAno->setGeometry(0, 0, kWidth, 34);
    auto* back = MakeButton(pAno, QStringLiteral("btVoltaAno"), QRect(4, 4, 30, 26));
    back->setArrowType(Qt::LeftArrow);
    lbAno_ = new QLabel(QStringLiteral("XXXX"), pAno);
    lbAno_->setObjectName(QStringLiteral("lbAno"));
    lbAno_->setGeometry(38, 4, kWidth - 38 - 72, 26);
    lbAno_->setAlignment(Qt::AlignCenter);
    lbAno_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: navy;"));
    auto* forward = MakeButton(pAno, QStringLiteral("btAvancaAno"), QRect(kWidth - 68, 4, 30, 26));
    forward->setArrowType(Qt::RightArrow);
    auto* close = MakeButton(pAno, QStringLiteral("btFechar"), QRect(kWidth - 34, 4, 30, 26));
    close->setText(QStringLiteral("X"));
    close->setToolTip(QStringLiteral("Fechar"));
    connect(back, &QToolButton::clicked, this, &TfHCal::VoltaAno);
    connect(forward, &QToolButton::clicked, this, &TfHCal::AvancaAno);
    // The X button closes like Esc, through reject, so result_ keeps the 0 set at showing.
    connect(close, &QToolButton::clicked, this, &TfHCal::reject);

    auto* pMeses = new QWidget(this);
    pMeses->setObjectName(QStringLiteral("pMeses"));
    pMeses->setGeometry(0, 34, kWidth, 28);
    months_ = new QButtonGroup(this);
    for (int month = 1; month <= 12; ++month) {
        auto* button = MakeButton(pMeses, QStringLiteral("btMes%1").arg(month),
                                  QRect(4 + (month - 1) * 34, 1, 34, 26));
        button->setText(QString::fromLatin1(kMonthCaptions[month - 1]));
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid gray; background-color: rgb(236, 236, 236); }"
            "QToolButton:checked { background-color: navy; color: white; font-weight: bold; }"));
        months_->addButton(button, month);
        monthButtons_[month] = button;
    }
    connect(months_, &QButtonGroup::idClicked, this, &TfHCal::FixMes);

    pDias_ = new QWidget(this);
    pDias_->setObjectName(QStringLiteral("pDias"));
    pDias_->resize(kDayPanelWidth, kDayPanelHeight);
    for (int column = 0; column < 7; ++column) {
        auto* label = new QLabel(QString::fromLatin1(kWeekdayInitials[column]), pDias_);
        label->setGeometry(1 + column * kCellWidth, 0, kCellWidth, kDayHeaderHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(column == 0 || column == 6 ? QStringLiteral("color: maroon;")
                                                        : QString());
    }
    days_ = new QButtonGroup(this);
    for (int cell = 0; cell < 42; ++cell) {
        auto* button = MakeButton(
            pDias_, QStringLiteral("btDia%1").arg(cell + 1),
            QRect(1 + (cell % 7) * kCellWidth, kDayHeaderHeight + 1 + (cell / 7) * kCellHeight,
                  kCellWidth, kCellHeight));
        button->setCheckable(true);
        // Ids are cell indexes 0..41; FixDia turns them into days through firstCell_.
        days_->addButton(button, cell);
        dayButtons_[cell] = button;
    }
    connect(days_, &QButtonGroup::idClicked, this, &TfHCal::FixDia);

    pResultado_ = new QWidget(this);
    pResultado_->setObjectName(QStringLiteral("pResultado"));
    pResultado_->setGeometry(0, kResultBarTop, kWidth, kResultBarHeight);
    lbResultado_ = new QLabel(pResultado_);
    lbResultado_->setObjectName(QStringLiteral("lbResultado"));
    lbResultado_->setGeometry(8, 2, 300, 26);
    lbResultado_->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    auto* ok = new QToolButton(pResultado_);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setGeometry(kWidth - 78, 2, 74, 26);
    ok->setText(QStringLiteral("OK"));
    // The result bar holding OK is shown only by FixDia, after it sets picked_, so a confirmed
    // result is a pressed day.
    connect(ok, &QToolButton::clicked, this, [this] {
        result_ = picked_;
        accept();
    });

    // Starts on today's year with no month open and the window cut to the two top bars.
    shownYear_ = YearOf(clock_.Today());
    ShowYear();
    CloseMonth();
}

// A valid date wins and the year argument is then ignored. Otherwise the initial date is cleared
// and a nonzero year moves the display there with no month open, e.g. CalendarSetDate(1990, 0)
// shows 1990 closed.
void TfHCal::CalendarSetDate(int year, DateTime date)
{
    if (date != 0 && IsValidDate(YearOf(date), MonthOf(date), DayOf(date))) {
        initialDate_ = DateOnly(date);
        return;
    }
    initialDate_ = 0;
    if (year != 0) ChangeYear(year);
}

void TfHCal::CalendarSetPosition(std::optional<QPoint> point)
{
    position_ = point;
}

// Only the vertical is corrected; x passes through. Example: screen from y 0 with height 1080,
// point y 900: 900 + 280 = 1180 > 1080, so top = 1080 - 280 = 800.
QPoint TfHCal::PopupTopLeft(QPoint point, const QRect& screen)
{
    const int screenBottom = screen.y() + screen.height();
    const int top = point.y() + kPopupHeight > screenBottom ? screenBottom - kPopupHeight
                                                            : point.y();
    return QPoint(point.x(), top);
}

// Every showing starts with result_ at 0 and picked_ at the initial date; a shown year before 1900
// falls back to today's year. Without an initial date the day and result bars are hidden and the
// window cut to 64; with one, the display is rebuilt unless it still shows that date pressed since
// the last closing. PlaceWindow runs before the base event so the window appears already in place.
void TfHCal::showEvent(QShowEvent* event)
{
    result_ = 0;
    picked_ = initialDate_;
    if (shownYear_ < 1900) ChangeYear(YearOf(clock_.Today()));
    if (initialDate_ == 0) {
        pDias_->hide();
        pResultado_->hide();
        SetCut(kMonthBarBottom);
    } else if (initialDate_ != lastClosing_ || !Shows(initialDate_)) {
        // The last closing date alone does not prove the display still shows it: a year asked
        // for in between moves the display away.
        OpenDate(initialDate_);
    }
    PlaceWindow();
    QDialog::showEvent(event);
}

// Reached by OK, the X button, Esc and the title bar alike: remembers the picked day for the next
// showEvent's comparison and clears the position so it serves one showing only.
void TfHCal::done(int result)
{
    lastClosing_ = picked_;
    position_.reset();
    QDialog::done(result);
}

// Without a set position the window is centred across the screen under the mouse, 20 px below the
// pointer; either way PopupTopLeft keeps kPopupHeight of room above the screen bottom. With no
// screen found the window is not moved.
void TfHCal::PlaceWindow()
{
    const QPoint anchor = position_ ? *position_ : QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    QPoint point;
    if (position_) {
        point = *position_;
    } else {
        point = QPoint(area.x() + (area.width() - frameGeometry().width()) / 2, anchor.y() + 20);
    }
    move(PopupTopLeft(point, area));
}

void TfHCal::FixMes(int month)
{
    shownMonth_ = month;
    monthButtons_[month]->setChecked(true);
    const int daysInMonth = DaysInMonth(shownYear_, month);
    firstCell_ = DayOfWeek(EncodeDate(shownYear_, month, 1)) - 1;
    UncheckAll(days_);
    for (int cell = 0; cell < 42; ++cell) {
        QToolButton* button = dayButtons_[cell];
        const int day = cell - firstCell_ + 1;
        if (day < 1 || day > daysInMonth) {
            button->setText(QString());
            button->setEnabled(false);
            PaintCell(button, kBlankColour);
            continue;
        }
        button->setText(QString::fromStdString(PadNumber(day, 2)));
        button->setEnabled(true);
        const int weekday = DayOfWeek(EncodeDate(shownYear_, month, day));
        const bool restDay = weekday == 1 || weekday == 7 || holidays_.IsHoliday(shownYear_, month, day);
        PaintCell(button, restDay ? kWeekendColour : kWorkdayColour);
    }
    // Under the month button, centred on it, inside the window.
    const QToolButton* monthButton = monthButtons_[month];
    // Example: January's button centre is x 4 + 17 = 21, and 21 - 106 = -85 is clamped up to 2;
    // December's is 4 + 11 × 34 + 17 = 395, and 395 - 106 = 289 is clamped down to 416 - 212 =
    // 204.
    const int centre = monthButton->mapTo(this, QPoint(monthButton->width() / 2, 0)).x();
    const int left = std::max(2, std::min(centre - kDayPanelWidth / 2, kWidth - kDayPanelWidth));
    pDias_->move(left, kDayPanelTop);
    pDias_->show();
    pResultado_->hide();
    picked_ = 0;
    SetCut(kDaysBottom);
}

// Ignores a cell when no month is open or the cell lies outside the month; OpenDate calls this
// directly, not through a button. The result text is the date text with the short weekday name in
// brackets.
void TfHCal::FixDia(int cell)
{
    const int day = cell - firstCell_ + 1;
    if (shownMonth_ == 0 || day < 1 || day > DaysInMonth(shownYear_, shownMonth_)) return;
    dayButtons_[cell]->setChecked(true);
    picked_ = EncodeDate(shownYear_, shownMonth_, day);
    lbResultado_->setText(QStringLiteral("  ")
                          + QString::fromStdString(DateText(picked_) + " ("
                                                   + ShortDayNames[DayOfWeek(picked_)] + ")"));
    pResultado_->show();
    SetCut(kFullHeight);
}

void TfHCal::VoltaAno() { ChangeYear(shownYear_ - 1); }

void TfHCal::AvancaAno() { ChangeYear(shownYear_ + 1); }

void TfHCal::ChangeYear(int year)
{
    // Dates exist from year 1 to 9999.
    if (year < 1 || year > 9999) return;
    // Every accepted year change closes the month, so a day pressed in another year is not left
    // showing.
    shownYear_ = year;
    ShowYear();
    CloseMonth();
}

// Shows the date's year, opens its month and presses its day, leaving the window at full height
// with picked_ equal to the date.
void TfHCal::OpenDate(DateTime date)
{
    const CalendarDate parts = DecodeDate(date);
    shownYear_ = parts.year;
    ShowYear();
    FixMes(parts.month);
    FixDia(firstCell_ + parts.day - 1);
}

// isVisibleTo(this) asks whether the result bar is shown within the dialog, so the test works
// while the dialog itself is still hidden, as in showEvent.
bool TfHCal::Shows(DateTime date) const
{
    const CalendarDate parts = DecodeDate(date);
    return shownYear_ == parts.year && shownMonth_ == parts.month
           && days_->checkedId() == firstCell_ + parts.day - 1 && pResultado_->isVisibleTo(this);
}

void TfHCal::ShowYear()
{
    lbAno_->setText(QString::number(shownYear_));
}

// Back to the two-bar state: no month or day pressed and picked_ 0.
void TfHCal::CloseMonth()
{
    UncheckAll(months_);
    shownMonth_ = 0;
    UncheckAll(days_);
    pDias_->hide();
    pResultado_->hide();
    picked_ = 0;
    SetCut(kMonthBarBottom);
}

void TfHCal::UncheckAll(QButtonGroup* group)
{
    // An exclusive group keeps one button down; released for a moment to clear it.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

// A fixed size, so the user cannot resize the window; only the height varies between calls.
void TfHCal::SetCut(int height)
{
    setFixedSize(kWidth, height);
}

// Each cell carries its own stylesheet: the background by kind of day, and a navy border and bold
// figures when pressed.
void TfHCal::PaintCell(QToolButton* cell, const QColor& colour)
{
    cell->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid rgb(190, 190, 190);"
                       " color: black; }"
                       "QToolButton:checked { border: 2px solid navy; color: navy;"
                       " font-weight: bold; }")
            .arg(colour.name()));
}

}  // namespace kelvora::gui
