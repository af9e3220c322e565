#include "termination/TerminationReasonPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "termination/TerminationCodes.h"
#include "termination/TerminationPageParts.h"

namespace kelvora::gui {

TerminationReasonPage::TerminationReasonPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("motiv"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("ESTABELECIMENTO DO MOTIVO DA RESCISÃO"), this));
    layout->addWidget(new QLabel(QStringLiteral("Qual o tipo da rescisão?"), this));
    for (int r = 1; r <= kReasons; ++r) {
        boxes_[r] = new QCheckBox(QString::fromStdString(ReasonCaption(static_cast<TerminationReason>(r))), this);
        boxes_[r]->setObjectName(QStringLiteral("cbMotivo%1").arg(r));
        layout->addWidget(boxes_[r]);
        connect(boxes_[r], &QCheckBox::clicked, this, [this, r](bool checked) { emit reasonClicked(r, checked); });
    }
    layout->addStretch();
    advance_ = PageButton("bAvancarMotivo", QStringLiteral("Avançar"), this);
    layout->addLayout(PageButtonRow({}, {advance_}));
    connect(advance_, &QPushButton::clicked, this, &TerminationReasonPage::advanceClicked);
}

void TerminationReasonPage::EnableReason(int reason, bool enabled)
{
    if (reason >= 1 && reason <= kReasons) boxes_[reason]->setEnabled(enabled);
}

void TerminationReasonPage::ShowChoice(int chosen, bool canAdvance)
{
    for (int r = 1; r <= kReasons; ++r) boxes_[r]->setChecked(r == chosen);
    advance_->setEnabled(canAdvance);
}

}  // namespace kelvora::gui
