/*
 * Builds the panel that shows the month's INSS figures, the vacation INSS, the IRRF and the cash
 * transport voucher, and fills it from a PaySheetView. Small helpers create right-aligned figure
 * labels and base, rate and value tables whose labels are named after a prefix. Two HatchedCover
 * widgets hide parts of the panel: pCapaImp covers all of it while no sheet is stored, and
 * pHideFer covers only the vacation table when the view has no vacation. The band at the top is a
 * button that asks for a recalculation, and the fares field sends its text when editing ends.
 */
#include "payroll/PayTaxDetailsPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "payroll/HatchedCover.h"
#include "payroll/PayPanelParts.h"

namespace kelvora::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A right-aligned figure with a minimum width, so the numbers line up in their column.
QLabel* Figure(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(70);
    return label;
}

// A table of base, rate and value, its title in the first column of the heading row.
QGridLayout* FigureTable(const QString& title, QWidget* owner)
{
    // The grid becomes owner's layout; column 0 holds the title and later the row captions, and
    // columns 1 to 3 hold the heads.
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    int c = 1;
    // The heads are UTF-8 literals, so fromUtf8 keeps the accent in Alíquota.
    for (const char* head : {"Base", "Alíquota", "Valor"}) {
        auto* label = new QLabel(QString::fromUtf8(head), owner);
        label->setAlignment(Qt::AlignRight);
        label->setStyleSheet(QStringLiteral("color: #606060;"));
        grid->addWidget(label, 0, c++);
    }
    auto* heading = new QLabel(title, owner);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(heading, 0, 0);
    return grid;
}

// A row of the table: the caption, then the base, the rate and the value named after `prefix`.
void FigureRow(QGridLayout* grid, int row, const QString& caption, QLabel*& base, QLabel*& rate, QLabel*& value,
               const QString& prefix, QWidget* owner)
{
    // The caption label is not returned; a caller that needs it reads it back from the grid.
    grid->addWidget(new QLabel(caption, owner), row, 0);
    // Names follow the prefix: lbDomINSS gives lbDomINSSBase, lbDomINSSAliq and lbDomINSS.
    base = Figure(prefix + QStringLiteral("Base"), owner);
    rate = Figure(prefix + QStringLiteral("Aliq"), owner);
    value = Figure(prefix, owner);
    grid->addWidget(base, row, 1);
    grid->addWidget(rate, row, 2);
    grid->addWidget(value, row, 3);
}

// A bold caption and its bold figure, on `row` of `grid`.
QLabel* TotalRow(QGridLayout* grid, int row, const QString& caption, const QString& name, QWidget* owner)
{
    auto* label = new QLabel(caption, owner);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(label, row, 0);
    QLabel* figure = Figure(name, owner);
    figure->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(figure, row, 1);
    return figure;
}

}  // namespace

PayTaxDetailsPanel::PayTaxDetailsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pImpostos"));
    auto* column = new QVBoxLayout(this);
    // The heading is a flat, styled button, so clicking the band itself asks for a recalculation.
    Panel7 = new QPushButton(QStringLiteral("DETALHES SOBRE O INSS E O IMPOSTO DE RENDA"), this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFocusPolicy(Qt::NoFocus);
    Panel7->setAutoDefault(false);
    Panel7->setToolTip(QStringLiteral("Clique para recalcular"));
    Panel7->setStyleSheet(QStringLiteral(
        "background-color: #1f4e79; color: white; font-weight: bold; padding: 4px; border: none;"));
    column->addWidget(Panel7);
    AddInssTables(column);
    AddIncomeTax(column);
    AddCashVoucher(column);
    column->addStretch();

    connect(Panel7, &QPushButton::clicked, this, &PayTaxDetailsPanel::recalculateClicked);
    // Created after the sections, so it stacks above them; it has no caption.
    pCapaImp = new HatchedCover(QString(), this);
    pCapaImp->setObjectName(QStringLiteral("pCapaImp"));
}

void PayTaxDetailsPanel::AddInssTables(QVBoxLayout* column)
{
    auto* inss = new QWidget(this);
    QGridLayout* inssGrid = FigureTable(QStringLiteral("INSS do mês"), inss);
    FigureRow(inssGrid, 1, QStringLiteral("Empregado(a)"), lbDomINSSBase, lbDomINSSAliq, lbDomINSS,
              QStringLiteral("lbDomINSS"), inss);
    FigureRow(inssGrid, 2, QStringLiteral("Empregador(a)"), lbEmpINSSBase, lbEmpINSSAliq, lbEmpINSS,
              QStringLiteral("lbEmpINSS"), inss);
    // From 2015-10 the employer also pays the accident insurance on the same base.
    FigureRow(inssGrid, 3, QStringLiteral("GILRAT (acidentes)"), lbGilratBase, lbGilratAliq, lbGilrat,
              QStringLiteral("lbGilrat"), inss);
    // FigureRow keeps no pointer to the GILRAT caption, so it is read back from row 3, column 0;
    // Show hides it together with the three figures.
    lbGilratCaption = static_cast<QLabel*>(inssGrid->itemAtPosition(3, 0)->widget());
    column->addWidget(inss);

    auto* vacation = new QWidget(this);
    vacation->setObjectName(QStringLiteral("pFerias"));
    QGridLayout* vacationGrid = FigureTable(QStringLiteral("INSS sobre as férias"), vacation);
    FigureRow(vacationGrid, 1, QStringLiteral("Empregado(a)"), lbDomFerBase, lbDomFerAliq, lbDomFer,
              QStringLiteral("lbDomFer"), vacation);
    FigureRow(vacationGrid, 2, QStringLiteral("Empregador(a)"), lbEmpFerBase, lbEmpFerAliq, lbEmpFer,
              QStringLiteral("lbEmpFer"), vacation);
    // Its parent is the vacation table, so it covers only that table and not the rest of the
    // panel.
    pHideFer = new HatchedCover(QString(), vacation);
    pHideFer->setObjectName(QStringLiteral("pHideFer"));
    column->addWidget(vacation);

    // The totals grid is made without a parent; addLayout gives it one.
    auto* totals = new QGridLayout;
    lbTotINSS = TotalRow(totals, 0, QStringLiteral("Total do INSS a recolher"), QStringLiteral("lbTotINSS"), this);
    column->addLayout(totals);
}

void PayTaxDetailsPanel::AddIncomeTax(QVBoxLayout* column)
{
    auto* irpf = new QWidget(this);
    auto* irpfGrid = new QGridLayout(irpf);
    irpfGrid->setContentsMargins(0, 0, 0, 0);
    auto* irpfTitle = new QLabel(QStringLiteral("Imposto de renda retido (IRRF)"), irpf);
    irpfTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    irpfGrid->addWidget(irpfTitle, 0, 0, 1, 2);
    // Adds a caption and its figure on one row of the IRRF grid and returns the figure.
    const auto irpfRow = [&](int row, const QString& caption, const QString& name) {
        irpfGrid->addWidget(new QLabel(caption, irpf), row, 0);
        QLabel* figure = Figure(name, irpf);
        irpfGrid->addWidget(figure, row, 1);
        return figure;
    };
    lbIRPFBase = irpfRow(1, QStringLiteral("Base de cálculo"), QStringLiteral("lbIRPFBase"));
    lbIRPFAliq = irpfRow(2, QStringLiteral("Alíquota (%)"), QStringLiteral("lbIRPFAliq"));
    lbIRPFDed = irpfRow(3, QStringLiteral("Parcela a deduzir"), QStringLiteral("lbIRPFDed"));
    lbIRPF = irpfRow(4, QStringLiteral("IRRF"), QStringLiteral("lbIRPF"));
    column->addWidget(irpf);
    auto* irpfTotals = new QGridLayout;
    lbTotIRPF = TotalRow(irpfTotals, 0, QStringLiteral("Total do IRRF a recolher"), QStringLiteral("lbTotIRPF"), this);
    column->addLayout(irpfTotals);
}

void PayTaxDetailsPanel::AddCashVoucher(QVBoxLayout* column)
{
    // The transport voucher paid in cash: the fares typed here make the "Vale transporte" line.
    // Beside the lines, below the taxes: the lines' column is the taller one.
    auto* voucher = new QGridLayout();
    voucher->addWidget(new QLabel(QStringLiteral("VT em dinheiro:"), this), 0, 0);
    edPassagens = new QLineEdit(this);
    edPassagens->setObjectName(QStringLiteral("edPassagens"));
    edPassagens->setAlignment(Qt::AlignRight);
    edPassagens->setFixedWidth(90);
    edPassagens->setPlaceholderText(QStringLiteral("passagens"));
    edPassagens->setToolTip(QStringLiteral("O desconto do empregado é o menor valor entre 6% do salário básico e "
                                           "as passagens; o restante é do empregador. Nada disso entra nas bases "
                                           "do INSS, do FGTS e do IRRF."));
    voucher->addWidget(edPassagens, 0, 1);
    bReciboVT = PayButton(QStringLiteral("bReciboVT"), QStringLiteral("Recibo VT"), this);
    voucher->addWidget(bReciboVT, 0, 2);
    lbPassagensEmpregador = new QLabel(this);
    lbPassagensEmpregador->setObjectName(QStringLiteral("lbPassagensEmpregador"));
    // The employer's share sits under the field, across all three columns.
    voucher->addWidget(lbPassagensEmpregador, 1, 0, 1, 3);
    voucher->setColumnStretch(1, 1);
    column->addLayout(voucher);
    // The text goes out when editing finishes, on Enter or loss of focus, not on each key.
    connect(edPassagens, &QLineEdit::editingFinished, this, [this] { emit cashFaresEdited(edPassagens->text()); });
    connect(bReciboVT, &QPushButton::clicked, this, &PayTaxDetailsPanel::voucherReceiptClicked);
}

// Sets the text even while the field has focus, unlike Show.
void PayTaxDetailsPanel::ResetCashFares(const QString& text)
{
    edPassagens->setText(text);
}

void PayTaxDetailsPanel::Show(const PaySheetView& view)
{
    // While the fares field has focus, Show leaves its text alone, so a refresh cannot overwrite
    // what is being typed.
    if (!edPassagens->hasFocus()) SetChangedText(edPassagens, Q(view.cashFares));
    // With no fares, the employer line stays empty.
    lbPassagensEmpregador->setText(view.cashFares.empty()
                                       ? QString()
                                       : QStringLiteral("empregador: %1").arg(Q(view.cashFaresEmployer)));
    // The voucher receipt needs both a stored sheet and some fares.
    bReciboVT->setEnabled(view.sheetStored && !view.cashFares.empty());
    pCapaImp->setVisible(!view.sheetStored);

    const PayTaxPanel& t = view.taxes;
    lbDomINSSBase->setText(Q(t.domINSSBase));
    lbDomINSSAliq->setText(Q(t.domINSSAliq));
    lbDomINSS->setText(Q(t.domINSS));
    lbEmpINSSBase->setText(Q(t.empINSSBase));
    lbEmpINSSAliq->setText(Q(t.empINSSAliq));
    lbEmpINSS->setText(Q(t.empINSS));
    lbGilratBase->setText(Q(t.gilratBase));
    lbGilratAliq->setText(Q(t.gilratAliq));
    lbGilrat->setText(Q(t.gilrat));
    // The GILRAT caption and its three figures show or hide together.
    for (QLabel* label : {lbGilratCaption, lbGilratBase, lbGilratAliq, lbGilrat}) label->setVisible(t.gilratShown);
    lbDomFerBase->setText(Q(t.domFerBase));
    lbDomFerAliq->setText(Q(t.domFerAliq));
    lbDomFer->setText(Q(t.domFer));
    lbEmpFerBase->setText(Q(t.empFerBase));
    lbEmpFerAliq->setText(Q(t.empFerAliq));
    lbEmpFer->setText(Q(t.empFer));
    // pHideFer covers the vacation table when the view has no vacation to show.
    pHideFer->setVisible(!view.vacationShown);
    lbTotINSS->setText(Q(t.totINSS));
    lbIRPFBase->setText(Q(t.irpfBase));
    lbIRPFAliq->setText(Q(t.irpfAliq));
    lbIRPFDed->setText(Q(t.irpfDed));
    lbIRPF->setText(Q(t.irpf));
    lbTotIRPF->setText(Q(t.totIRPF));
}

}  // namespace kelvora::gui
