#include "termination/TerminationCalculationPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ControlColours.h"
#include "common/Formats.h"
#include "termination/TerminationPageParts.h"
#include "termination/TerminationResult.h"
#include "termination/TerminationSummaryTable.h"

namespace kelvora::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TerminationCalculationPage::TerminationCalculationPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("calc"));
    auto* layout = NewPageLayout(this);
    layout->addWidget(TerminationPageHeader(QStringLiteral("CÁLCULOS RESCISÓRIOS"), this));
    auto* panels = new QHBoxLayout;
    salary_ = NamedLabel("lbSalario", QString(), this);
    admission_ = NamedLabel("lbAdmissao", QString(), this);
    separation_ = NamedLabel("lbAfastamento", QString(), this);
    for (QLabel* label : {salary_, admission_, separation_}) {
        PaintControl(label, colours::kWhite, colours::kNavy);
        label->setIndent(4);
        panels->addWidget(label);
    }
    layout->addLayout(panels);
    summary_ = NewTerminationSummaryTable(this);
    layout->addWidget(summary_, 1);
    deadline_ = NamedLabel("lbPrazo", QString(), this);
    PaintControl(deadline_, colours::kWhite, colours::kMaroon);
    deadline_->setIndent(4);
    layout->addWidget(deadline_);
    fund_ = NamedLabel("lbFundo", QString(), this);
    fund_->setWordWrap(true);
    layout->addWidget(fund_);
    note_ = NamedLabel("lbNota", QStringLiteral("Valores sujeitos a alterações até a data do efetivo afastamento."), this);
    note_->setStyleSheet(QStringLiteral("background: #ffff80; padding: 4px;"));
    layout->addWidget(note_);

    trct_ = PageButton("bTRCT", QStringLiteral("Rescisão (TRCT)"), this);
    gps_ = PageButton("bGPS", QStringLiteral("INSS (GPS)"), this);
    darf_ = PageButton("bDARF", QStringLiteral("IRRF (DARF)"), this);
    fgts_ = PageButton("bGRFC", QStringLiteral("FGTS (GRFC)"), this);
    workCard_ = PageButton("bCTPS", QStringLiteral("Anotação CTPS"), this);
    memory_ = PageButton("bMemoria", QStringLiteral("Memória de cálculo"), this);
    back_ = PageButton("bVoltarCalc", QStringLiteral("Voltar"), this);
    // Two rows: the captions grow from the single guide on ("FGTS (DAE rescisório)").
    auto* rows = new QGridLayout;
    rows->addWidget(trct_, 0, 0);
    rows->addWidget(gps_, 0, 1);
    rows->addWidget(darf_, 0, 2);
    rows->addWidget(fgts_, 1, 0);
    rows->addWidget(workCard_, 1, 1);
    rows->addWidget(memory_, 1, 2);
    rows->addWidget(back_, 1, 4);
    rows->setColumnStretch(3, 1);
    layout->addLayout(rows);

    connect(trct_, &QPushButton::clicked, this, &TerminationCalculationPage::trctClicked);
    connect(gps_, &QPushButton::clicked, this, &TerminationCalculationPage::gpsClicked);
    connect(darf_, &QPushButton::clicked, this, &TerminationCalculationPage::darfClicked);
    connect(fgts_, &QPushButton::clicked, this, &TerminationCalculationPage::fgtsClicked);
    connect(workCard_, &QPushButton::clicked, this, &TerminationCalculationPage::workCardClicked);
    connect(memory_, &QPushButton::clicked, this, &TerminationCalculationPage::memoryClicked);
    connect(back_, &QPushButton::clicked, this, &TerminationCalculationPage::backClicked);
}

void TerminationCalculationPage::Show(const TerminationResult& result)
{
    FillTerminationSummaryTable(summary_, result);
    salary_->setText(QStringLiteral("Salário: ") + Q(FormatMoneyN(result.salary)));
    admission_->setText(QStringLiteral("Admissão: ") + Q(DateText(result.admission)));
    separation_->setText(QStringLiteral("Afastamento: ") + Q(DateText(result.dates.separation)));
    deadline_->setText(result.ok ? QStringLiteral("Prazo legal para o pagamento:") + Q(result.paymentDeadlineText)
                                 : QString());
    const std::string fund = IndemnityFundText(result.indemnityFund);
    fund_->setText(Q(fund));
    fund_->setVisible(!fund.empty());
    note_->setVisible(result.valuesMayChange);
    // From the single guide on, INSS and IRRF go in the month's DAE and the FGTS in the
    // termination DAE: one button shows the statement of each.
    gps_->setText(result.singleGuide ? QStringLiteral("INSS e IRRF (DAE)") : QStringLiteral("INSS (GPS)"));
    gps_->setEnabled(result.ok && (result.gpsEnabled || (result.singleGuide && result.darfEnabled)));
    darf_->setVisible(!result.singleGuide);
    darf_->setEnabled(result.ok && result.darfEnabled);
    fgts_->setText(result.singleGuide ? QStringLiteral("FGTS (DAE rescisório)") : QStringLiteral("FGTS (GRFC)"));
    fgts_->setEnabled(result.ok && result.grfcEnabled);
    trct_->setEnabled(result.ok);
    memory_->setEnabled(result.ok);
    PaintButtonRow({trct_, gps_, darf_, fgts_, workCard_, memory_, back_});
}

}  // namespace kelvora::gui
