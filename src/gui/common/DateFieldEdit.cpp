#include "common/DateFieldEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kelvora::gui {

DateFieldEdit::DateFieldEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    edit_->setMaxLength(10);
    edit_->setObjectName(QStringLiteral("dateText"));
    button_->setObjectName(QStringLiteral("calendarButton"));
    button_->setText(QStringLiteral("..."));
    button_->setToolTip(QStringLiteral("Calendário"));
    button_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &DateFieldEdit::calendarRequested);
}

}  // namespace kelvora::gui
