#include "payroll/TfHol.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/BgrColor.h"
#include "payroll/HatchedCover.h"
#include "payroll/PayDocumentNames.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayStatements.h"
#include "payroll/PayFieldChecks.h"

namespace kelvora::gui {

namespace {

constexpr int kFieldGrey = 15132390;     // disabled fields
constexpr int kMarkedYellow = 8454143;   // bOcr with occurrences in the month
constexpr int kMarkedShadow = 56797;
// Kept free below the window on the screen's free area: the window manager's title bar and a
// taskbar the desktop does not report.
constexpr int kScreenMargin = 80;

// The editable value fields, in the order Enter and the arrow keys move through them.
constexpr int kEditableLines[] = {kLinePEX1, kLinePEX2, kLineDVTR, kLineDSND, kLineDEX1, kLineDEX2};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString ColourName(int bgr) { return ColorFromBgr(bgr).name(); }

QLabel* Figure(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(70);
    return label;
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);  // like the flat speed buttons: the field keeps the focus
    button->setAutoDefault(false);
    button->setMinimumHeight(28);
    return button;
}

void SetText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

TfHol::TfHol(AppContext& context, TfHolLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      links_(std::move(links)),
      pay_(context)
{
    setObjectName(QStringLiteral("fHol"));
    setWindowTitle(QStringLiteral("PAGAMENTOS MENSAIS"));
    setModal(true);
    RegisterPayDocumentFillers(context_, pay_);

    auto* main = new QVBoxLayout(this);
    // Tight, so the whole sheet fits a laptop's screen of 720 lines with a taskbar.
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(4);
    lbHeader = new QLabel(this);
    lbHeader->setObjectName(QStringLiteral("lbHeader"));
    lbHeader->setStyleSheet(QStringLiteral(
        "background-color: #1f4e79; color: white; font-weight: bold; font-size: 11pt; padding: 4px;"));
    main->addWidget(lbHeader);

    auto* strip = new QWidget(this);
    BuildStrip(strip);
    main->addWidget(strip);

    auto* monthRow = new QHBoxLayout;
    pMes = new QLabel(this);
    pMes->setObjectName(QStringLiteral("pMes"));
    pMes->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: navy;"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("font-weight: bold;"));
    monthRow->addWidget(pMes);
    monthRow->addStretch();
    monthRow->addWidget(Label7);
    main->addLayout(monthRow);

    // The lines and the tax panel scroll on a screen too low for them, so the month strip and the
    // buttons stay in view; the window keeps its size from month to month.
    auto* sheet = new QWidget;
    auto* middle = new QHBoxLayout(sheet);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(BuildLines(), 3);
    middle->addWidget(BuildTaxPanel(), 2);
    saFolha = new QScrollArea(this);
    saFolha->setObjectName(QStringLiteral("saFolha"));
    saFolha->setFrameShape(QFrame::NoFrame);
    saFolha->setWidgetResizable(true);
    saFolha->setWidget(sheet);
    main->addWidget(saFolha, 1);
    main->addWidget(BuildButtons());

    pNota = new QLabel(this);
    pNota->setObjectName(QStringLiteral("pNota"));
    pNota->setStyleSheet(QStringLiteral(
        "background-color: #ffffc0; border: 1px solid #808000; padding: 6px; color: black;"));
    pNota->hide();
    FitToScreen();
}

void TfHol::FitToScreen()
{
    ensurePolished();  // the style sheets' fonts count in the sizes
    // The size that shows the whole sheet: the scroll area held as large as the sheet (and a few
    // pixels for its own edge) while the window takes its size.
    QWidget* sheet = saFolha->widget();
    const QSize whole = sheet->sizeHint().expandedTo(sheet->minimumSizeHint()) + QSize(4, 4);
    saFolha->setMinimumSize(whole.width() + saFolha->verticalScrollBar()->sizeHint().width(), whole.height());
    adjustSize();
    saFolha->setMinimumSize(0, 0);
    const QRect area = screen()->availableGeometry();
    resize(std::min(width(), area.width() - kScreenMargin), std::min(height(), area.height() - kScreenMargin));
}

void TfHol::BuildStrip(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const auto arrow = [&](const QString& name, const QString& text, const QString& tip) {
        auto* button = new QToolButton(parent);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(28, 26);
        return button;
    };
    LbSpeedButton14 = arrow(QStringLiteral("LbSpeedButton14"), QStringLiteral("<<"),
                            QStringLiteral("Doze meses para trás"));
    LbSpeedButton15 = arrow(QStringLiteral("LbSpeedButton15"), QStringLiteral("<"),
                            QStringLiteral("Mês anterior"));
    row->addWidget(LbSpeedButton14);
    row->addWidget(LbSpeedButton15);
    for (int b = 0; b < MonthStrip::kButtons; ++b) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QStringLiteral("sbMes%1").arg(b + 1, 2, 10, QLatin1Char('0')));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(58, 26);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid gray; background-color: #ececec; }"
            "QToolButton:checked { background-color: navy; color: white; font-weight: bold; }"
            "QToolButton:disabled { color: #a0a0a0; }"));
        connect(button, &QToolButton::clicked, this, [this, b] { BMesClick(b); });
        sbMes[b] = button;
        row->addWidget(button);
    }
    LbSpeedButton8 = arrow(QStringLiteral("LbSpeedButton8"), QStringLiteral(">"),
                           QStringLiteral("Mês seguinte"));
    LbSpeedButton7 = arrow(QStringLiteral("LbSpeedButton7"), QStringLiteral(">>"),
                           QStringLiteral("Doze meses para a frente"));
    row->addWidget(LbSpeedButton8);
    row->addWidget(LbSpeedButton7);
    connect(LbSpeedButton14, &QToolButton::clicked, this, [this] { ShiftStrip(-1); });
    connect(LbSpeedButton15, &QToolButton::clicked, this, [this] { MoveMonth(-1); });
    connect(LbSpeedButton8, &QToolButton::clicked, this, [this] { MoveMonth(+1); });
    connect(LbSpeedButton7, &QToolButton::clicked, this, [this] { ShiftStrip(+1); });
}

QWidget* TfHol::BuildLines()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("pLinhas"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    int row = 0;
    const auto heading = [&](const QString& text) {
        auto* label = new QLabel(text, box);
        label->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79;"));
        grid->addWidget(label, row++, 1, 1, 2);
    };
    for (int n = 1; n <= kPayLineCount; ++n) {
        if (n == 1) heading(QStringLiteral("VENCIMENTOS"));
        if (n == kLineDPRV) {
            // The salário-família: computed, a credit outside the lines and every base.
            edLegSalFam = new QLineEdit(box);
            edLegSalFam->setObjectName(QStringLiteral("edLegSalFam"));
            edValSalFam = new QLineEdit(box);
            edValSalFam->setObjectName(QStringLiteral("edValSalFam"));
            edValSalFam->setAlignment(Qt::AlignRight);
            edValSalFam->setMaximumWidth(110);
            for (QLineEdit* edit : {edLegSalFam, edValSalFam}) {
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
                edit->setToolTip(QStringLiteral("Salário-família: não entra nas bases do INSS, do FGTS e do IRRF "
                                                "e é abatido do DAE"));
                // Its row keeps its room while hidden: the lines stand still from month to month.
                QSizePolicy policy = edit->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                edit->setSizePolicy(policy);
                edit->hide();
            }
            grid->addWidget(edLegSalFam, row, 1);
            grid->addWidget(edValSalFam, row++, 2);
            heading(QStringLiteral("DESCONTOS"));
        }
        const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        edLeg[n] = new QLineEdit(box);
        edLeg[n]->setObjectName(QStringLiteral("edLeg") + number);
        edLeg[n]->setMaxLength(40);
        edVal[n] = new QLineEdit(box);
        edVal[n]->setObjectName(QStringLiteral("edVal") + number);
        edVal[n]->setAlignment(Qt::AlignRight);
        edVal[n]->setMaximumWidth(110);
        if (IsFreeLine(n)) {
            edLeg[n]->setPlaceholderText(QStringLiteral("(descrição)"));
            connect(edLeg[n], &QLineEdit::textEdited, this,
                    [this, n](const QString& text) { pay_.TypeLegend(n, text.toStdString()); });
        } else {
            edLeg[n]->setReadOnly(true);
            edLeg[n]->setFocusPolicy(Qt::NoFocus);
        }
        if (IsEditableValueLine(n)) {
            edVal[n]->installEventFilter(this);
            connect(edVal[n], &QLineEdit::textEdited, this,
                    [this, n](const QString& text) { pay_.TypeValue(n, text.toStdString()); });
        } else {
            edVal[n]->setReadOnly(true);
            edVal[n]->setFocusPolicy(Qt::NoFocus);
        }
        if (n == kLineDPRV) {
            lbst1 = new QCheckBox(box);
            lbst1->setObjectName(QStringLiteral("lbst1"));
            lbst1->setFocusPolicy(Qt::NoFocus);
            lbst1->installEventFilter(this);
            connect(lbst1, &QCheckBox::clicked, this, [this] { lbst1Click(); });
            grid->addWidget(lbst1, row, 0);
        }
        grid->addWidget(edLeg[n], row, 1);
        grid->addWidget(edVal[n], row, 2);
        ++row;
    }
    const auto sum = [&](const QString& name, const QString& caption) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(110);
        edit->setStyleSheet(QStringLiteral("font-weight: bold;"));
        auto* label = new QLabel(caption, box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 1);
        grid->addWidget(edit, row++, 2);
        return edit;
    };
    edSomaCre = sum(QStringLiteral("edSomaCre"), QStringLiteral("Total dos vencimentos"));
    edSomaDeb = sum(QStringLiteral("edSomaDeb"), QStringLiteral("Total dos descontos"));
    edTotal = sum(QStringLiteral("edTotal"), QStringLiteral("LÍQUIDO A RECEBER"));
    edTotal->setToolTip(QStringLiteral("Clique para conferir se o contracheque está em dia"));
    edTotal->installEventFilter(this);
    pCapa = new HatchedCover(QStringLiteral("Contracheque ainda não elaborado"), box);
    pCapa->setObjectName(QStringLiteral("pCapa"));
    return box;
}

QWidget* TfHol::BuildTaxPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pImpostos"));
    auto* column = new QVBoxLayout(panel);
    Panel7 = new QPushButton(QStringLiteral("DETALHES SOBRE O INSS E O IMPOSTO DE RENDA"), panel);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFocusPolicy(Qt::NoFocus);
    Panel7->setAutoDefault(false);
    Panel7->setToolTip(QStringLiteral("Clique para recalcular"));
    Panel7->setStyleSheet(QStringLiteral(
        "background-color: #1f4e79; color: white; font-weight: bold; padding: 4px; border: none;"));
    column->addWidget(Panel7);

    const auto table = [&](QWidget* owner) {
        auto* grid = new QGridLayout(owner);
        grid->setContentsMargins(0, 0, 0, 0);
        int c = 1;
        for (const char* head : {"Base", "Alíquota", "Valor"}) {
            auto* label = new QLabel(QString::fromUtf8(head), owner);
            label->setAlignment(Qt::AlignRight);
            label->setStyleSheet(QStringLiteral("color: #606060;"));
            grid->addWidget(label, 0, c++);
        }
        return grid;
    };
    const auto figureRow = [&](QGridLayout* grid, int row, const QString& caption,
                               QLabel*& base, QLabel*& rate, QLabel*& value, const QString& prefix,
                               QWidget* owner) {
        grid->addWidget(new QLabel(caption, owner), row, 0);
        base = Figure(prefix + QStringLiteral("Base"), owner);
        rate = Figure(prefix + QStringLiteral("Aliq"), owner);
        value = Figure(prefix, owner);
        grid->addWidget(base, row, 1);
        grid->addWidget(rate, row, 2);
        grid->addWidget(value, row, 3);
    };

    auto* inss = new QWidget(panel);
    QGridLayout* inssGrid = table(inss);
    auto* inssTitle = new QLabel(QStringLiteral("INSS do mês"), inss);
    inssTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    inssGrid->addWidget(inssTitle, 0, 0);
    figureRow(inssGrid, 1, QStringLiteral("Empregado(a)"), lbDomINSSBase, lbDomINSSAliq, lbDomINSS,
              QStringLiteral("lbDomINSS"), inss);
    figureRow(inssGrid, 2, QStringLiteral("Empregador(a)"), lbEmpINSSBase, lbEmpINSSAliq, lbEmpINSS,
              QStringLiteral("lbEmpINSS"), inss);
    // From 2015-10 the employer also pays the accident insurance on the same base.
    figureRow(inssGrid, 3, QStringLiteral("GILRAT (acidentes)"), lbGilratBase, lbGilratAliq, lbGilrat,
              QStringLiteral("lbGilrat"), inss);
    lbGilratCaption = static_cast<QLabel*>(inssGrid->itemAtPosition(3, 0)->widget());
    lbDomINSS->setObjectName(QStringLiteral("lbDomINSS"));
    column->addWidget(inss);

    auto* vacation = new QWidget(panel);
    vacation->setObjectName(QStringLiteral("pFerias"));
    QGridLayout* vacationGrid = table(vacation);
    auto* vacationTitle = new QLabel(QStringLiteral("INSS sobre as férias"), vacation);
    vacationTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    vacationGrid->addWidget(vacationTitle, 0, 0);
    figureRow(vacationGrid, 1, QStringLiteral("Empregado(a)"), lbDomFerBase, lbDomFerAliq, lbDomFer,
              QStringLiteral("lbDomFer"), vacation);
    figureRow(vacationGrid, 2, QStringLiteral("Empregador(a)"), lbEmpFerBase, lbEmpFerAliq, lbEmpFer,
              QStringLiteral("lbEmpFer"), vacation);
    pHideFer = new HatchedCover(QString(), vacation);
    pHideFer->setObjectName(QStringLiteral("pHideFer"));
    column->addWidget(vacation);

    auto* totals = new QGridLayout;
    const auto total = [&](int row, const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, panel);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        totals->addWidget(label, row, 0);
        QLabel* figure = Figure(name, panel);
        figure->setStyleSheet(QStringLiteral("font-weight: bold;"));
        totals->addWidget(figure, row, 1);
        return figure;
    };
    lbTotINSS = total(0, QStringLiteral("Total do INSS a recolher"), QStringLiteral("lbTotINSS"));
    column->addLayout(totals);

    auto* irpf = new QWidget(panel);
    auto* irpfGrid = new QGridLayout(irpf);
    irpfGrid->setContentsMargins(0, 0, 0, 0);
    auto* irpfTitle = new QLabel(QStringLiteral("Imposto de renda retido (IRRF)"), irpf);
    irpfTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    irpfGrid->addWidget(irpfTitle, 0, 0, 1, 2);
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
    auto* irpfTotalLabel = new QLabel(QStringLiteral("Total do IRRF a recolher"), panel);
    irpfTotalLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    irpfTotals->addWidget(irpfTotalLabel, 0, 0);
    lbTotIRPF = Figure(QStringLiteral("lbTotIRPF"), panel);
    lbTotIRPF->setStyleSheet(QStringLiteral("font-weight: bold;"));
    irpfTotals->addWidget(lbTotIRPF, 0, 1);
    column->addLayout(irpfTotals);
    // The transport voucher paid in cash: the fares typed here make the "Vale transporte" line.
    // Beside the lines, below the taxes: the lines' column is the taller one.
    auto* voucher = new QGridLayout();
    voucher->addWidget(new QLabel(QStringLiteral("VT em dinheiro:"), panel), 0, 0);
    edPassagens = new QLineEdit(panel);
    edPassagens->setObjectName(QStringLiteral("edPassagens"));
    edPassagens->setAlignment(Qt::AlignRight);
    edPassagens->setFixedWidth(90);
    edPassagens->setPlaceholderText(QStringLiteral("passagens"));
    edPassagens->setToolTip(QStringLiteral("O desconto do empregado é o menor valor entre 6% do salário básico e "
                                           "as passagens; o restante é do empregador. Nada disso entra nas bases "
                                           "do INSS, do FGTS e do IRRF."));
    voucher->addWidget(edPassagens, 0, 1);
    bReciboVT = Button(QStringLiteral("bReciboVT"), QStringLiteral("Recibo VT"), panel);
    voucher->addWidget(bReciboVT, 0, 2);
    lbPassagensEmpregador = new QLabel(panel);
    lbPassagensEmpregador->setObjectName(QStringLiteral("lbPassagensEmpregador"));
    voucher->addWidget(lbPassagensEmpregador, 1, 0, 1, 3);
    voucher->setColumnStretch(1, 1);
    column->addLayout(voucher);
    connect(edPassagens, &QLineEdit::editingFinished, this, [this] {
        if (!pay_.TypeCashFares(edPassagens->text().toStdString())) edPassagens->setText(Q(pay_.View().cashFares));
        Render();
    });
    connect(bReciboVT, &QPushButton::clicked, this,
            [this] { ShowPayDocument(kCashVoucherReceiptCode, kCashVoucherReceiptTemplate); });
    column->addStretch();

    connect(Panel7, &QPushButton::clicked, this, [this] { Panel7Click(); });
    pCapaImp = new HatchedCover(QString(), panel);
    pCapaImp->setObjectName(QStringLiteral("pCapaImp"));
    return panel;
}

QWidget* TfHol::BuildButtons()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    bRec = Button(QStringLiteral("bRec"), QStringLiteral("Elaborar"), box);
    bSave = Button(QStringLiteral("bSave"), QStringLiteral("Salvar"), box);
    bDel = Button(QStringLiteral("bDel"), QStringLiteral("Excluir"), box);
    bRecibo = Button(QStringLiteral("bRecibo"), QStringLiteral("Recibo"), box);
    bINSS = Button(QStringLiteral("bINSS"), QStringLiteral("INSS - Gerar GPS"), box);
    bIRPF = Button(QStringLiteral("bIRPF"), QStringLiteral("IRRF - Gerar DARF"), box);
    bFGTS = Button(QStringLiteral("bFGTS"), QStringLiteral("FGTS"), box);
    // From competence 2015-10 the GPS and the DARF give way to the statement of the single guide.
    bDAE = Button(QStringLiteral("bDAE"), QStringLiteral("DAE"), box);
    bMemoria = Button(QStringLiteral("bMemoria"), QStringLiteral("Memória de cálculo"), box);
    bOcr = Button(QStringLiteral("bOcr"), QStringLiteral("Ocorrências"), box);
    bAlt = Button(QStringLiteral("bAlt"), QStringLiteral("Alt. salário"), box);
    bVale = Button(QStringLiteral("bVale"), QStringLiteral("Vales"), box);
    bAjuda = Button(QStringLiteral("bAjuda"), QStringLiteral(" Ajuda"), box);
    bFechar = Button(QStringLiteral("bFechar"), QStringLiteral("Fechar"), box);
    // The DAE stands where the GPS and the DARF stood before it, so no hole opens in the rows.
    const std::array<QPushButton*, 6> first = {bRec, bSave, bDel, bRecibo, bINSS, bIRPF};
    for (std::size_t i = 0; i < first.size(); ++i) grid->addWidget(first[i], 0, static_cast<int>(i));
    grid->addWidget(bDAE, 0, 4, 1, 2);
    grid->addWidget(bFGTS, 0, 6);
    const std::array<QPushButton*, 4> second = {bMemoria, bOcr, bAlt, bVale};
    for (std::size_t i = 0; i < second.size(); ++i) grid->addWidget(second[i], 1, static_cast<int>(i));
    grid->addWidget(bAjuda, 1, 5);
    grid->addWidget(bFechar, 1, 6);
    connect(bRec, &QPushButton::clicked, this, [this] { bRecClick(); });
    connect(bSave, &QPushButton::clicked, this, [this] { Salva(); });
    connect(bDel, &QPushButton::clicked, this, [this] { bDelClick(); });
    connect(bRecibo, &QPushButton::clicked, this,
            [this] { ShowPayDocument(kPayReceiptCode, kPayReceiptTemplate); });
    connect(bINSS, &QPushButton::clicked, this,
            [this] { ShowPayDocument(kPayGpsCode, kGpsTemplate); });
    connect(bIRPF, &QPushButton::clicked, this,
            [this] { ShowPayDocument(kPayDarfCode, kDarfTemplate); });
    connect(bDAE, &QPushButton::clicked, this, [this] { ShowPayDocument(kPayDaeCode, kPayDaeTemplate); });
    connect(bMemoria, &QPushButton::clicked, this,
            [this] { ShowPayDocument(kPayMemoryCode, kPayMemoryTemplate); });
    connect(bFGTS, &QPushButton::clicked, this, [this] { bFGTSClick(); });
    connect(bOcr, &QPushButton::clicked, this, [this] {
        AfterDataWindow([this] {
            if (links_.showOccurrenceMap) links_.showOccurrenceMap(pay_.Month().year, pay_.Month().month);
        });
    });
    connect(bAlt, &QPushButton::clicked, this, [this] { AfterDataWindow(links_.showSalaryChanges); });
    connect(bVale, &QPushButton::clicked, this, [this] { AfterDataWindow(links_.showAdvances); });
    connect(bAjuda, &QPushButton::clicked, this, [this] { bAjudaClick(); });
    connect(bFechar, &QPushButton::clicked, this, [this] { reject(); });
    return box;
}

// ---- activation and display ----

void TfHol::Execute()
{
    Activate();
    // Said once the window is up, so the user sees which month must be rebuilt.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) pay_.CheckStaleness();
    });
    exec();
}

void TfHol::Activate()
{
    enteredLine_ = 0;
    HideNote();
    lbHeader->setText(Q(pay_.HeaderText()));
    pay_.Activate();
    Render();
}

void TfHol::Render()
{
    const PaySheetView view = pay_.View();
    const MonthStrip& strip = pay_.Strip();
    for (int b = 0; b < MonthStrip::kButtons; ++b) {
        sbMes[b]->setText(Q(strip.ButtonText(b)));
        sbMes[b]->setEnabled(strip.ButtonEnabled(b));
        sbMes[b]->setChecked(b == strip.SelectedButton());
    }
    pMes->setText(Q(view.monthPanel));
    Label7->setText(Q(view.salaryLabel));
    for (int n = 1; n <= kPayLineCount; ++n) RenderLine(n, view.lines[n], view.deductINSS);
    SetText(edLegSalFam, Q(view.familyAllowanceLegend));
    SetText(edValSalFam, Q(view.familyAllowance));
    edLegSalFam->setVisible(!view.familyAllowance.empty());
    edValSalFam->setVisible(!view.familyAllowance.empty());
    if (!edPassagens->hasFocus()) SetText(edPassagens, Q(view.cashFares));
    lbPassagensEmpregador->setText(view.cashFares.empty()
                                       ? QString()
                                       : QStringLiteral("empregador: %1").arg(Q(view.cashFaresEmployer)));
    bReciboVT->setEnabled(view.sheetStored && !view.cashFares.empty());
    SetText(edSomaCre, Q(view.somaCre));
    SetText(edSomaDeb, Q(view.somaDeb));
    SetText(edTotal, Q(view.total));

    pCapa->setVisible(!view.sheetStored);
    pCapaImp->setVisible(!view.sheetStored);
    bRec->setText(Q(view.buildCaption));
    bSave->setEnabled(view.sheetStored);
    bRecibo->setEnabled(view.sheetStored);
    bDel->setEnabled(view.sheetStored);
    bINSS->setEnabled(view.sheetStored);
    bIRPF->setEnabled(view.irpfEnabled);
    bINSS->setVisible(!view.singleGuide);
    bIRPF->setVisible(!view.singleGuide);
    bDAE->setVisible(view.singleGuide);
    bDAE->setEnabled(view.sheetStored);
    bMemoria->setEnabled(view.sheetStored);
    bFGTS->setEnabled(view.fgtsEnabled);
    lbst1->setVisible(view.sheetStored);
    lbst1->setChecked(view.deductINSS);
    bOcr->setStyleSheet(view.occurrencesMarked
        ? QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }")
              .arg(ColourName(kMarkedYellow), ColourName(kMarkedShadow))
        : QString());
    RenderTaxes(view);
}

void TfHol::RenderLine(int number, const PayLineView& line, bool deductINSS)
{
    QLineEdit* legend = edLeg[number];
    QLineEdit* value = edVal[number];
    SetText(legend, Q(line.legend));
    SetText(value, Q(line.value));
    legend->setEnabled(line.legendEnabled);
    value->setEnabled(line.valueEnabled);
    const bool greyINSS = number == kLineDPRV && !deductINSS;
    const auto colour = [&](bool enabled, bool highlighted) {
        if (highlighted) return QStringLiteral("yellow");
        return enabled && !greyINSS ? QStringLiteral("white") : ColourName(kFieldGrey);
    };
    legend->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }")
                              .arg(colour(line.legendEnabled, line.legendHighlighted)));
    value->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }")
                             .arg(colour(line.valueEnabled, false)));
}

void TfHol::RenderTaxes(const PaySheetView& view)
{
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
    for (QLabel* label : {lbGilratCaption, lbGilratBase, lbGilratAliq, lbGilrat}) label->setVisible(t.gilratShown);
    lbDomFerBase->setText(Q(t.domFerBase));
    lbDomFerAliq->setText(Q(t.domFerAliq));
    lbDomFer->setText(Q(t.domFer));
    lbEmpFerBase->setText(Q(t.empFerBase));
    lbEmpFerAliq->setText(Q(t.empFerAliq));
    lbEmpFer->setText(Q(t.empFer));
    pHideFer->setVisible(!view.vacationShown);
    lbTotINSS->setText(Q(t.totINSS));
    lbIRPFBase->setText(Q(t.irpfBase));
    lbIRPFAliq->setText(Q(t.irpfAliq));
    lbIRPFDed->setText(Q(t.irpfDed));
    lbIRPF->setText(Q(t.irpf));
    lbTotIRPF->setText(Q(t.totIRPF));
}

// ---- months ----

void TfHol::BMesClick(int button)
{
    CommitField();
    pay_.PressMonthButton(button);
    Render();
}

void TfHol::MoveMonth(int delta)
{
    CommitField();
    pay_.StepMonth(delta);
    Render();
}

void TfHol::ShiftStrip(int direction)
{
    CommitField();
    pay_.ShiftStrip(direction);
    Render();
}

// ---- actions ----

void TfHol::CommitField()
{
    if (enteredLine_ == 0) return;
    pay_.LeaveValueField(enteredLine_);
    Render();
    enteredText_ = edVal[enteredLine_]->text();
}

void TfHol::bRecClick()
{
    CommitField();
    pay_.Build();
    Render();
}

void TfHol::Salva()
{
    const int field = enteredLine_;
    const PaySaveOutcome outcome = pay_.Save(field);
    Render();
    if (field != 0) enteredText_ = edVal[field]->text();
    if (outcome.status == PaySaveStatus::MissingLegend) edLeg[outcome.line]->setFocus();
}

void TfHol::bDelClick()
{
    CommitField();
    pay_.Delete();
    Render();
}

void TfHol::lbst1Click()
{
    CommitField();
    pay_.ToggleINSSDeduction();
    Render();
}

void TfHol::Panel7Click()
{
    CommitField();
    pay_.RecalculateTaxes();
    Render();
}

void TfHol::edTotalClick()
{
    CommitField();
    pay_.CheckStaleness();
    Render();
}

void TfHol::ShowPayDocument(const char* code, const char* templatePath)
{
    CommitField();
    context_.documents.SetDocumentCode(code);
    context_.documents.SetDocumentName(
        PayDocumentName(code, pay_.Month().key, context_.DM.tblDOM.AsText("NOME")));
    if (links_.showDocument) links_.showDocument(templatePath);
}

void TfHol::bAjudaClick()
{
    context_.documents.ClearDocumentCode();
    if (links_.showDocument) links_.showDocument(kPayHelpPage);
}

void TfHol::bFGTSClick()
{
    CommitField();
    if (links_.showFgtsBreakdown) links_.showFgtsBreakdown(FgtsBreakdownOf(pay_.Taxes()));
}

void TfHol::AfterDataWindow(const std::function<void()>& open)
{
    CommitField();
    if (open) open();
    pay_.CheckStaleness();
    Render();
}

void TfHol::reject()
{
    CommitField();
    if (!pay_.ConfirmClose()) {
        Render();
        return;
    }
    HideNote();
    enteredLine_ = 0;
    QDialog::reject();
}

// ---- fields and keys ----

int TfHol::LineOfValueField(QObject* object) const
{
    for (int n : kEditableLines) {
        if (edVal[n] == object) return n;
    }
    return 0;
}

bool TfHol::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edTotal && event->type() == QEvent::MouseButtonPress) {
        edTotalClick();
        return true;
    }
    if (watched == lbst1) {
        if (event->type() == QEvent::Enter) {
            QStringList note;
            for (const char* line : kINSSDeductionNote) note << QString::fromUtf8(line);
            ShowNote(note, lbst1);
        } else if (event->type() == QEvent::Leave) {
            HideNote();
        }
        return false;
    }
    const int line = LineOfValueField(watched);
    if (line == 0) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        ValueFieldEntered(line);
        break;
    case QEvent::FocusOut:
        ValueFieldLeft(line);
        break;
    case QEvent::KeyPress:
        return ValueFieldKey(line, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}

void TfHol::ValueFieldEntered(int number)
{
    enteredLine_ = number;
    enteredText_ = edVal[number]->text();
    if (number == kLineDVTR) {
        QStringList note;
        for (const std::string& text : VoucherNote(pay_.Month().salary)) note << Q(text);
        ShowNote(note, edVal[number]);
    }
}

void TfHol::ValueFieldLeft(int number)
{
    if (number == kLineDVTR) HideNote();
    if (enteredLine_ == number) enteredLine_ = 0;
    pay_.LeaveValueField(number);
    Render();
}

bool TfHol::ValueFieldKey(int number, QKeyEvent* event)
{
    QLineEdit* edit = edVal[number];
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FocusEditable(number, +1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (edit->text() == enteredText_) {
            FocusEditable(number, event->key() == Qt::Key_Down ? +1 : -1);
            return true;
        }
        return false;
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint()) return false;  // moves, deletes, shortcuts
    const QChar key = typed.at(0);
    const char ascii = key.unicode() < 128 ? static_cast<char>(key.unicode()) : '\0';
    const bool accepted = AcceptsMoneyKey(edit->text().toStdString(), edit->cursorPosition(),
                                          edit->hasSelectedText() ? edit->selectionStart() : 0,
                                          static_cast<int>(edit->selectedText().size()), ascii);
    return !accepted;  // a refused key goes no further
}

void TfHol::FocusEditable(int from, int step)
{
    const int count = static_cast<int>(std::size(kEditableLines));
    int index = 0;
    while (index < count && kEditableLines[index] != from) ++index;
    const int next = ((index + step) % count + count) % count;
    edVal[kEditableLines[next]]->setFocus();
    saFolha->ensureWidgetVisible(edVal[kEditableLines[next]]);  // on a low screen the sheet scrolls
}

void TfHol::ShowNote(const QStringList& lines, QWidget* near)
{
    pNota->setText(lines.join(QLatin1Char('\n')));
    pNota->adjustSize();
    QPoint at = near->mapTo(this, QPoint(0, near->height() + 2));
    if (at.x() + pNota->width() > width()) at.setX(width() - pNota->width() - 4);
    pNota->move(at);
    pNota->raise();
    pNota->show();
}

void TfHol::HideNote()
{
    pNota->hide();
}

void TfHol::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        bAjudaClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;  // the fields move on themselves; no default button
    default:
        QDialog::keyPressEvent(event);  // Esc: reject
    }
}

}  // namespace kelvora::gui
