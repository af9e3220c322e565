#include "common/ControlColours.h"

#include <QEvent>
#include <QWidget>

#include "common/BgrColor.h"

namespace kelvora::gui {

void PaintControl(QWidget* control, int backgroundBgr, int textBgr, bool bold)
{
    const QString type = QString::fromLatin1(control->metaObject()->className()).section(':', -1);
    control->setStyleSheet(QStringLiteral("%1 { background-color: %2; color: %3; font-weight: %4; }")
                               .arg(type, ColorFromBgr(backgroundBgr).name(),
                                    ColorFromBgr(textBgr).name(), bold ? "bold" : "normal"));
}

void PaintRequiredMark(QWidget* control)
{
    PaintControl(control, colours::kRed, colours::kWhite);
}

void PaintButtonRow(const std::vector<QWidget*>& buttons)
{
    const QString enabled = ColorFromBgr(colours::kEnabledButton).name();
    for (QWidget* button : buttons) {
        if (!button) continue;
        button->setStyleSheet(button->isEnabled()
                                  ? QStringLiteral("QPushButton { background-color: %1; border: 1px "
                                                   "solid #7a8a7a; padding: 3px 8px; }").arg(enabled)
                                  : QStringLiteral("QPushButton { border: 1px solid #b0b0b0; "
                                                   "padding: 3px 8px; }"));
    }
}

LockColours::LockColours(QObject* parent) : QObject(parent) {}

void LockColours::SetControls(std::vector<QWidget*> controls)
{
    for (QWidget* control : controls_) control->removeEventFilter(this);
    controls_ = std::move(controls);
    for (QWidget* control : controls_) control->installEventFilter(this);
}

void LockColours::Apply(bool unlocked)
{
    unlocked_ = unlocked;
    for (QWidget* control : controls_) {
        if (unlocked)
            PaintControl(control, colours::kWhite, colours::kNavy);
        else
            PaintControl(control, colours::kLocked, colours::kMaroon);
    }
}

bool LockColours::eventFilter(QObject* watched, QEvent* event)
{
    if (unlocked_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn)
            PaintControl(control, colours::kFocused, colours::kNavy);
        else
            PaintControl(control, colours::kWhite, colours::kBlack);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvora::gui
