#include "termination/TerminationNoticeDates.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/DateFieldEdit.h"

namespace kelvora::gui {

TerminationNoticeDates::TerminationNoticeDates(const QString& suffix, QWidget* parent) : QWidget(parent)
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    dateLabel_ = new QLabel(this);
    dateLabel_->setObjectName(QStringLiteral("lbData") + suffix);
    date_ = new DateFieldEdit(this);
    date_->setObjectName(QStringLiteral("dt") + suffix);
    date_->setMaximumWidth(150);
    separationLabel_ = new QLabel(QStringLiteral("Data do afastamento:"), this);
    separationLabel_->setObjectName(QStringLiteral("lbAfast") + suffix);
    separation_ = new QLineEdit(this);
    separation_->setObjectName(QStringLiteral("edAfast") + suffix);
    separation_->setReadOnly(true);
    separation_->setMaximumWidth(100);
    grid_->addWidget(dateLabel_, 0, 0);
    grid_->addWidget(date_, 0, 1);
    grid_->addWidget(separationLabel_, 1, 0);
    grid_->addWidget(separation_, 1, 1);
    grid_->setColumnStretch(2, 1);
    connect(date_->lineEdit(), &QLineEdit::textEdited, this, &TerminationNoticeDates::dateEdited);
    connect(date_, &DateFieldEdit::calendarRequested, this, &TerminationNoticeDates::calendarRequested);
}

void TerminationNoticeDates::Show(bool anyBox, bool worked, const QString& separation)
{
    dateLabel_->setText(worked ? QStringLiteral("Data do aviso prévio:") : QStringLiteral("Data do afastamento:"));
    dateLabel_->setVisible(anyBox);
    date_->setVisible(anyBox);
    separationLabel_->setVisible(worked);
    separation_->setVisible(worked);
    separation_->setText(separation);
}

void TerminationNoticeDates::AddRow(QLabel* label, QWidget* field)
{
    const int row = grid_->rowCount();
    grid_->addWidget(label, row, 0);
    grid_->addWidget(field, row, 1);
}

}  // namespace kelvora::gui
