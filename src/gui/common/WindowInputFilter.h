#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace kelvora::gui {

// Sees the mouse presses and keys of one window before its controls do, while it is installed
// (from the window's opening to its closing):
// - the click filter: while `blocking` answers true, mouse presses and double clicks whose
//   position in the window's client area is at or above the line are discarded, except on the
//   controls let through; so a locked record cannot be clicked into, the buttons below still work;
// - the key preview: every key pressed in the window goes first to the handler, which consumes
//   it by returning true.
class WindowInputFilter : public QObject {
    Q_OBJECT
public:
    explicit WindowInputFilter(QWidget* window);
    ~WindowInputFilter() override;

    void SetClickLine(int lineY, std::function<bool()> blocking);
    void LetClicksThrough(QWidget* control);
    void SetKeyHandler(std::function<bool(QKeyEvent&)> handler);

    void Install();
    void Remove();
    bool Installed() const { return installed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* watched) const;
    bool LetThrough(QWidget* widget) const;

    QWidget* window_;
    int lineY_ = -1;
    std::function<bool()> blocking_;
    std::vector<QPointer<QWidget>> passThrough_;
    std::function<bool(QKeyEvent&)> keyHandler_;
    bool installed_ = false;
};

}  // namespace kelvora::gui
