#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace kelvora::gui {

// Saves the pictures of "kelvora --capturas": each picture is said on the error output, and a
// picture not saved, or a window that never came up, counts as a failure.
class Capturer {
public:
    explicit Capturer(QString folder) : folder_(std::move(folder)) {}

    void Save(QWidget& window, const QString& name);
    // Pictures a modal window once it is on screen, then closes it with `result`.
    void SaveModal(QDialog& dialog, const QString& name, int result);
    // When the modal window named `objectName` comes up: `action` runs on it (it may click and
    // picture), then the window is closed if still open. A window that does not come up within
    // a few seconds is a failure.
    void WhenShown(const QString& objectName, std::function<void(QDialog&)> action);
    // The names saved so far.
    const QStringList& Saved() const { return saved_; }

    int failures_ = 0;

private:
    QString folder_;
    QStringList saved_;
};

}  // namespace kelvora::gui
