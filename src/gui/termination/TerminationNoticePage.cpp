#include "termination/TerminationNoticePage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ControlColours.h"
#include "common/DateFieldEdit.h"
#include "termination/TerminationFlow.h"
#include "termination/TerminationNoticeDates.h"
#include "termination/TerminationPageParts.h"

namespace kelvora::gui {

TerminationNoticePage::TerminationNoticePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aviso"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("PROGRAMAÇÃO DO AVISO PRÉVIO"), this));
    layout->addWidget(new QLabel(QStringLiteral("Sobre o aviso prévio:"), this));
    worked_ = new QCheckBox(QString::fromUtf8(kWorkedNoticeCaption), this);
    worked_->setObjectName(QStringLiteral("cbAvisoTrabalhado"));
    paid_ = new QCheckBox(QString::fromUtf8(kPaidNoticeCaption), this);
    paid_->setObjectName(QStringLiteral("cbAvisoIndenizado"));
    layout->addWidget(worked_);
    layout->addWidget(paid_);
    pregnantWarning_ = NamedLabel("lbGestante", QString::fromUtf8(kPregnantWarning), this);
    pregnantWarning_->setWordWrap(true);
    pregnantWarning_->setMargin(4);
    PaintControl(pregnantWarning_, colours::kWhite, colours::kMaroon);
    layout->addWidget(pregnantWarning_);

    dates_ = new TerminationNoticeDates(QStringLiteral("Aviso"), this);
    childBirthLabel_ = NamedLabel("lbParto", QStringLiteral("Data do parto (prevista ou real):"), this);
    childBirth_ = new DateFieldEdit(this);
    childBirth_->setObjectName(QStringLiteral("dtParto"));
    childBirth_->setMaximumWidth(150);
    dates_->AddRow(childBirthLabel_, childBirth_);
    layout->addWidget(dates_);
    layout->addStretch();

    letter_ = PageButton("bDocAviso", QString(), this);
    auto* help = PageButton("bAjudaAviso", QStringLiteral("Sobre a dispensa sem justa causa"), this);
    auto* back = PageButton("bVoltarAviso", QStringLiteral("Voltar"), this);
    advance_ = PageButton("bAvancarAviso", QStringLiteral("Avançar"), this);
    layout->addLayout(PageButtonRow({letter_, help}, {back, advance_}));

    connect(worked_, &QCheckBox::clicked, this, &TerminationNoticePage::workedClicked);
    connect(paid_, &QCheckBox::clicked, this, &TerminationNoticePage::paidClicked);
    connect(dates_, &TerminationNoticeDates::dateEdited, this, &TerminationNoticePage::dateEdited);
    connect(dates_, &TerminationNoticeDates::calendarRequested, this, &TerminationNoticePage::dateCalendarRequested);
    connect(childBirth_->lineEdit(), &QLineEdit::textEdited, this, &TerminationNoticePage::childBirthEdited);
    connect(childBirth_, &DateFieldEdit::calendarRequested, this, &TerminationNoticePage::childBirthCalendarRequested);
    connect(letter_, &QPushButton::clicked, this, &TerminationNoticePage::letterClicked);
    connect(help, &QPushButton::clicked, this, &TerminationNoticePage::helpClicked);
    connect(back, &QPushButton::clicked, this, &TerminationNoticePage::backClicked);
    connect(advance_, &QPushButton::clicked, this, &TerminationNoticePage::advanceClicked);
}

DateFieldEdit* TerminationNoticePage::DateField() const { return dates_->DateField(); }

void TerminationNoticePage::ShowPregnancy(bool pregnant, const QString& childBirth)
{
    for (QWidget* w : std::initializer_list<QWidget*>{pregnantWarning_, childBirthLabel_, childBirth_})
        w->setVisible(pregnant);
    childBirth_->lineEdit()->setText(childBirth);
}

void TerminationNoticePage::ShowBoxes(bool worked, bool paid, const QString& separation)
{
    const bool any = worked || paid;
    worked_->setChecked(worked);
    paid_->setChecked(paid);
    dates_->Show(any, worked, separation);
    letter_->setVisible(any);
    letter_->setText(worked ? QStringLiteral("Gerar o aviso prévio") : QStringLiteral("Gerar o comunicado de dispensa"));
    advance_->setEnabled(any);
}

}  // namespace kelvora::gui
