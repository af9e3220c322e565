#include "common/WindowInputFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace kelvora::gui {

WindowInputFilter::WindowInputFilter(QWidget* window) : QObject(window), window_(window) {}

WindowInputFilter::~WindowInputFilter()
{
    Remove();
}

void WindowInputFilter::SetClickLine(int lineY, std::function<bool()> blocking)
{
    lineY_ = lineY;
    blocking_ = std::move(blocking);
}

void WindowInputFilter::LetClicksThrough(QWidget* control)
{
    passThrough_.emplace_back(control);
}

void WindowInputFilter::SetKeyHandler(std::function<bool(QKeyEvent&)> handler)
{
    keyHandler_ = std::move(handler);
}

void WindowInputFilter::Install()
{
    if (installed_) return;
    qApp->installEventFilter(this);
    installed_ = true;
}

void WindowInputFilter::Remove()
{
    if (!installed_) return;
    qApp->removeEventFilter(this);
    installed_ = false;
}

bool WindowInputFilter::InWindow(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == window_ && window_->isVisible();
}

bool WindowInputFilter::LetThrough(QWidget* widget) const
{
    for (const QPointer<QWidget>& control : passThrough_) {
        if (control && (widget == control || control->isAncestorOf(widget))) return true;
    }
    return false;
}

bool WindowInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && lineY_ >= 0
        && blocking_ && InWindow(watched)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint inWindow = window_->mapFromGlobal(mouse->globalPosition().toPoint());
        if (inWindow.y() <= lineY_ && blocking_() && !LetThrough(static_cast<QWidget*>(watched))) {
            if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
            return true;
        }
    }
    if (type == QEvent::KeyPress && keyHandler_ && InWindow(watched)) {
        if (keyHandler_(*static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvora::gui
