#include "help/LinkButton.h"

#include <QPushButton>

namespace kelvora::gui {

QPushButton* MakeLinkButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background: transparent; color: #0000C0; text-align: left;"
        " padding: 1px 2px; }"
        "QPushButton:hover { color: #C00000; }"
        "QPushButton:pressed { color: #800000; }"));
    return button;
}

QPushButton* MakeCloseButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("bFechar"));
    button->setMinimumWidth(100);
    return button;
}

}  // namespace kelvora::gui
