/*
 * Covers the whole parent widget with an opaque hatched layer and, when a caption is given, a
 * framed caption box in its centre; an event filter on the parent keeps the cover the parent's
 * size.
 */
#include "payroll/HatchedCover.h"

#include <QEvent>
#include <QPainter>

namespace kelvora::gui {

HatchedCover::HatchedCover(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The parent is dereferenced here, so it must not be null.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    // Puts the cover above the siblings that exist at this moment.
    raise();
}

void HatchedCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(236, 233, 216));
    painter.fillRect(rect(), QBrush(QColor(190, 186, 170), Qt::BDiagPattern));
    if (caption_.isEmpty()) return;
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(13);
    painter.setFont(font);
    // The caption's text bounds widened by 16 px at each side and 10 px at top and bottom, then
    // centred.
    const QRect box = painter.fontMetrics().boundingRect(caption_).adjusted(-16, -10, 16, 10);
    QRect framed(QPoint(0, 0), box.size());
    framed.moveCenter(rect().center());
    painter.fillRect(framed, QColor(255, 255, 225));
    painter.setPen(QColor(128, 0, 0));
    painter.drawRect(framed.adjusted(0, 0, -1, -1));
    painter.drawText(framed, Qt::AlignCenter, caption_);
}

bool HatchedCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The event is passed on, not consumed.
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvora::gui
