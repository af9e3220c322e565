#include "common/WindowLook.h"

#include <QLabel>
#include <QLayout>

namespace kelvora::gui {

void ApplyWindowMargins(QLayout* layout)
{
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
}

QLabel* WindowHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 13px; }"));
    return heading;
}

}  // namespace kelvora::gui
