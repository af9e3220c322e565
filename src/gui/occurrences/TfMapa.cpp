/*
 * Shows one year of occurrences as a grid of coloured day cells and lets the user step between
 * years, read a hint per day and open a day's registration. MapDrawing only paints the cells of
 * the window's OccurrenceYear and forwards mouse moves, leaves and left clicks as signals. TfMapa
 * turns those into the hint, the detail row and TfAuxOcorr calls through MapHoverAt, MapClickAt
 * and related functions. Monta rebuilds the grid for year_ and repaints; it runs at each showing,
 * on each allowed year change and after a registration that reports a change. done clears the
 * month highlight and the arrow marker before the window closes.
 */
#include "occurrences/TfMapa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/BgrColor.h"
#include "common/DateTime.h"
#include "common/PageDisplay.h"
#include "occurrences/OccurrenceMap.h"
#include "occurrences/TfAuxOcorr.h"

namespace kelvora::gui {

namespace {

const char* const kHelpPage = "help/AjudaMapaOcr.html";

// The background comes from a BGR-coded integer; the legend squares and the month labels share
// this style.
QString LabelStyle(int bgr)
{
    return QStringLiteral("QLabel { background: %1; border: 1px solid gray; font-size: 9px; }")
        .arg(ColorFromBgr(bgr).name());
}

}  // namespace

MapDrawing::MapDrawing(const OccurrenceYear& grid, QWidget* parent) : QWidget(parent), grid_(grid)
{
    setObjectName(QStringLiteral("pbMapa"));
    setFixedSize(kMapWidth, kMapHeight);
    setMouseTracking(true);
}

// Cells come from MapCells(grid_), so the picture follows the last BuildOccurrenceYear of the
// window's grid.
void MapDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(kMapWindowColour));
    // The day's number in its cell, small enough to leave the colour the first thing seen.
    QFont number = font();
    number.setPixelSize(9);
    painter.setFont(number);
    for (const MapCell& cell : MapCells(grid_)) {
        // A QRect built from two points includes both corners, so the outline is drawn one pixel
        // in to stay inside the cell.
        const QRect area(QPoint(cell.rect.left, cell.rect.top), QPoint(cell.rect.right, cell.rect.bottom));
        const QColor fill = ColorFromBgr(cell.look.fill);
        painter.fillRect(area, fill);
        painter.setPen(ColorFromBgr(cell.look.outline));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        // Dark figures on light cells, light ones on dark cells.
        painter.setPen(fill.lightness() < 110 ? QColor(Qt::white) : QColor(60, 60, 60));
        painter.drawText(area.adjusted(0, 0, -1, -1), Qt::AlignCenter, QString::number(cell.day));
    }
}

// Mouse tracking makes this fire with no button held, which feeds the hint.
void MapDrawing::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(event->position().toPoint());
}

// Any button records the point, but only a left release inside the drawing reports it: releasing
// outside cancels the click, and the press position, not the release, picks the day.
void MapDrawing::mousePressEvent(QMouseEvent* event)
{
    pressPoint_ = event->position().toPoint();
}

void MapDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(pressPoint_);
}

void MapDrawing::leaveEvent(QEvent*)
{
    emit left();
}

TfMapa::TfMapa(AppContext& context, TfAuxOcorr& registration, PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      registration_(registration),
      pages_(pages),
      grid_(context)
{
    setObjectName(QStringLiteral("fMapa"));
    setWindowTitle(QStringLiteral("OCORRÊNCIAS"));
    setModal(true);
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    auto* band = new QLabel(
        QStringLiteral("OCORRÊNCIAS - AFASTAMENTOS POR DOENÇA OU MATERNIDADE, FALTAS, FÉRIAS"), this);
    band->setObjectName(QStringLiteral("lbFaixa"));
    band->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    layout->addWidget(band);
    lbEmpregado = new QLabel(this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    layout->addWidget(lbEmpregado);

    auto* yearRow = new QHBoxLayout;
    btAnterior = new QToolButton(this);
    btAnterior->setObjectName(QStringLiteral("btAnterior"));
    btAnterior->setText(QStringLiteral("◀"));
    lbAno = new QLabel(this);
    lbAno->setObjectName(QStringLiteral("lbAno"));
    lbAno->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 14px; }"));
    btProximo = new QToolButton(this);
    btProximo->setObjectName(QStringLiteral("btProximo"));
    btProximo->setText(QStringLiteral("▶"));
    yearRow->addStretch();
    yearRow->addWidget(btAnterior);
    yearRow->addWidget(lbAno);
    yearRow->addWidget(btProximo);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    // The month labels sit beside their rows, at the rows' tops; the arrow marker left of them.
    auto* mapRow = new QHBoxLayout;
    // A fixed strip as tall as the drawing, so each label can sit at its row's pixel top from
    // MapCellRect(month, 1).
    auto* labels = new QWidget(this);
    labels->setFixedSize(56, kMapHeight);
    lbSeta = new QLabel(QStringLiteral("►"), labels);
    lbSeta->setObjectName(QStringLiteral("lbSeta"));
    lbSeta->setGeometry(0, 0, 14, kMapCellSize);
    lbSeta->hide();
    for (int month = 1; month <= 12; ++month) {
        auto* label = new QLabel(QString::fromStdString(kMapMonthLabels[month]), labels);
        label->setObjectName(QString::fromStdString(MapMonthPanelName(month)));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(16, MapCellRect(month, 1).top, 38, kMapCellSize - 1);
        monthLabels_[month] = label;
    }
    drawing_ = new MapDrawing(grid_, this);
    mapRow->addWidget(labels);
    mapRow->addWidget(drawing_);
    layout->addLayout(mapRow);

    auto* legend = new QHBoxLayout;
    for (const MapLegendEntry& entry : MapLegend()) {
        auto* shape = new QLabel(this);
        shape->setFixedSize(14, 14);
        shape->setStyleSheet(LabelStyle(entry.fill));
        legend->addWidget(shape);
        legend->addWidget(new QLabel(QString::fromUtf8(entry.label), this));
    }
    legend->addStretch();
    layout->addLayout(legend);

    pDetalhe = new QWidget(this);
    pDetalhe->setObjectName(QStringLiteral("pDetalhe"));
    auto* detail = new QHBoxLayout(pDetalhe);
    detail->setContentsMargins(0, 0, 0, 0);
    lbTitDetalhe = new QLabel(pDetalhe);
    lbTitDetalhe->setObjectName(QStringLiteral("lbTitDetalhe"));
    lbInicio = new QLabel(pDetalhe);
    lbInicio->setObjectName(QStringLiteral("lbInicio"));
    lbFim = new QLabel(pDetalhe);
    lbFim->setObjectName(QStringLiteral("lbFim"));
    // Room for the longest name and a date, so nothing is cut when the texts arrive.
    lbTitDetalhe->setMinimumWidth(200);
    lbInicio->setMinimumWidth(90);
    lbFim->setMinimumWidth(90);
    detail->addWidget(lbTitDetalhe);
    detail->addWidget(new QLabel(QStringLiteral("Data inicial:"), pDetalhe));
    detail->addWidget(lbInicio);
    detail->addWidget(new QLabel(QStringLiteral("Data final:"), pDetalhe));
    detail->addWidget(lbFim);
    detail->addStretch();
    pDetalhe->setMinimumHeight(22);
    layout->addWidget(pDetalhe);

    auto* buttons = new QHBoxLayout;
    btAjuda = new QPushButton(QStringLiteral(" Ajuda"), this);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    btPonto = new QPushButton(QStringLiteral("Controle de ponto"), this);
    btPonto->setObjectName(QStringLiteral("btPonto"));
    btPonto->setToolTip(QStringLiteral("Os horários de trabalho de cada dia do mês, as horas extras e noturnas"));
    btPonto->hide();
    btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    // With auto-default off, Enter pressed while one of these buttons has focus does not click it.
    for (QPushButton* button : {btAjuda, btPonto, btFechar}) button->setAutoDefault(false);
    buttons->addWidget(btAjuda);
    buttons->addStretch();
    buttons->addWidget(btPonto);
    buttons->addWidget(btFechar);
    layout->addLayout(buttons);
    // The dialog keeps its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The hint floats over the window, above the mouse.
    lbHint = new QLabel(this);
    lbHint->setObjectName(QStringLiteral("lbHint"));
    lbHint->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; border: 1px solid black; }"));
    // Kept out of every layout, so ShowHover places it by hand and raises it over the other
    // widgets.
    lbHint->hide();

    connect(drawing_, &MapDrawing::hovered, this, &TfMapa::ShowHover);
    connect(drawing_, &MapDrawing::left, this, &TfMapa::HideHover);
    connect(drawing_, &MapDrawing::clicked, this, &TfMapa::ClickAt);
    connect(btAnterior, &QToolButton::clicked, this, [this] { ChangeYear(-1); });
    connect(btProximo, &QToolButton::clicked, this, [this] { ChangeYear(+1); });
    connect(btAjuda, &QPushButton::clicked, this, [this] { pages_.ShowPage(kHelpPage); });
    connect(btFechar, &QPushButton::clicked, this, &TfMapa::reject);
    connect(btPonto, &QPushButton::clicked, this, [this] {
        // The month highlighted, else today's month when the year shown is this year's, else January.
        const CalendarDate today = DecodeDate(context_.clock.Today());
        const int month = highlightedMonth_ != 0 ? highlightedMonth_ : year_ == today.year ? today.month : 1;
        // The button is hidden while no action is set, and the call is skipped in that case too.
        if (timeRecord_) timeRecord_(year_, month);
    });
}

// An empty function hides the button again.
void TfMapa::SetTimeRecordAction(std::function<void(int year, int month)> open)
{
    timeRecord_ = std::move(open);
    btPonto->setVisible(static_cast<bool>(timeRecord_));
}

void TfMapa::Execute()
{
    ExecuteOn(static_cast<int>(DecodeDate(context_.clock.Today()).year), 0);
}

// A month outside 1..12 means none. A hint left from the previous showing is hidden, the employee
// caption refreshed and the arrow marker put at the highlighted month's row before the modal loop;
// exec returns only when the window closes.
void TfMapa::ExecuteOn(int year, int month)
{
    year_ = year;
    highlightedMonth_ = (month >= 1 && month <= 12) ? month : 0;
    HideHover();
    lbEmpregado->setText(QString::fromStdString(MapCaption(context_)));
    Monta();
    if (highlightedMonth_ != 0) {
        lbSeta->move(0, MapCellRect(highlightedMonth_, 1).top);
        lbSeta->show();
    }
    exec();
}

// The grid is rebuilt first because the month labels and the drawing read it; update only
// schedules the repaint.
void TfMapa::Monta()
{
    grid_.BuildOccurrenceYear(year_);
    lbAno->setText(QString::number(year_));
    PaintMonthLabels();
    drawing_->update();
}

void TfMapa::PaintMonthLabels()
{
    for (int month = 1; month <= 12; ++month)
        monthLabels_[month]->setStyleSheet(LabelStyle(MapMonthLabelColour(month, highlightedMonth_)));
}

// Going back is limited by the employee's admission and going forward by today; a refused step
// changes nothing. The highlighted month stays across year changes.
void TfMapa::ChangeYear(int delta)
{
    const bool allowed = delta < 0 ? CanShowPreviousYear(year_, grid_.BuildAdmission())
                                   : CanShowNextYear(year_, context_.clock.Today());
    if (!allowed) return;
    year_ += delta;
    HideHover();
    Monta();
}

// The point is in drawing coordinates; the drawing's offset in the window goes along to
// MapHintPlace. adjustSize runs first so the placement uses the width of the new text. The detail
// row is shown only for hovers that carry detail.
void TfMapa::ShowHover(QPoint point)
{
    const std::optional<MapHover> hover = MapHoverAt(grid_, point.x(), point.y());
    if (!hover) {
        HideHover();
        return;
    }
    lbHint->setText(QString::fromStdString(hover->hint));
    lbHint->adjustSize();
    const MapPoint place = MapHintPlace(point.x(), point.y(), drawing_->x(), drawing_->y(),
                                        lbHint->width(), width());
    lbHint->move(place.left, place.top);
    lbHint->show();
    lbHint->raise();
    pDetalhe->setVisible(hover->detail.has_value());
    if (hover->detail) {
        lbTitDetalhe->setText(QString::fromStdString(hover->detail->title));
        lbInicio->setText(QString::fromStdString(hover->detail->startText));
        lbFim->setText(QString::fromStdString(hover->detail->endText));
    }
}

void TfMapa::HideHover()
{
    lbHint->hide();
    pDetalhe->hide();
}

// Only an OpenRegistration click acts. The hint is hidden before the registration window opens,
// and the map rebuilds only when Execute returns true.
void TfMapa::ClickAt(QPoint point)
{
    const MapClick click = MapClickAt(context_, grid_, point.x(), point.y());
    if (click.action != MapClickAction::OpenRegistration) return;
    HideHover();
    if (registration_.Execute(click.request)) Monta();
}

// Reached when the mouse moves over the window outside the drawing, which takes its own moves, so
// leaving the cells for the window clears the hint.
void TfMapa::mouseMoveEvent(QMouseEvent* event)
{
    HideHover();
    QDialog::mouseMoveEvent(event);
}

void TfMapa::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        pages_.ShowPage(kHelpPage);
        return;
    }
    QDialog::keyPressEvent(event);  // Esc closes
}

// Every closing path passes here. ExecuteOn only ever shows the arrow, so hiding it here keeps a
// showing with month 0 free of the marker.
void TfMapa::done(int result)
{
    highlightedMonth_ = 0;
    PaintMonthLabels();
    lbSeta->hide();
    QDialog::done(result);
}

}  // namespace kelvora::gui
