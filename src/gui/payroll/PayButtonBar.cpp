/*
 * Builds the pay window's two rows of named buttons and turns each click into one of the bar's
 * signals. Each Show then sets captions, enabled states and visibility from a PaySheetView. The
 * five document buttons share one signal, which carries a code and a template path fixed when the
 * bar is built. The DAE button sits in the same grid cells as the INSS and IRRF buttons, and Show
 * makes only one of the two sets visible, depending on singleGuide.
 */
#include "payroll/PayButtonBar.h"

#include <QGridLayout>
#include <QPushButton>
#include <array>

#include "common/BgrColor.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayPanelParts.h"
#include "payroll/PayStatements.h"

namespace kelvora::gui {

namespace {

// Colours in BGR order, turned into QColor by ColorFromBgr only while bOcr is marked; the second
// one draws the border.
constexpr int kMarkedYellow = 8454143;  // bOcr with occurrences in the month
constexpr int kMarkedShadow = 56797;

// Turns the view's std::string fields into QString for the widgets.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PayButtonBar::PayButtonBar(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // PayButton gives each button its object name, no focus and no default role, so a field being
    // typed in keeps the focus when a button is clicked.
    bRec = PayButton(QStringLiteral("bRec"), QStringLiteral("Elaborar"), this);
    bSave = PayButton(QStringLiteral("bSave"), QStringLiteral("Salvar"), this);
    bDel = PayButton(QStringLiteral("bDel"), QStringLiteral("Excluir"), this);
    bRecibo = PayButton(QStringLiteral("bRecibo"), QStringLiteral("Recibo"), this);
    bINSS = PayButton(QStringLiteral("bINSS"), QStringLiteral("INSS - Gerar GPS"), this);
    bIRPF = PayButton(QStringLiteral("bIRPF"), QStringLiteral("IRRF - Gerar DARF"), this);
    bFGTS = PayButton(QStringLiteral("bFGTS"), QStringLiteral("FGTS"), this);
    // From competence 2015-10 the GPS and the DARF give way to the statement of the single guide.
    bDAE = PayButton(QStringLiteral("bDAE"), QStringLiteral("DAE"), this);
    bMemoria = PayButton(QStringLiteral("bMemoria"), QStringLiteral("Memória de cálculo"), this);
    bOcr = PayButton(QStringLiteral("bOcr"), QStringLiteral("Ocorrências"), this);
    bAlt = PayButton(QStringLiteral("bAlt"), QStringLiteral("Alt. salário"), this);
    bVale = PayButton(QStringLiteral("bVale"), QStringLiteral("Vales"), this);
    bAjuda = PayButton(QStringLiteral("bAjuda"), QStringLiteral(" Ajuda"), this);
    bFechar = PayButton(QStringLiteral("bFechar"), QStringLiteral("Fechar"), this);
    // The DAE stands where the GPS and the DARF stood before it, so no hole opens in the rows.
    const std::array<QPushButton*, 6> first = {bRec, bSave, bDel, bRecibo, bINSS, bIRPF};
    // First row, columns 0 to 5 in array order, so bINSS takes column 4 and bIRPF takes column 5.
    for (std::size_t i = 0; i < first.size(); ++i) grid->addWidget(first[i], 0, static_cast<int>(i));
    // bDAE spans columns 4 and 5, the same cells as bINSS and bIRPF; the grid holds both sets, and
    // Show hides the set not in use.
    grid->addWidget(bDAE, 0, 4, 1, 2);
    grid->addWidget(bFGTS, 0, 6);
    const std::array<QPushButton*, 4> second = {bMemoria, bOcr, bAlt, bVale};
    // Second row, columns 0 to 3; bAjuda and bFechar take columns 5 and 6, in line with the first
    // row's last two columns.
    for (std::size_t i = 0; i < second.size(); ++i) grid->addWidget(second[i], 1, static_cast<int>(i));
    grid->addWidget(bAjuda, 1, 5);
    grid->addWidget(bFechar, 1, 6);

    connect(bRec, &QPushButton::clicked, this, &PayButtonBar::buildClicked);
    connect(bSave, &QPushButton::clicked, this, &PayButtonBar::saveClicked);
    connect(bDel, &QPushButton::clicked, this, &PayButtonBar::deleteClicked);
    // Wires a document button so that its click emits documentClicked with the pair given here;
    // the lambda captures the two pointers, not copies of the text.
    const auto document = [this](QPushButton* button, const char* code, const char* templatePath) {
        connect(button, &QPushButton::clicked, this, [this, code, templatePath] { emit documentClicked(code, templatePath); });
    };
    document(bRecibo, kPayReceiptCode, kPayReceiptTemplate);
    document(bINSS, kPayGpsCode, kGpsTemplate);
    document(bIRPF, kPayDarfCode, kDarfTemplate);
    document(bDAE, kPayDaeCode, kPayDaeTemplate);
    document(bMemoria, kPayMemoryCode, kPayMemoryTemplate);
    connect(bFGTS, &QPushButton::clicked, this, &PayButtonBar::fgtsClicked);
    connect(bOcr, &QPushButton::clicked, this, &PayButtonBar::occurrencesClicked);
    connect(bAlt, &QPushButton::clicked, this, &PayButtonBar::salaryChangesClicked);
    connect(bVale, &QPushButton::clicked, this, &PayButtonBar::advancesClicked);
    connect(bAjuda, &QPushButton::clicked, this, &PayButtonBar::helpClicked);
    connect(bFechar, &QPushButton::clicked, this, &PayButtonBar::closeClicked);
}

void PayButtonBar::Show(const PaySheetView& view)
{
    bRec->setText(Q(view.buildCaption));
    // These buttons stay disabled until the sheet is stored; bRec is always enabled, and bIRPF and
    // bFGTS follow their own flags.
    bSave->setEnabled(view.sheetStored);
    bRecibo->setEnabled(view.sheetStored);
    bDel->setEnabled(view.sheetStored);
    bINSS->setEnabled(view.sheetStored);
    bIRPF->setEnabled(view.irpfEnabled);
    // bINSS and bIRPF still get their enabled states while hidden, so they are right when
    // singleGuide turns false again.
    bINSS->setVisible(!view.singleGuide);
    bIRPF->setVisible(!view.singleGuide);
    bDAE->setVisible(view.singleGuide);
    bDAE->setEnabled(view.sheetStored);
    bMemoria->setEnabled(view.sheetStored);
    bFGTS->setEnabled(view.fgtsEnabled);
    // An empty style sheet returns bOcr to its default look in a month with no marked occurrences.
    bOcr->setStyleSheet(view.occurrencesMarked
        ? QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }")
              .arg(ColorFromBgr(kMarkedYellow).name(), ColorFromBgr(kMarkedShadow).name())
        : QString());
}

}  // namespace kelvora::gui
