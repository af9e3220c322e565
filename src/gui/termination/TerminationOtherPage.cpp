#include "termination/TerminationOtherPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/DateFieldEdit.h"
#include "termination/TerminationLetters.h"
#include "termination/TerminationPageParts.h"

namespace kelvora::gui {

TerminationOtherPage::TerminationOtherPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OutrosMot"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("DATA DA RESCISÃO"), this));
    auto* dates = new QHBoxLayout;
    dateLabel_ = NamedLabel("lbDataOutros", QString(), this);
    dateLabel_->setMinimumWidth(dateLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Data da aposentadoria: ")));
    date_ = new DateFieldEdit(this);
    date_->setObjectName(QStringLiteral("dtOutros"));
    date_->setMaximumWidth(150);
    dates->addWidget(dateLabel_);
    dates->addWidget(date_);
    dates->addStretch();
    layout->addLayout(dates);
    notes_ = NamedLabel("lbObs", QString(), this);
    notes_->setWordWrap(true);
    layout->addWidget(notes_);

    causeLabel_ = NamedLabel("lbCausa", QStringLiteral("Causa da justa causa (LC 150/2015, art. 27):"), this);
    cause_ = new QComboBox(this);
    cause_->setObjectName(QStringLiteral("cbCausa"));
    cause_->addItem(QStringLiteral("(escolha a causa)"));
    for (const std::string& cause : JustCauseCauses()) cause_->addItem(QString::fromStdString(cause));
    cause_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cause_->setMinimumContentsLength(40);
    layout->addWidget(causeLabel_);
    layout->addWidget(cause_);
    layout->addStretch();

    letter_ = PageButton("bDocJustaCausa", QStringLiteral("Gerar o comunicado de demissão"), this);
    help_ = PageButton("bAjudaOutros", QStringLiteral("Ajuda sobre este motivo"), this);
    auto* back = PageButton("bVoltarOutros", QStringLiteral("Voltar"), this);
    auto* advance = PageButton("bAvancarOutros", QStringLiteral("Avançar"), this);
    layout->addLayout(PageButtonRow({letter_, help_}, {back, advance}));

    connect(date_->lineEdit(), &QLineEdit::textEdited, this, &TerminationOtherPage::dateEdited);
    connect(date_, &DateFieldEdit::calendarRequested, this, &TerminationOtherPage::dateCalendarRequested);
    connect(cause_, &QComboBox::currentIndexChanged, this, [this](int index) { emit causeChosen(index - 1); });
    connect(letter_, &QPushButton::clicked, this, &TerminationOtherPage::letterClicked);
    connect(help_, &QPushButton::clicked, this, &TerminationOtherPage::helpClicked);
    connect(back, &QPushButton::clicked, this, &TerminationOtherPage::backClicked);
    connect(advance, &QPushButton::clicked, this, &TerminationOtherPage::advanceClicked);
}

void TerminationOtherPage::Show(const TerminationOtherView& view)
{
    dateLabel_->setText(view.dateLabel);
    date_->lineEdit()->setText(view.date);
    date_->lineEdit()->setReadOnly(!view.dateEditable);
    date_->calendarButton()->setEnabled(view.dateEditable);
    notes_->setText(view.notes.isEmpty() ? QString() : QStringLiteral("Obs:\n") + view.notes);
    notes_->setVisible(!view.notes.isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{causeLabel_, cause_, letter_}) w->setVisible(view.justCause);
    help_->setVisible(view.reasonHelp);
}

int TerminationOtherPage::Cause() const { return cause_->currentIndex() - 1; }

void TerminationOtherPage::ClearCause() { cause_->setCurrentIndex(0); }

}  // namespace kelvora::gui
