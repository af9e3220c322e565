#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <functional>

namespace kelvora::gui {

// Where each window of the program opens: where it was last closed (kept in the configuration,
// section "Janelas", by the window's name: the position of its inside, and the size of one that
// can change size), and always whole, frame included, inside the screen's free area, so no
// part hides under a panel or off the edge. A window that can change size also keeps its size.
// Installed once on the application; it looks at every window as it is shown and hidden.
class WindowPlacement final : public QObject {
    Q_OBJECT
public:
    WindowPlacement(std::filesystem::path configurationFile, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Moves and, when it can, shrinks `frame` (a window's outer rectangle) to lie inside `area`.
    static QRect FittedInto(const QRect& frame, const QRect& area, bool resizable);

private:
    void Place(QWidget& window);
    void Remember(const QWidget& window);

    std::filesystem::path configurationFile_;
};

}  // namespace kelvora::gui
