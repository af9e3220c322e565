#include "termination/TerminationExistingPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "termination/TerminationPageParts.h"

namespace kelvora::gui {

TerminationExistingPage::TerminationExistingPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JaIniciado"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("O processo de rescisão do contrato já foi iniciado."), this));
    reason_ = NamedLabel("lbJaMotivo", QString(), this);
    notice_ = NamedLabel("lbJaObs", QString(), this);
    date_ = NamedLabel("lbJaData", QString(), this);
    for (QLabel* label : {reason_, notice_, date_}) layout->addWidget(label);
    layout->addStretch();
    auto* remove = PageButton("bExcluir", QStringLiteral("Excluir o registro de rescisão"), this);
    auto* calculate = PageButton("bCalculos", QStringLiteral("Cálculos rescisórios"), this);
    layout->addLayout(PageButtonRow({remove}, {calculate}));
    connect(remove, &QPushButton::clicked, this, &TerminationExistingPage::deleteClicked);
    connect(calculate, &QPushButton::clicked, this, &TerminationExistingPage::calculateClicked);
}

void TerminationExistingPage::Show(const QString& reason, const QString& notice, const QString& date)
{
    reason_->setText(reason);
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
    date_->setText(QStringLiteral("Data do afastamento: ") + date);
}

}  // namespace kelvora::gui
