#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kelvora::gui {

// The pieces the panels of the pay window share, so its buttons and fields behave alike.

// A button found by its object name. It takes no focus, like the flat speed buttons, so the field
// being typed in keeps it; never the default one.
QPushButton* PayButton(const QString& name, const QString& caption, QWidget* parent);

// Sets the text only when it differs, so a field's cursor and selection stay put while the window
// shows the same values again.
void SetChangedText(QLineEdit* edit, const QString& text);

}  // namespace kelvora::gui
