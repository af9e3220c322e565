#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kelvora::gui {

// A flat button that looks like a link: blue bold underlined text, red under the mouse.
QPushButton* MakeLinkButton(QWidget* parent, const QString& objectName, const QString& caption);

// The "FECHAR"/"Fechar" button of the information windows.
QPushButton* MakeCloseButton(QWidget* parent, const QString& caption);

}  // namespace kelvora::gui
