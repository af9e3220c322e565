#include "thirteenth/TfDecimoTerceiroNew.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/CalendarPick.h"
#include "common/DateFieldEdit.h"
#include "common/PageDisplay.h"
#include "occurrences/TfHCal.h"
#include "thirteenth/ThirteenthDocuments.h"
#include "thirteenth/ThirteenthMemory.h"

namespace kelvora::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLineEdit* AmountField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(110);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #F0F0F0; }"));
    return field;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLabel* Band(QWidget* parent, const char* name)
{
    auto* band = new QLabel(parent);
    band->setObjectName(QString::fromLatin1(name));
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: white; background: #1F4E8C; padding: 4px; }"));
    return band;
}

}  // namespace

TfDecimoTerceiroNew::TfDecimoTerceiroNew(AppContext& context, TfHCal& calendar, PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      pages_(pages),
      thirteenth_(context, VacationAdvanceOfYear(context))
{
    setObjectName(QStringLiteral("fDecimoTerceiroNew"));
    setWindowTitle(QStringLiteral("DÉCIMO TERCEIRO SALÁRIO"));
    setModal(true);
    RegisterThirteenthDocumentFillers(context_.documents, documentInputs_);

    auto* layout = new QVBoxLayout(this);
    lbBanda = Band(this, "lbBanda");
    lbBanda->setText(QStringLiteral("CONTROLE DAS PARCELAS DO DÉCIMO TERCEIRO"));
    layout->addWidget(lbBanda);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    pcPaginas->addTab(BuildSummaryPage(), QStringLiteral("Resumo Geral"));
    pcPaginas->addTab(BuildFirstPage(), QStringLiteral("Detalhes Parcela 1"));
    pcPaginas->addTab(BuildSecondPage(), QStringLiteral("Detalhes Parcela 2"));
    layout->addWidget(pcPaginas);
    lbGuias = new QLabel(this);
    lbGuias->setObjectName(QStringLiteral("lbGuias"));
    lbGuias->setWordWrap(true);
    lbGuias->setStyleSheet(QStringLiteral("QLabel { font-size: 8pt; color: #404040; }"));
    layout->addWidget(lbGuias);
    auto* buttons = new QHBoxLayout;
    bSalvar = Button(this, "bSalvar", QStringLiteral("Salvar"));
    bFechar = Button(this, "bFechar", QStringLiteral("Fechar"));
    buttons->addStretch();
    buttons->addWidget(bSalvar);
    buttons->addWidget(bFechar);
    layout->addLayout(buttons);
    resize(640, 470);

    connect(pcPaginas, &QTabWidget::currentChanged, this, &TfDecimoTerceiroNew::PageChanged);
    connect(bSalvar, &QPushButton::clicked, this, &TfDecimoTerceiroNew::bSalvarClick);
    connect(bFechar, &QPushButton::clicked, this, &TfDecimoTerceiroNew::reject);
}

QWidget* TfDecimoTerceiroNew::BuildSummaryPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    gResumo = new QTableWidget(0, 6, page);
    gResumo->setObjectName(QStringLiteral("gResumo"));
    gResumo->setHorizontalHeaderLabels({QStringLiteral("Ano"), QStringLiteral("Parc1 Data"), QStringLiteral("Parc1 Valor"),
                                        QStringLiteral("Parc2 Data"), QStringLiteral("Parc2 Valor"), QStringLiteral("Total")});
    gResumo->verticalHeader()->setVisible(false);
    gResumo->setSelectionBehavior(QAbstractItemView::SelectRows);
    gResumo->setSelectionMode(QAbstractItemView::SingleSelection);
    gResumo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gResumo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(gResumo);
    connect(gResumo, &QTableWidget::itemSelectionChanged, this, &TfDecimoTerceiroNew::SummaryRowChanged);
    return page;
}

QWidget* TfDecimoTerceiroNew::BuildFirstPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    lbBanda1 = Band(page, "lbBanda1");
    layout->addWidget(lbBanda1);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Data do pagamento:"), page), 0, 0);
    edDataParc1 = new DateFieldEdit(page);
    edDataParc1->setObjectName(QStringLiteral("edDataParc1"));
    grid->addWidget(edDataParc1, 0, 1);
    lbNota1 = new QLabel(page);
    lbNota1->setObjectName(QStringLiteral("lbNota1"));
    grid->addWidget(lbNota1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Valor da 1ª parcela:"), page), 1, 0);
    edValorParc1 = AmountField(page, "edValorParc1");
    grid->addWidget(edValorParc1, 1, 1);
    pFerias = new QLabel(page);
    pFerias->setObjectName(QStringLiteral("pFerias"));
    pFerias->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; border: 1px solid #C0A000; padding: 6px; }"));
    grid->addWidget(pFerias, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("A primeira parcela é a metade do 13º salário proporcional aos meses trabalhados "
                                           "até aqui, paga entre fevereiro e 30 de novembro (ou junto com as férias, "
                                           "quando o empregado pediu em janeiro). Não tem desconto de INSS nem de IRRF."),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    bRecibo1 = Button(page, "bRecibo1", QStringLiteral("Recibo Parcela 1"));
    buttons->addWidget(bRecibo1);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(edDataParc1->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!rendering_) CommitDates();
        Render();
    });
    connect(edDataParc1, &DateFieldEdit::calendarRequested, this, [this] { PickDate(1); });
    connect(bRecibo1, &QPushButton::clicked, this,
            [this] { ShowDocument(kThirteenthReceiptCode, kThirteenthFirstReceiptTemplate);});
    return page;
}

QWidget* TfDecimoTerceiroNew::BuildSecondPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    lbBanda2 = Band(page, "lbBanda2");
    layout->addWidget(lbBanda2);
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Data do pagamento:"), page), row, 0);
    edDataParc2 = new DateFieldEdit(page);
    edDataParc2->setObjectName(QStringLiteral("edDataParc2"));
    grid->addWidget(edDataParc2, row, 1);
    lbNota2 = new QLabel(page);
    lbNota2->setObjectName(QStringLiteral("lbNota2"));
    grid->addWidget(lbNota2, row++, 2);
    const auto amount = [&](const QString& label, QLineEdit*& field, const char* name) {
        grid->addWidget(new QLabel(label, page), row, 0);
        field = AmountField(page, name);
        grid->addWidget(field, row++, 1);
    };
    amount(QStringLiteral("13º salário (bruto):"), edBruto, "edBruto");
    amount(QStringLiteral("(-) 1ª parcela:"), edValorParc1b, "edValorParc1b");
    amount(QStringLiteral("2ª parcela:"), edValorParc2, "edValorParc2");
    amount(QStringLiteral("(-) INSS do empregado:"), edINSS, "edINSS");
    amount(QStringLiteral("(-) IRRF:"), edIRRF, "edIRRF");
    amount(QStringLiteral("Líquido a pagar:"), edLiquido, "edLiquido");
    amount(QStringLiteral("INSS do empregador:"), edINSSPat, "edINSSPat");
    cbSemINSS = new QCheckBox(QStringLiteral("Não descontar INSS do empregado"), page);
    cbSemINSS->setObjectName(QStringLiteral("cbSemINSS"));
    grid->addWidget(cbSemINSS, row++, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    // The revision of the variable part by 10 January, once December has its time record.
    lbAjuste = new QLabel(page);
    lbAjuste->setObjectName(QStringLiteral("lbAjuste"));
    lbAjuste->setWordWrap(true);
    lbAjuste->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; border: 1px solid #C0A000; padding: 6px; }"));
    layout->addWidget(lbAjuste);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    bRecibo2 = Button(page, "bRecibo2", QStringLiteral("Recibo quitação"));
    bGPS = Button(page, "bGPS", QStringLiteral("INSS (GPS)"));
    bDARF = Button(page, "bDARF", QStringLiteral("IRRF (DARF)"));
    bMemoria = Button(page, "bMemoria", QStringLiteral("Memória de cálculo"));
    for (QPushButton* button : {bRecibo2, bGPS, bDARF, bMemoria}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(edDataParc2->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!rendering_) CommitDates();
        Render();
    });
    connect(edDataParc2, &DateFieldEdit::calendarRequested, this, [this] { PickDate(2); });
    connect(cbSemINSS, &QCheckBox::clicked, this, [this](bool checked) {
        CommitDates();
        thirteenth_.SetWithoutINSS(checked);
        Render();
    });
    connect(bRecibo2, &QPushButton::clicked, this,
            [this] { ShowDocument(kThirteenthReceiptCode, kThirteenthSecondReceiptTemplate);});
    connect(bMemoria, &QPushButton::clicked, this,
            [this] { ShowDocument(kThirteenthMemoryCode, kThirteenthMemoryTemplate); });
    connect(bGPS, &QPushButton::clicked, this, [this] {
        ShowDocument(kThirteenthGpsCode, ThirteenthGuideTemplate(thirteenth_.Rules(), true));
    });
    connect(bDARF, &QPushButton::clicked, this, [this] {
        ShowDocument(kThirteenthDarfCode, ThirteenthGuideTemplate(thirteenth_.Rules(), false));
    });
    return page;
}

void TfDecimoTerceiroNew::Execute()
{
    Activate();
    exec();
}

void TfDecimoTerceiroNew::Activate()
{
    thirteenth_.Activate();
    shownPage_ = 0;
    rendering_ = true;
    pcPaginas->setCurrentIndex(0);
    rendering_ = false;
    Render();
}

void TfDecimoTerceiroNew::PageChanged(int index)
{
    if (rendering_ || index == shownPage_) return;
    CommitDates();
    if (thirteenth_.ShowPage(static_cast<ThirteenthPage>(index))) shownPage_ = index;
    rendering_ = true;
    pcPaginas->setCurrentIndex(shownPage_);
    rendering_ = false;
    Render();
}

void TfDecimoTerceiroNew::SummaryRowChanged()
{
    if (rendering_) return;
    const QList<QTableWidgetItem*> selected = gResumo->selectedItems();
    if (selected.isEmpty()) return;
    const QTableWidgetItem* year = gResumo->item(selected.front()->row(), 0);
    if (year) thirteenth_.SelectYear(year->text().toInt());
    Render();
}

bool TfDecimoTerceiroNew::CommitDates()
{
    const ThirteenthView view = thirteenth_.View();
    bool ok = true;
    const QString first = edDataParc1->lineEdit()->text().trimmed();
    if (view.page == ThirteenthPage::First && first != Q(view.firstDate) && !view.vacationPanel)
        ok = thirteenth_.LeaveFirstDate(first.toStdString());
    const QString second = edDataParc2->lineEdit()->text().trimmed();
    if (view.page == ThirteenthPage::Second && second != Q(view.secondDate))
        ok = thirteenth_.LeaveSecondDate(second.toStdString()) && ok;
    return ok;
}

void TfDecimoTerceiroNew::PickDate(int instalment)
{
    CommitDates();
    DateFieldEdit* field = instalment == 1 ? edDataParc1 : edDataParc2;
    const DateTime picked = PickDateBelow(calendar_, field, thirteenth_.Year(), thirteenth_.CalendarStart(instalment));
    if (picked != 0) {
        if (instalment == 1) thirteenth_.PickFirstDate(picked);
        else thirteenth_.PickSecondDate(picked);
    }
    Render();
}

void TfDecimoTerceiroNew::bSalvarClick()
{
    if (CommitDates()) thirteenth_.Save();
    Render();
}

void TfDecimoTerceiroNew::ShowDocument(const char* code, const char* templatePath)
{
    // Pending edits are saved first, so the document shows what is stored.
    if (!CommitDates() || !thirteenth_.SaveBeforeDocument()) {
        Render();
        return;
    }
    documentInputs_ = GatherThirteenthDocumentInputs(context_, thirteenth_);
    context_.documents.SetDocumentCode(code);
    context_.documents.SetDocumentName(std::string("13º salário ") + std::to_string(thirteenth_.Year()) + " "
                                       + context_.DM.tblDOM.AsText("NOME"));
    pages_.ShowPage(templatePath);
    Render();
}

void TfDecimoTerceiroNew::reject()
{
    CommitDates();
    if (!thirteenth_.ConfirmClose()) {
        Render();
        return;
    }
    QDialog::reject();
}

void TfDecimoTerceiroNew::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Save)) {
        bSalvarClick();
        return;
    }
    QDialog::keyPressEvent(event);  // Esc: reject
}

void TfDecimoTerceiroNew::RenderSummary()
{
    const std::vector<ThirteenthSummaryRow> rows = thirteenth_.Summary();
    gResumo->setRowCount(static_cast<int>(rows.size()));
    int selectedRow = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ThirteenthSummaryRow& row = rows[r];
        const std::string cells[] = {std::to_string(row.year), row.firstDate, row.firstValue,
                                     row.secondDate, row.secondValue, row.total};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(Q(cells[c]));
            if (c == 2 || c == 4 || c == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gResumo->setItem(r, c, item);
        }
        if (row.year == thirteenth_.Year()) selectedRow = r;
    }
    if (selectedRow >= 0) gResumo->selectRow(selectedRow);
}

void TfDecimoTerceiroNew::Render()
{
    rendering_ = true;
    const ThirteenthView v = thirteenth_.View();
    if (v.page == ThirteenthPage::Summary) RenderSummary();
    lbBanda1->setText(Q(v.firstBand));
    lbBanda2->setText(Q(v.secondBand));
    edDataParc1->lineEdit()->setText(Q(v.firstDate));
    edDataParc1->setEnabled(!v.vacationPanel);
    edDataParc2->lineEdit()->setText(Q(v.secondDate));
    lbNota1->setText(Q(v.firstNote));
    lbNota1->setStyleSheet(v.firstNoteWithVacation ? QStringLiteral("QLabel { background: #FFFFC0; }") : QString());
    lbNota2->setText(Q(v.secondNote));
    pFerias->setVisible(v.vacationPanel);
    pFerias->setText(QStringLiteral("1ª parcela paga junto com as férias iniciadas em %1: R$ %2")
                         .arg(Q(v.vacationStart), Q(v.vacationAdvance)));
    edValorParc1->setText(Q(v.firstValue));
    edValorParc1b->setText(Q(v.firstValue));
    edBruto->setText(Q(v.gross));
    edValorParc2->setText(Q(v.secondValue));
    edINSS->setText(Q(v.inss));
    edINSSPat->setText(Q(v.employerINSS));
    edIRRF->setText(Q(v.irrf));
    edLiquido->setText(Q(v.net));
    cbSemINSS->setChecked(v.withoutINSS);
    bSalvar->setEnabled(v.editing);
    bRecibo1->setEnabled(v.firstReceiptEnabled);
    bRecibo2->setEnabled(v.secondReceiptEnabled);
    bMemoria->setEnabled(v.secondReceiptEnabled);
    bGPS->setText(Q(v.inssGuideCaption));
    bGPS->setEnabled(v.inssGuideEnabled);
    bDARF->setText(Q(v.irrfGuideCaption));
    bDARF->setEnabled(v.irrfGuideEnabled);
    lbGuias->setText(Q(v.guideNote));
    lbAjuste->setText(Q(v.adjustment));
    lbAjuste->setVisible(!v.adjustment.empty());
    rendering_ = false;
}

}  // namespace kelvora::gui
