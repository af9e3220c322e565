#pragma once

#include <QString>

class QWidget;

namespace kelvora::gui {

// Saves a picture of the window as "<folder>/<name>.png", rendered without a display (the
// window's contents, without the frame the window manager adds). False when it was not written.
bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name);

// When the environment variable KELVORA_SCREENSHOTS names a folder, saves the picture there (the
// folder is created); otherwise does nothing. Used by the window tests to show what they drove.
void SaveWindowPictureIfAsked(QWidget& window, const QString& name);

}  // namespace kelvora::gui
