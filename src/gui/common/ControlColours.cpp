#include "common/ControlColours.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWidget>

#include "common/BgrColor.h"

namespace kelvora::gui {

void PaintControl(QWidget* control, int backgroundBgr, int textBgr, bool bold)
{
    const QString type = QString::fromLatin1(control->metaObject()->className()).section(':', -1);
    QString sheet = QStringLiteral("%1 { background-color: %2; color: %3; font-weight: %4; }")
                        .arg(type, ColorFromBgr(backgroundBgr).name(), ColorFromBgr(textBgr).name(),
                             bold ? "bold" : "normal");
    // The open list of a drop-down would inherit the field's colours over the style's own
    // background (white on light grey for a field marked required): it keeps dark on white.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The list's own item rules apply only with the styled delegate.
        if (!qobject_cast<QStyledItemDelegate*>(combo->itemDelegate()))
            combo->setItemDelegate(new QStyledItemDelegate(combo));
        sheet += QStringLiteral(" %1 QAbstractItemView { background-color: white; color: black;"
                                " selection-background-color: #1E4F91; selection-color: white; }"
                                " %1 QAbstractItemView::item { background-color: white; color: black; }"
                                " %1 QAbstractItemView::item:selected { background-color: #1E4F91; color: white; }")
                     .arg(type);
    }
    control->setStyleSheet(sheet);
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
    for (QWidget* control : controls_) Paint(control, false);
}

void LockColours::Paint(QWidget* control, bool focused)
{
    if (Marked(control)) {
        PaintRequiredMark(control);
        if (focused) {
            // Still red, so the user sees which field is missing, framed as the focus.
            control->setStyleSheet(control->styleSheet().replace(
                QStringLiteral("; }"), QStringLiteral("; border: 2px solid %1; }")
                                          .arg(ColorFromBgr(colours::kFocused).name())));
        }
    } else if (!unlocked_) {
        PaintControl(control, colours::kLocked, colours::kMaroon);
    } else if (focused) {
        PaintControl(control, colours::kFocused, colours::kNavy);
    } else {
        PaintControl(control, colours::kWhite, colours::kNavy);
    }
}

void LockColours::MarkRequired(QWidget* control)
{
    marked_.insert(control);
    Paint(control, control->hasFocus());
    if (!watched_.insert(control).second) return;
    // Filled, by the user or by the program (the nationality set from the sex): no longer missing.
    const auto filled = [this, control](const QString& text) {
        if (!text.trimmed().isEmpty()) Unmark(control);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, filled);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentTextChanged, this, filled);
}

void LockColours::Unmark(QWidget* control)
{
    if (marked_.erase(control) == 0) return;
    Paint(control, control->hasFocus());
}

void LockColours::ClearMarks()
{
    const std::set<QWidget*> marked = std::move(marked_);
    marked_.clear();
    for (QWidget* control : marked) Paint(control, control->hasFocus());
}

bool LockColours::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* control = static_cast<QWidget*>(watched);
        const bool focusIn = event->type() == QEvent::FocusIn;
        if (Marked(control) || (unlocked_ && focusIn))
            Paint(control, focusIn);
        else if (unlocked_)
            PaintControl(control, colours::kWhite, colours::kBlack);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvora::gui
