#include "common/InputFilter.h"

#include <QKeyEvent>

namespace kelvora::gui {

bool TypedCharacterAllowed(const QKeyEvent& event, const QString& allowed)
{
    if (event.key() == Qt::Key_Backspace) return true;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    const QString text = event.text();
    if (text.isEmpty()) return true;
    for (const QChar c : text) {
        if (!c.isPrint()) continue;  // Enter, Tab, Escape: not typing
        if (!allowed.contains(c)) return false;
    }
    return true;
}

}  // namespace kelvora::gui
