/*
 * Helpers the pay panels share: one builds a named button that takes no focus and is never the
 * default, the other rewrites a field only when its text differs.
 */
#include "payroll/PayPanelParts.h"

#include <QLineEdit>
#include <QPushButton>

namespace kelvora::gui {

QPushButton* PayButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumHeight(28);
    return button;
}

void SetChangedText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) edit->setText(text);
}

}  // namespace kelvora::gui
