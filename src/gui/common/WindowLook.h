#pragma once

#include <QString>

class QLabel;
class QLayout;
class QWidget;

namespace kelvora::gui {

// The look the windows share, so text never touches a window's edge and every window is
// headed the same way.

// The margins (12 on the sides, 10 at the top and bottom) and spacing of a window's layout.
void ApplyWindowMargins(QLayout* layout);

// The bold, centred heading of a window's data area ("DADOS DO EMPREGADO").
QLabel* WindowHeading(const QString& text, QWidget* parent);

}  // namespace kelvora::gui
