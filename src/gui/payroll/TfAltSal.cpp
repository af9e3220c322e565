#include "payroll/TfAltSal.h"

#include <algorithm>

#include <QGridLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/PageDisplay.h"
#include "documents/TemplatePaths.h"
#include "documents/TfCTPS1.h"
#include "occurrences/TfDetalheOcorr.h"
#include "payroll/AdvanceReceipt.h"

namespace kelvora::gui {

namespace {

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeValue(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    return label;
}

}  // namespace

TfAltSal::TfAltSal(AppContext& context, TfDetalheOcorr& detail, TfCTPS1& workCard, PageDisplay& pages,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      detail_(detail),
      workCard_(workCard),
      pages_(pages)
{
    setObjectName(QStringLiteral("fAltSal"));
    setWindowTitle(QStringLiteral("ADIANTAMENTOS E ALTERAÇÕES SALARIAIS"));
    setModal(true);
    // The receipt's filler reads the selected row when the page is asked for.
    RegisterAdvanceReceiptFiller(context_);

    auto* layout = new QVBoxLayout(this);
    lbNome = MakeValue(QStringLiteral("lbNome"), this);
    layout->addWidget(lbNome);

    modeRow_ = new QHBoxLayout;
    bAlt = MakeButton(QStringLiteral("Alterações de salário"), QStringLiteral("bAlt"), this);
    bVale = MakeButton(QStringLiteral("Adiantamentos [Vales]"), QStringLiteral("bVale"), this);
    for (QPushButton* button : {bAlt, bVale}) button->setCheckable(true);
    modeRow_->addWidget(bAlt);
    modeRow_->addWidget(bVale);
    modeRow_->addStretch();
    layout->addLayout(modeRow_);

    auto* body = new QHBoxLayout;
    gdLista = new QTableWidget(0, 2, this);
    gdLista->setObjectName(QStringLiteral("gdLista"));
    gdLista->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Valor")});
    gdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    gdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    gdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gdLista->verticalHeader()->hide();
    gdLista->setMinimumSize(260, 220);
    body->addWidget(gdLista);

    auto* side = new QGridLayout;
    lbAdmissao = MakeValue(QStringLiteral("lbAdmissao"), this);
    lbSalInicial = MakeValue(QStringLiteral("lbSalInicial"), this);
    lbSalAtual = MakeValue(QStringLiteral("lbSalAtual"), this);
    side->addWidget(new QLabel(QStringLiteral("Data de admissão:"), this), 0, 0);
    side->addWidget(lbAdmissao, 0, 1);
    side->addWidget(new QLabel(QStringLiteral("Salário inicial:"), this), 1, 0);
    side->addWidget(lbSalInicial, 1, 1);
    side->addWidget(new QLabel(QStringLiteral("Salário atual:"), this), 2, 0);
    side->addWidget(lbSalAtual, 2, 1);
    bNew = MakeButton(QString(), QStringLiteral("bNew"), this);
    bEdit = MakeButton(QStringLiteral("Editar detalhes"), QStringLiteral("bEdit"), this);
    bDel = MakeButton(QStringLiteral("Excluir registro"), QStringLiteral("bDel"), this);
    bCTPS = MakeButton(QStringLiteral("Anotação na CTPS"), QStringLiteral("bCTPS"), this);
    bRecibo = MakeButton(QStringLiteral("Gerar recibo"), QStringLiteral("bRecibo"), this);
    int row = 3;
    for (QPushButton* button : {bNew, bEdit, bDel, bCTPS, bRecibo}) side->addWidget(button, row++, 0, 1, 2);
    side->setRowStretch(row, 1);
    body->addLayout(side);
    layout->addLayout(body);

    bFechar = MakeButton(QStringLiteral("Fechar"), QStringLiteral("bFechar"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(bFechar);
    layout->addLayout(bottom);

    connect(bAlt, &QPushButton::clicked, this, [this] { SwitchMode(AltSalMode::SalaryChanges); });
    connect(bVale, &QPushButton::clicked, this, [this] { SwitchMode(AltSalMode::Advances); });
    connect(bNew, &QPushButton::clicked, this, &TfAltSal::bNewClick);
    connect(bEdit, &QPushButton::clicked, this, &TfAltSal::bEditClick);
    connect(bDel, &QPushButton::clicked, this, &TfAltSal::bDelClick);
    connect(bCTPS, &QPushButton::clicked, this, &TfAltSal::bCTPSClick);
    connect(bRecibo, &QPushButton::clicked, this, &TfAltSal::bReciboClick);
    connect(bFechar, &QPushButton::clicked, this, &TfAltSal::reject);
    connect(gdLista, &QTableWidget::currentCellChanged, this,
            [this](int currentRow, int, int, int) { SelectRow(currentRow); });
}

void TfAltSal::ExecuteMode(const std::string& mode)
{
    mode_ = mode;
    Execute();
}

void TfAltSal::Execute()
{
    lbNome->setText(QString::fromStdString(AltSalCaption(context_)));
    RefreshPanels();
    SwitchMode(AltSalModeFromText(mode_));
    exec();
}

void TfAltSal::SwitchMode(AltSalMode mode)
{
    current_ = mode;
    const AltSalModeLook look = AltSalLook(mode);
    const bool changes = mode == AltSalMode::SalaryChanges;
    bAlt->setChecked(changes);
    bVale->setChecked(!changes);
    QFont bold = font();
    bold.setBold(true);
    bAlt->setFont(changes ? bold : font());
    bVale->setFont(changes ? font() : bold);
    // The active mode's button stands first.
    modeRow_->removeWidget(bAlt);
    modeRow_->removeWidget(bVale);
    modeRow_->insertWidget(0, changes ? bAlt : bVale);
    modeRow_->insertWidget(1, changes ? bVale : bAlt);
    ShowAltSalList(context_, mode);
    detail_.SetTexts(QString::fromStdString(look.dialogTitle), QString::fromStdString(look.valueCaption));
    bNew->setText(QString::fromStdString(look.newCaption));
    bCTPS->setVisible(look.workCardVisible);
    bRecibo->setVisible(look.receiptVisible);
    FillList();
}

void TfAltSal::FillList()
{
    Cursor& rows = context_.DM.tblOCORRENCIAS;
    const int selected = std::max(rows.RecNo() - 1, 0);
    const QSignalBlocker block(gdLista);
    gdLista->setRowCount(0);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int row = gdLista->rowCount();
        gdLista->insertRow(row);
        gdLista->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(rows.DisplayText("DATA"))));
        gdLista->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(FormatMoneyN(rows.AsMoney("VALOR")))));
    }
    const int row = std::min(selected, gdLista->rowCount() - 1);
    if (row >= 0) gdLista->setCurrentCell(row, 0);
    SelectRow(row);
}

void TfAltSal::SelectRow(int row)
{
    Cursor& rows = context_.DM.tblOCORRENCIAS;
    rows.First();
    for (int i = 0; i < row; ++i) rows.Next();
    RefreshButtons();
}

void TfAltSal::RefreshPanels()
{
    const AltSalPanels panels = ReadAltSalPanels(context_);
    lbAdmissao->setText(QString::fromStdString(panels.admission));
    lbSalInicial->setText(QString::fromStdString(panels.initialSalary));
    lbSalAtual->setText(QString::fromStdString(panels.currentSalary));
}

void TfAltSal::RefreshButtons()
{
    const bool enabled = AltSalDocumentButtonsEnabled(context_.DM.tblOCORRENCIAS);
    bCTPS->setEnabled(enabled);
    bRecibo->setEnabled(enabled);
}

void TfAltSal::RunDetail()
{
    detail_.Execute();
    FinishValueOccurrence(context_);
    RefreshPanels();
    FillList();
}

void TfAltSal::bNewClick()
{
    if (BeginNewValueOccurrence(context_, current_)) RunDetail();
}

void TfAltSal::bEditClick()
{
    if (BeginEditValueOccurrence(context_)) RunDetail();
}

void TfAltSal::bDelClick()
{
    if (DeleteValueOccurrence(context_)) {
        RefreshPanels();
        FillList();
    }
}

void TfAltSal::bCTPSClick()
{
    const std::optional<SalaryChangeForCard> change = SalaryChangeForWorkCard(context_);
    if (!change) return;
    WorkCardRequest request;
    request.mode = WorkCardMode::AltSal;
    request.changeDate = change->date;
    request.amount = change->amount;
    workCard_.ShowRequest(request);
}

void TfAltSal::bReciboClick()
{
    context_.documents.SetDocumentCode(kAdvanceReceiptCode);
    pages_.ShowPage(kAdvanceReceiptTemplate);
}

}  // namespace kelvora::gui
