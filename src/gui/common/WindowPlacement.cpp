#include "common/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "app/ConfigurationFile.h"

namespace kelvora::gui {

namespace {

constexpr std::string_view kSection = "Janelas";

bool IsPlacedWindow(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && !window.objectName().isEmpty()
           && (type == Qt::Window || type == Qt::Dialog);
}

bool Resizable(const QWidget& window)
{
    return window.minimumSize() != window.maximumSize();
}

// "x,y" or "x,y,width,height".
bool ParseGeometry(const std::string& text, QRect& out, bool& withSize)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
    if (parts.size() != 2 && parts.size() != 4) return false;
    int values[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    withSize = parts.size() == 4 && values[2] > 0 && values[3] > 0;
    out = QRect(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace

WindowPlacement::WindowPlacement(std::filesystem::path configurationFile, QObject* parent)
    : QObject(parent), configurationFile_(std::move(configurationFile))
{
}

QRect WindowPlacement::FittedInto(const QRect& frame, const QRect& area, bool resizable)
{
    QRect fitted = frame;
    if (resizable) fitted.setSize(frame.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), std::max(area.left(), area.right() - fitted.width() + 1)));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), std::max(area.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && IsPlacedWindow(*window)) {
            if (event->type() == QEvent::Show) Place(*window);
            else Remember(*window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::Place(QWidget& window)
{
    const ConfigurationFile configuration(configurationFile_);
    QRect stored;
    bool withSize = false;
    const bool known = ParseGeometry(
        configuration.ReadString(kSection, window.objectName().toStdString()), stored, withSize);
    if (known && withSize && Resizable(window)) window.resize(stored.size());
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame (title bar and borders) counts: before the window manager drew it, about its usual size.
    const QMargins frame = window.frameGeometry().size() == window.size() ? QMargins(4, 30, 4, 4)
                                                                          : QMargins(window.geometry().left() - window.frameGeometry().left(),
                                                                                     window.geometry().top() - window.frameGeometry().top(),
                                                                                     window.frameGeometry().right() - window.geometry().right(),
                                                                                     window.frameGeometry().bottom() - window.geometry().bottom());
    QRect outer(known ? stored.topLeft() : window.frameGeometry().topLeft(), window.size().grownBy(frame));
    if (!known) outer.moveCenter(area.center());
    const QRect fitted = FittedInto(outer, area, Resizable(window));
    if (fitted.size() != outer.size()) window.resize(fitted.size().shrunkBy(frame));
    window.move(fitted.topLeft());
}

void WindowPlacement::Remember(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    QString text = QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top());
    if (Resizable(window)) text += QStringLiteral(",%1,%2").arg(window.width()).arg(window.height());
    ConfigurationFile configuration(configurationFile_);
    if (configuration.ReadString(kSection, window.objectName().toStdString()) == text.toStdString()) return;
    // A configuration that cannot be written only loses the position: nothing to tell the user.
    (void)configuration.WriteString(kSection, window.objectName().toStdString(), text.toStdString());
}

}  // namespace kelvora::gui
