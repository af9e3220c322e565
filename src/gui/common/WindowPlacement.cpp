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
    // The frame (title bar and borders) counts too: before the window manager has drawn it, its
    // usual size is assumed. Positions are of the window's inside, which is what Qt places.
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    const QMargins frame = outside.size() == inside.size()
                               ? QMargins(4, 30, 4, 4)
                               : QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                                          outside.right() - inside.right(), outside.bottom() - inside.bottom());
    QRect wanted(known ? stored.topLeft() : inside.topLeft(), window.size());
    if (!known) wanted.moveCenter(area.center());
    const QRect fitted = FittedInto(wanted.marginsAdded(frame), area, Resizable(window)).marginsRemoved(frame);
    window.setGeometry(fitted);
}

void WindowPlacement::Remember(const QWidget& window)
{
    const QRect inside = window.geometry();
    QString text = QStringLiteral("%1,%2").arg(inside.left()).arg(inside.top());
    if (Resizable(window)) text += QStringLiteral(",%1,%2").arg(window.width()).arg(window.height());
    ConfigurationFile configuration(configurationFile_);
    if (configuration.ReadString(kSection, window.objectName().toStdString()) == text.toStdString()) return;
    // A configuration that cannot be written only loses the position: nothing to tell the user.
    (void)configuration.WriteString(kSection, window.objectName().toStdString(), text.toStdString());
}

}  // namespace kelvora::gui
