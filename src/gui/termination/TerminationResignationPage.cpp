#include "termination/TerminationResignationPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "termination/TerminationFlow.h"
#include "termination/TerminationNoticeDates.h"
#include "termination/TerminationPageParts.h"

namespace kelvora::gui {

TerminationResignationPage::TerminationResignationPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("APedido"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("PEDIDO DE DEMISSÃO"), this));
    layout->addWidget(new QLabel(QStringLiteral("Sobre o aviso prévio:"), this));
    const std::array<const char*, 4> captions = {"", kResignationWorkedCaption, kResignationDiscountedCaption,
                                                 kResignationWaivedCaption};
    for (int box = 1; box <= 3; ++box) {
        boxes_[box] = new QCheckBox(QString::fromUtf8(captions[box]), this);
        boxes_[box]->setObjectName(QStringLiteral("cbPedido%1").arg(box));
        layout->addWidget(boxes_[box]);
        connect(boxes_[box], &QCheckBox::clicked, this, [this, box] { emit boxClicked(box); });
    }
    dates_ = new TerminationNoticeDates(QStringLiteral("Pedido"), this);
    layout->addWidget(dates_);
    layout->addStretch();

    letter_ = PageButton("bDocPedido", QStringLiteral("Gerar o pedido de demissão"), this);
    auto* help = PageButton("bAjudaPedido", QStringLiteral("Sobre o pedido de demissão"), this);
    auto* back = PageButton("bVoltarPedido", QStringLiteral("Voltar"), this);
    advance_ = PageButton("bAvancarPedido", QStringLiteral("Avançar"), this);
    layout->addLayout(PageButtonRow({letter_, help}, {back, advance_}));

    connect(dates_, &TerminationNoticeDates::dateEdited, this, &TerminationResignationPage::dateEdited);
    connect(dates_, &TerminationNoticeDates::calendarRequested, this, &TerminationResignationPage::dateCalendarRequested);
    connect(letter_, &QPushButton::clicked, this, &TerminationResignationPage::letterClicked);
    connect(help, &QPushButton::clicked, this, &TerminationResignationPage::helpClicked);
    connect(back, &QPushButton::clicked, this, &TerminationResignationPage::backClicked);
    connect(advance_, &QPushButton::clicked, this, &TerminationResignationPage::advanceClicked);
}

DateFieldEdit* TerminationResignationPage::DateField() const { return dates_->DateField(); }

void TerminationResignationPage::ShowBox(int box, const QString& separation)
{
    for (int b = 1; b <= 3; ++b) boxes_[b]->setChecked(b == box);
    dates_->Show(box != 0, box == 1, separation);
    letter_->setVisible(box != 0);
    advance_->setEnabled(box != 0);
}

}  // namespace kelvora::gui
