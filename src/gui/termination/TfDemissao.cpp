#include "termination/TfDemissao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "common/CalendarPick.h"
#include "common/ControlColours.h"
#include "common/DateFieldEdit.h"
#include "common/DateInput.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "common/PageDisplay.h"
#include "common/WindowLook.h"
#include "documents/TfCTPS1.h"
#include "termination/TerminationDocuments.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationMemory.h"
#include "termination/TerminationLetters.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationStore.h"
#include "termination/TerminationSummaryTable.h"

namespace kelvora::gui {

namespace {

const char* const kMainHelp = "help\\AjudaRescisao.html";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* PageHeader(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold; background: #d8e4f0; padding: 4px;"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QLabel* Named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

int PageIndex(TerminationPage page) { return static_cast<int>(page); }

}  // namespace

TfDemissao::TfDemissao(AppContext& context, TfHCal& calendar, PageDisplay& pages, TfCTPS1& workCard,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      pages_(pages),
      workCard_(workCard)
{
    setObjectName(QStringLiteral("fDemissao"));
    setWindowTitle(QStringLiteral("AVISO PRÉVIO E RESCISÃO DE CONTRATO"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    lbEmpregado = Named(WindowHeading(QString(), this), "lbEmpregado");
    layout->addWidget(lbEmpregado);
    lbMotivo = Named(new QLabel(this), "lbMotivo");
    PaintControl(lbMotivo, colours::kWhite, colours::kNavy);
    layout->addWidget(lbMotivo);

    pcPaginas = new QStackedWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    // In the order of TerminationPage.
    pcPaginas->addWidget(BuildReasonPage());
    pcPaginas->addWidget(BuildNoticePage());
    pcPaginas->addWidget(BuildCalculationPage());
    pcPaginas->addWidget(BuildResignationPage());
    pcPaginas->addWidget(BuildOtherPage());
    pcPaginas->addWidget(BuildExistingPage());
    layout->addWidget(pcPaginas);

    auto* shared = new QHBoxLayout;
    bAjuda = Button("bAjuda", QStringLiteral(" Ajuda"), this);
    bFechar = Button("bFechar", QStringLiteral("Fechar"), this);
    shared->addWidget(bAjuda);
    shared->addStretch();
    shared->addWidget(bFechar);
    layout->addLayout(shared);
    connect(bAjuda, &QPushButton::clicked, this, [this] { pages_.ShowPage(kMainHelp); });
    connect(bFechar, &QPushButton::clicked, this, &TfDemissao::reject);
    RegisterTerminationDocumentFillers(context_, state_);
}

TfDemissao::~TfDemissao() = default;

QPushButton* TfDemissao::Button(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QWidget* TfDemissao::BuildReasonPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("motiv"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  ESTABELECIMENTO DO MOTIVO DA RESCISÃO", page));
    layout->addWidget(new QLabel(QStringLiteral("Qual o tipo da rescisão?"), page));
    for (int r = 1; r <= 12; ++r) {
        cbMotivo[r] = new QCheckBox(Q(ReasonCaption(static_cast<TerminationReason>(r))), page);
        cbMotivo[r]->setObjectName(QStringLiteral("cbMotivo%1").arg(r));
        layout->addWidget(cbMotivo[r]);
        connect(cbMotivo[r], &QCheckBox::clicked, this, [this, r] { ReasonClicked(r); });
    }
    layout->addStretch();
    bAvancarMotivo = Button("bAvancarMotivo", QStringLiteral("Avançar"), page);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(bAvancarMotivo);
    layout->addLayout(row);
    connect(bAvancarMotivo, &QPushButton::clicked, this, &TfDemissao::AdvanceFromReason);
    return page;
}

QWidget* TfDemissao::BuildNoticePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("aviso"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  PROGRAMAÇÃO DO AVISO PRÉVIO", page));
    layout->addWidget(new QLabel(QStringLiteral("Sobre o aviso prévio:"), page));
    cbAvisoTrabalhado = new QCheckBox(QString::fromUtf8(kWorkedNoticeCaption), page);
    cbAvisoTrabalhado->setObjectName(QStringLiteral("cbAvisoTrabalhado"));
    cbAvisoIndenizado = new QCheckBox(QString::fromUtf8(kPaidNoticeCaption), page);
    cbAvisoIndenizado->setObjectName(QStringLiteral("cbAvisoIndenizado"));
    layout->addWidget(cbAvisoTrabalhado);
    layout->addWidget(cbAvisoIndenizado);
    lbGestante = Named(new QLabel(QString::fromUtf8(kPregnantWarning), page), "lbGestante");
    lbGestante->setWordWrap(true);
    PaintControl(lbGestante, colours::kWhite, colours::kMaroon);
    layout->addWidget(lbGestante);

    auto* dates = new QGridLayout;
    lbDataAviso = Named(new QLabel(page), "lbDataAviso");
    dtAviso = new DateFieldEdit(page);
    dtAviso->setObjectName(QStringLiteral("dtAviso"));
    dtAviso->setMaximumWidth(150);
    lbAfastAviso = Named(new QLabel(QStringLiteral("Data do afastamento:"), page), "lbAfastAviso");
    edAfastAviso = new QLineEdit(page);
    edAfastAviso->setObjectName(QStringLiteral("edAfastAviso"));
    edAfastAviso->setReadOnly(true);
    edAfastAviso->setMaximumWidth(100);
    dates->addWidget(lbDataAviso, 0, 0);
    dates->addWidget(dtAviso, 0, 1);
    dates->addWidget(lbAfastAviso, 1, 0);
    dates->addWidget(edAfastAviso, 1, 1);
    lbParto = Named(new QLabel(QStringLiteral("Data do parto (prevista ou real):"), page), "lbParto");
    dtParto = new DateFieldEdit(page);
    dtParto->setObjectName(QStringLiteral("dtParto"));
    dtParto->setMaximumWidth(150);
    dates->addWidget(lbParto, 2, 0);
    dates->addWidget(dtParto, 2, 1);
    dates->setColumnStretch(2, 1);
    layout->addLayout(dates);
    layout->addStretch();

    bDocAviso = Button("bDocAviso", QString(), page);
    bAjudaAviso = Button("bAjudaAviso", QStringLiteral("Sobre a dispensa sem justa causa"), page);
    bVoltarAviso = Button("bVoltarAviso", QStringLiteral("Voltar"), page);
    bAvancarAviso = Button("bAvancarAviso", QStringLiteral("Avançar"), page);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {bDocAviso, bAjudaAviso}) row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : {bVoltarAviso, bAvancarAviso}) row->addWidget(b);
    layout->addLayout(row);

    connect(cbAvisoTrabalhado, &QCheckBox::clicked, this, [this] { NoticeBoxClicked(true); });
    connect(cbAvisoIndenizado, &QCheckBox::clicked, this, [this] { NoticeBoxClicked(false); });
    connect(dtAviso->lineEdit(), &QLineEdit::textEdited, this, [this] { DateTyped(dtAviso); });
    connect(dtAviso, &DateFieldEdit::calendarRequested, this, [this] { PickDate(dtAviso); });
    connect(dtParto->lineEdit(), &QLineEdit::textEdited, this, [this] {
        const DateReading reading = ReadTypedDate(dtParto->lineEdit()->text().trimmed().toStdString(), context_.clock.Today());
        flow_.SetChildBirth(reading.ok ? reading.date : 0);
    });
    connect(dtParto, &DateFieldEdit::calendarRequested, this, [this] {
        const DateTime shown = flow_.Record().childBirth > 0 ? flow_.Record().childBirth : context_.clock.Today();
        const DateTime chosen = PickDateBelow(calendar_, dtParto, 0, shown);
        if (chosen == 0) return;
        dtParto->lineEdit()->setText(Q(DateText(chosen)));
        flow_.SetChildBirth(chosen);
    });
    connect(bDocAviso, &QPushButton::clicked, this, &TfDemissao::ShowLetter);
    connect(bAjudaAviso, &QPushButton::clicked, this, [this] { pages_.ShowPage("help\\RescisaoSemJustaCausa.html"); });
    connect(bVoltarAviso, &QPushButton::clicked, this, &TfDemissao::Back);
    connect(bAvancarAviso, &QPushButton::clicked, this, [this] {
        if (TakeDate(dtAviso)) Advance(flow_.AdvanceFromNotice());
    });
    return page;
}

QWidget* TfDemissao::BuildResignationPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("APedido"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  PEDIDO DE DEMISSÃO", page));
    layout->addWidget(new QLabel(QStringLiteral("Sobre o aviso prévio:"), page));
    const std::array<const char*, 4> captions = {"", kResignationWorkedCaption, kResignationDiscountedCaption,
                                                 kResignationWaivedCaption};
    for (int box = 1; box <= 3; ++box) {
        cbPedido[box] = new QCheckBox(QString::fromUtf8(captions[box]), page);
        cbPedido[box]->setObjectName(QStringLiteral("cbPedido%1").arg(box));
        layout->addWidget(cbPedido[box]);
        connect(cbPedido[box], &QCheckBox::clicked, this, [this, box] { ResignationBoxClicked(box); });
    }
    auto* dates = new QGridLayout;
    lbDataPedido = Named(new QLabel(page), "lbDataPedido");
    dtPedido = new DateFieldEdit(page);
    dtPedido->setObjectName(QStringLiteral("dtPedido"));
    dtPedido->setMaximumWidth(150);
    lbAfastPedido = Named(new QLabel(QStringLiteral("Data do afastamento:"), page), "lbAfastPedido");
    edAfastPedido = new QLineEdit(page);
    edAfastPedido->setObjectName(QStringLiteral("edAfastPedido"));
    edAfastPedido->setReadOnly(true);
    edAfastPedido->setMaximumWidth(100);
    dates->addWidget(lbDataPedido, 0, 0);
    dates->addWidget(dtPedido, 0, 1);
    dates->addWidget(lbAfastPedido, 1, 0);
    dates->addWidget(edAfastPedido, 1, 1);
    dates->setColumnStretch(2, 1);
    layout->addLayout(dates);
    layout->addStretch();

    bDocPedido = Button("bDocPedido", QStringLiteral("Gerar o  pedido de demissão"), page);
    bAjudaPedido = Button("bAjudaPedido", QStringLiteral("Sobre o pedido de demissão"), page);
    bVoltarPedido = Button("bVoltarPedido", QStringLiteral("Voltar"), page);
    bAvancarPedido = Button("bAvancarPedido", QStringLiteral("Avançar"), page);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {bDocPedido, bAjudaPedido}) row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : {bVoltarPedido, bAvancarPedido}) row->addWidget(b);
    layout->addLayout(row);

    connect(dtPedido->lineEdit(), &QLineEdit::textEdited, this, [this] { DateTyped(dtPedido); });
    connect(dtPedido, &DateFieldEdit::calendarRequested, this, [this] { PickDate(dtPedido); });
    connect(bDocPedido, &QPushButton::clicked, this, &TfDemissao::ShowLetter);
    connect(bAjudaPedido, &QPushButton::clicked, this, [this] { pages_.ShowPage("help\\RescisaoPedido.html"); });
    connect(bVoltarPedido, &QPushButton::clicked, this, &TfDemissao::Back);
    connect(bAvancarPedido, &QPushButton::clicked, this, [this] {
        if (TakeDate(dtPedido)) Advance(flow_.AdvanceFromResignation());
    });
    return page;
}

QWidget* TfDemissao::BuildOtherPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OutrosMot"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  DATA DA RESCISÃO", page));
    auto* dates = new QHBoxLayout;
    lbDataOutros = Named(new QLabel(page), "lbDataOutros");
    lbDataOutros->setMinimumWidth(lbDataOutros->fontMetrics().horizontalAdvance(QStringLiteral("Data da aposentadoria: ")));
    dtOutros = new DateFieldEdit(page);
    dtOutros->setObjectName(QStringLiteral("dtOutros"));
    dtOutros->setMaximumWidth(150);
    dates->addWidget(lbDataOutros);
    dates->addWidget(dtOutros);
    dates->addStretch();
    layout->addLayout(dates);
    lbObs = Named(new QLabel(page), "lbObs");
    lbObs->setWordWrap(true);
    layout->addWidget(lbObs);
    layout->addStretch();

    lbCausa = Named(new QLabel(QStringLiteral("Causa da justa causa (LC 150/2015, art. 27):"), page), "lbCausa");
    cbCausa = new QComboBox(page);
    cbCausa->setObjectName(QStringLiteral("cbCausa"));
    cbCausa->addItem(QStringLiteral("(escolha a causa)"));
    for (const std::string& cause : JustCauseCauses()) cbCausa->addItem(Q(cause));
    cbCausa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCausa->setMinimumContentsLength(40);
    layout->insertWidget(layout->count() - 1, lbCausa);
    layout->insertWidget(layout->count() - 1, cbCausa);
    connect(cbCausa, &QComboBox::currentIndexChanged, this, [this](int index) { state_.justCauseCause = index - 1; });
    bDocJustaCausa = Button("bDocJustaCausa", QStringLiteral("Gerar o comunicado de demissão"), page);
    bAjudaOutros = Button("bAjudaOutros", QStringLiteral("Ajuda sobre este motivo"), page);
    bVoltarOutros = Button("bVoltarOutros", QStringLiteral("Voltar"), page);
    bAvancarOutros = Button("bAvancarOutros", QStringLiteral("Avançar"), page);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {bDocJustaCausa, bAjudaOutros}) row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : {bVoltarOutros, bAvancarOutros}) row->addWidget(b);
    layout->addLayout(row);

    connect(dtOutros->lineEdit(), &QLineEdit::textEdited, this, [this] { DateTyped(dtOutros); });
    connect(dtOutros, &DateFieldEdit::calendarRequested, this, [this] { PickDate(dtOutros); });
    connect(bDocJustaCausa, &QPushButton::clicked, this, &TfDemissao::ShowLetter);
    connect(bAjudaOutros, &QPushButton::clicked, this, [this] {
        pages_.ShowPage(flow_.Reason() == TerminationReason::Death ? "help\\RescisaoFalec.html"
                                                                   : "help\\RescisaoAposent.html");
    });
    connect(bVoltarOutros, &QPushButton::clicked, this, &TfDemissao::Back);
    connect(bAvancarOutros, &QPushButton::clicked, this, &TfDemissao::AdvanceFromOther);
    return page;
}

QWidget* TfDemissao::BuildExistingPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("JaIniciado"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  O processo de rescisão do contrato já foi iniciado.", page));
    lbJaMotivo = Named(new QLabel(page), "lbJaMotivo");
    lbJaObs = Named(new QLabel(page), "lbJaObs");
    lbJaData = Named(new QLabel(page), "lbJaData");
    for (QLabel* label : {lbJaMotivo, lbJaObs, lbJaData}) layout->addWidget(label);
    layout->addStretch();
    bExcluir = Button("bExcluir", QStringLiteral("Excluir o registro de rescisão"), page);
    bCalculos = Button("bCalculos", QStringLiteral("Cálculos rescisórios"), page);
    auto* row = new QHBoxLayout;
    row->addWidget(bExcluir);
    row->addStretch();
    row->addWidget(bCalculos);
    layout->addLayout(row);
    connect(bExcluir, &QPushButton::clicked, this, &TfDemissao::DeleteRecord);
    connect(bCalculos, &QPushButton::clicked, this, [this] { Advance(flow_.CalculateExisting()); });
    return page;
}

QWidget* TfDemissao::BuildCalculationPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("calc"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageHeader("  CÁLCULOS RESCISÓRIOS", page));
    auto* panels = new QHBoxLayout;
    lbSalario = Named(new QLabel(page), "lbSalario");
    lbAdmissao = Named(new QLabel(page), "lbAdmissao");
    lbAfastamento = Named(new QLabel(page), "lbAfastamento");
    for (QLabel* label : {lbSalario, lbAdmissao, lbAfastamento}) {
        PaintControl(label, colours::kWhite, colours::kNavy);
        panels->addWidget(label);
    }
    layout->addLayout(panels);
    grResumo = NewTerminationSummaryTable(page);
    layout->addWidget(grResumo);
    lbPrazo = Named(new QLabel(page), "lbPrazo");
    PaintControl(lbPrazo, colours::kWhite, colours::kMaroon);
    layout->addWidget(lbPrazo);
    lbFundo = Named(new QLabel(page), "lbFundo");
    lbFundo->setWordWrap(true);
    layout->addWidget(lbFundo);
    lbNota = Named(new QLabel(QStringLiteral("Valores sujeitos à \nalterações até a \ndata do efetivo \nafastamento."), page),
                   "lbNota");
    lbNota->setStyleSheet(QStringLiteral("background: #ffff80; padding: 4px;"));
    layout->addWidget(lbNota);

    bTRCT = Button("bTRCT", QStringLiteral("Rescisão (TRCT)"), page);
    bGPS = Button("bGPS", QStringLiteral("INSS (GPS)"), page);
    bDARF = Button("bDARF", QStringLiteral("IRRF (DARF)"), page);
    bGRFC = Button("bGRFC", QStringLiteral("FGTS (GRFC)"), page);
    bCTPS = Button("bCTPS", QStringLiteral("Anotação CTPS"), page);
    bMemoria = Button("bMemoria", QStringLiteral("Memória de cálculo"), page);
    bVoltarCalc = Button("bVoltarCalc", QStringLiteral("Voltar"), page);
    // Two rows: the captions grow from the single guide on ("FGTS (DAE rescisório)").
    auto* rows = new QGridLayout;
    rows->addWidget(bTRCT, 0, 0);
    rows->addWidget(bGPS, 0, 1);
    rows->addWidget(bDARF, 0, 2);
    rows->addWidget(bGRFC, 1, 0);
    rows->addWidget(bCTPS, 1, 1);
    rows->addWidget(bMemoria, 1, 2);
    rows->addWidget(bVoltarCalc, 1, 4);
    rows->setColumnStretch(3, 1);
    layout->addLayout(rows);

    connect(bTRCT, &QPushButton::clicked, this, [this] { ShowDocument(kTrctCode, "modelos\\TRCT_g.html"); });
    connect(bGPS, &QPushButton::clicked, this, [this] {
        ShowDocument(kTerminationGpsCode,
                     state_.result.singleGuide ? kTerminationStatementTemplate : "modelos\\GPS_prev.html");
    });
    connect(bDARF, &QPushButton::clicked, this, [this] { ShowDocument(kTerminationDarfCode, "modelos\\darf.html"); });
    connect(bGRFC, &QPushButton::clicked, this, &TfDemissao::ShowFgtsGuide);
    connect(bCTPS, &QPushButton::clicked, this, &TfDemissao::ShowWorkCard);
    connect(bMemoria, &QPushButton::clicked, this,
            [this] { ShowDocument(kTerminationMemoryCode, kTerminationMemoryTemplate); });
    connect(bVoltarCalc, &QPushButton::clicked, this, &TfDemissao::Back);
    return page;
}

void TfDemissao::Execute()
{
    Prepare();
    exec();
}

void TfDemissao::Prepare()
{
    const Cursor& employee = context_.DM.tblDOM;
    lbEmpregado->setText(Q(GenderInflect(employee.AsText("SEXO"), "EMPREGADO") + ": " + employee.AsText("NOME")));
    std::optional<TerminationRecord> stored = ReadTerminationRecord(context_.DM.tblRESCISAO);
    if (!stored) {
        std::string message;
        if (!InsertTerminationRow(context_.DM, context_.selection.CurrentEmployer,
                                  context_.selection.CurrentEmployee, message))
            context_.messages.ShowMsg(message);
    }
    flow_.Activate(stored, TerminationPeopleOf(context_));
    state_ = TerminationDocumentState();
    state_.record = flow_.Record();
    for (int r = 1; r <= 12; ++r) {
        cbMotivo[r]->setChecked(false);
        cbMotivo[r]->setEnabled(flow_.ReasonEnabled(static_cast<TerminationReason>(r)));
    }
    for (QCheckBox* box : {cbAvisoTrabalhado, cbAvisoIndenizado, cbPedido[1], cbPedido[2], cbPedido[3]})
        box->setChecked(false);
    for (DateFieldEdit* field : {dtAviso, dtPedido, dtOutros}) field->lineEdit()->clear();
    cbCausa->setCurrentIndex(0);
    ShowFlowPage();
}

void TfDemissao::ShowFlowPage()
{
    const TerminationPage page = flow_.Page();
    const TerminationReason reason = flow_.Reason();
    pcPaginas->setCurrentIndex(PageIndex(page));

    lbMotivo->setText(Q(ReasonCaption(reason)));
    lbMotivo->setVisible(reason != TerminationReason::None);
    const DateTime date = flow_.Record().date;
    const QString dateText = date > 0 ? Q(DateText(date)) : QString();
    switch (page) {
    case TerminationPage::Reason:
        for (int r = 1; r <= 12; ++r) cbMotivo[r]->setChecked(r == static_cast<int>(reason));
        bAvancarMotivo->setEnabled(flow_.CanAdvanceFromReason());
        break;
    case TerminationPage::Notice:
        cbAvisoTrabalhado->setChecked(flow_.WorkedNoticeChecked());
        cbAvisoIndenizado->setChecked(flow_.PaidNoticeChecked());
        lbGestante->setVisible(reason == TerminationReason::PregnantDismissal);
        for (QWidget* w : std::initializer_list<QWidget*>{lbParto, dtParto})
            w->setVisible(reason == TerminationReason::PregnantDismissal);
        dtParto->lineEdit()->setText(flow_.Record().childBirth > 0 ? Q(DateText(flow_.Record().childBirth)) : QString());
        dtAviso->lineEdit()->setText(dateText);
        RefreshNoticeDates();
        break;
    case TerminationPage::Resignation:
        for (int box = 1; box <= 3; ++box) cbPedido[box]->setChecked(flow_.ResignationBox() == box);
        dtPedido->lineEdit()->setText(dateText);
        RefreshNoticeDates();
        break;
    case TerminationPage::OtherReasons: {
        lbDataOutros->setText(Q(flow_.OtherDateLabel()));
        dtOutros->lineEdit()->setText(dateText);
        dtOutros->lineEdit()->setReadOnly(!flow_.OtherDateEditable());
        dtOutros->calendarButton()->setEnabled(flow_.OtherDateEditable());
        const std::string notes = flow_.ExperienceNotes(context_.DM.tblCONTRATO.AsText("PRAZO"));
        lbObs->setText(notes.empty() ? QString() : QStringLiteral("Obs:\n") + Q(notes));
        lbObs->setVisible(!notes.empty());
        bDocJustaCausa->setVisible(reason == TerminationReason::JustCause);
        for (QWidget* w : std::initializer_list<QWidget*>{lbCausa, cbCausa}) w->setVisible(reason == TerminationReason::JustCause);
        bAjudaOutros->setVisible(reason == TerminationReason::Death || reason == TerminationReason::Retirement);
        break;
    }
    case TerminationPage::Existing: {
        lbJaMotivo->setText(Q(flow_.ExistingReasonText()));
        const std::string obs = flow_.ExistingNoticeText();
        lbJaObs->setText(Q(obs));
        lbJaObs->setVisible(!obs.empty());
        lbJaData->setText(QStringLiteral("Data do afastamento: ") + dateText);
        lbMotivo->setVisible(false);
        break;
    }
    case TerminationPage::Calculation:
        break;
    }
    // The texts changed before the page shows: lay it out now, so nothing is drawn squeezed.
    for (QLayout* laidOut : {pcPaginas->currentWidget()->layout(), layout()}) {
        laidOut->invalidate();
        laidOut->activate();
    }
}

void TfDemissao::RefreshNoticeDates()
{
    const DateTime shown = flow_.NoticeSeparationShown();
    const QString separation = shown > 0 ? Q(DateText(shown)) : QString();
    if (flow_.Page() == TerminationPage::Notice) {
        const bool worked = flow_.WorkedNoticeChecked();
        const bool any = worked || flow_.PaidNoticeChecked();
        lbDataAviso->setText(worked ? QStringLiteral("Data do aviso prévio:") : QStringLiteral("Data do afastamento:"));
        for (QWidget* w : std::initializer_list<QWidget*>{lbDataAviso, dtAviso}) w->setVisible(any);
        lbAfastAviso->setVisible(worked);
        edAfastAviso->setVisible(worked);
        edAfastAviso->setText(separation);
        bDocAviso->setVisible(any);
        bDocAviso->setText(worked ? QStringLiteral("Gerar o aviso prévio") : QStringLiteral("Gerar o comunicado de dispensa"));
        bAvancarAviso->setEnabled(any);
    } else if (flow_.Page() == TerminationPage::Resignation) {
        const bool worked = flow_.ResignationBox() == 1;
        const bool any = flow_.ResignationBox() != 0;
        lbDataPedido->setText(worked ? QStringLiteral("Data do aviso prévio:") : QStringLiteral("Data do afastamento:"));
        for (QWidget* w : std::initializer_list<QWidget*>{lbDataPedido, dtPedido}) w->setVisible(any);
        lbAfastPedido->setVisible(worked);
        edAfastPedido->setVisible(worked);
        edAfastPedido->setText(separation);
        bDocPedido->setVisible(any);
        bAvancarPedido->setEnabled(any);
    }
    state_.workedNoticeBox = flow_.WorkedNoticeChecked();
    state_.paidNoticeBox = flow_.PaidNoticeChecked();
    state_.resignationBox = flow_.ResignationBox();
}

void TfDemissao::ReasonClicked(int reason)
{
    const auto chosen = static_cast<TerminationReason>(reason);
    flow_.CheckReason(cbMotivo[reason]->isChecked() ? chosen : TerminationReason::None);
    ShowFlowPage();
}

void TfDemissao::NoticeBoxClicked(bool worked)
{
    if (worked) flow_.CheckWorkedNotice();
    else flow_.CheckPaidNotice();
    cbAvisoTrabalhado->setChecked(flow_.WorkedNoticeChecked());
    cbAvisoIndenizado->setChecked(flow_.PaidNoticeChecked());
    RefreshNoticeDates();
}

void TfDemissao::ResignationBoxClicked(int box)
{
    flow_.CheckResignationBox(box);
    for (int b = 1; b <= 3; ++b) cbPedido[b]->setChecked(flow_.ResignationBox() == b);
    RefreshNoticeDates();
}

void TfDemissao::DateTyped(DateFieldEdit* field)
{
    const DateReading reading = ReadTypedDate(field->lineEdit()->text().toStdString(), context_.clock.Today());
    flow_.SetDate(reading.ok ? reading.date : 0);
    RefreshNoticeDates();
}

bool TfDemissao::TakeDate(DateFieldEdit* field)
{
    const std::string text = field->lineEdit()->text().trimmed().toStdString();
    if (text.empty()) {
        flow_.SetDate(0);
        return true;  // the flow says "Data inválida"
    }
    const DateReading reading = ReadTypedDate(text, context_.clock.Today());
    if (!reading.ok) {
        context_.messages.ShowMsg(reading.message);
        return false;
    }
    flow_.SetDate(reading.date);
    return true;
}

void TfDemissao::PickDate(DateFieldEdit* field)
{
    if (field->lineEdit()->isReadOnly()) return;
    const DateTime shown = flow_.Record().date > 0 ? flow_.Record().date : context_.clock.Today();
    const DateTime chosen = PickDateBelow(calendar_, field, 0, shown);
    if (chosen == 0) return;
    field->lineEdit()->setText(Q(DateText(chosen)));
    DateTyped(field);
}

bool TfDemissao::WriteRecord()
{
    std::string message;
    if (WriteTerminationRecord(context_.DM, flow_.Record(), message)) return true;
    context_.messages.ShowMsg(message);
    return false;
}

void TfDemissao::Advance(const FlowStep& step)
{
    if (!step.message.empty()) context_.messages.ShowMsg(step.message);
    if (!step.moved) return;
    WriteRecord();
    state_.record = flow_.Record();
    if (step.calculate) {
        ShowCalculation();
        return;
    }
    ShowFlowPage();
}

void TfDemissao::AdvanceFromReason()
{
    Advance(flow_.AdvanceFromReason());
}

void TfDemissao::AdvanceFromOther()
{
    if (!TakeDate(dtOutros)) return;
    Advance(flow_.AdvanceFromOther(LoadLawAt(context_, flow_.Record().date).termination));
}

void TfDemissao::DeleteRecord()
{
    std::string message;
    if (!DeleteTerminationRow(context_.DM, message)
        || !InsertTerminationRow(context_.DM, context_.selection.CurrentEmployer, context_.selection.CurrentEmployee,
                                 message)) {
        context_.messages.ShowMsg(message);
        return;
    }
    flow_.DeleteRecord();
    state_ = TerminationDocumentState();
    for (QCheckBox* box : {cbAvisoTrabalhado, cbAvisoIndenizado, cbPedido[1], cbPedido[2], cbPedido[3]})
        box->setChecked(false);
    for (DateFieldEdit* field : {dtAviso, dtPedido, dtOutros}) field->lineEdit()->clear();
    cbCausa->setCurrentIndex(0);
    ShowFlowPage();
}

void TfDemissao::ShowCalculation()
{
    const TerminationResult result = CalculateStoredTermination(context_, flow_.Record());
    state_.record = flow_.Record();
    state_.reason = flow_.Reason();
    state_.page = TerminationPage::Calculation;
    state_.calculated = result.ok;
    state_.result = result;
    state_.separationDate = result.dates.separation;
    ShowFlowPage();
    lbMotivo->setText(Q(ReasonCaption(ReasonOfCode(result.code))));
    lbMotivo->setVisible(true);
    FillTerminationSummaryTable(grResumo, result);
    lbSalario->setText(QStringLiteral("Salário: ") + Q(FormatMoneyN(result.salary)));
    lbAdmissao->setText(QStringLiteral("Admissão: ") + Q(DateText(result.admission)));
    lbAfastamento->setText(QStringLiteral("Afastamento: ") + Q(DateText(result.dates.separation)));
    lbPrazo->setText(result.ok ? QStringLiteral("Prazo legal para o pagamento:") + Q(result.paymentDeadlineText)
                               : QString());
    const std::string fund = IndemnityFundText(result.indemnityFund);
    lbFundo->setText(Q(fund));
    lbFundo->setVisible(!fund.empty());
    lbNota->setVisible(result.valuesMayChange);
    // From the single guide on, INSS and IRRF go in the month's DAE and the FGTS in the
    // termination DAE: one button shows the statement of each.
    bGPS->setText(result.singleGuide ? QStringLiteral("INSS e IRRF (DAE)") : QStringLiteral("INSS (GPS)"));
    bGPS->setEnabled(result.ok && (result.gpsEnabled || (result.singleGuide && result.darfEnabled)));
    bDARF->setVisible(!result.singleGuide);
    bDARF->setEnabled(result.ok && result.darfEnabled);
    bGRFC->setText(result.singleGuide ? QStringLiteral("FGTS (DAE rescisório)") : QStringLiteral("FGTS (GRFC)"));
    bGRFC->setEnabled(result.ok && result.grfcEnabled);
    bTRCT->setEnabled(result.ok);
    bMemoria->setEnabled(result.ok);
    PaintButtonRow({bTRCT, bGPS, bDARF, bGRFC, bCTPS, bMemoria, bVoltarCalc});
    for (QLayout* laidOut : {pcPaginas->currentWidget()->layout(), layout()}) {
        laidOut->invalidate();
        laidOut->activate();
    }
}

void TfDemissao::Back()
{
    flow_.Back();
    ShowFlowPage();
}

void TfDemissao::ShowLetter()
{
    // The letters ask for a date on or after the admission.
    DateFieldEdit* field = flow_.Page() == TerminationPage::Notice        ? dtAviso
                           : flow_.Page() == TerminationPage::Resignation ? dtPedido
                                                                          : dtOutros;
    if (!TakeDate(field)) return;
    const DateTime date = flow_.Record().date;
    if (date <= 0 || date < context_.selection.AdmissionDate) {
        context_.messages.ShowMsg("Data inválida");
        return;
    }
    state_.record = flow_.Record();
    state_.reason = flow_.Reason();
    state_.page = flow_.Page();
    RefreshNoticeDates();
    if (flow_.Page() == TerminationPage::OtherReasons) {
        // The cause is chosen from the law's list and the facts typed; neither may be empty.
        state_.justCauseCause = cbCausa->currentIndex() - 1;
        if (const auto refusal = JustCauseRefusal(state_.justCauseCause, "-")) {
            context_.messages.ShowMsg(*refusal);
            return;
        }
        if (askJustCause_) {
            const std::optional<FormParameters> answers = askJustCause_();
            if (!answers) return;
            if (const auto refusal = JustCauseRefusal(state_.justCauseCause, answers->text)) {
                context_.messages.ShowMsg(*refusal);
                return;
            }
            TakeJustCauseAnswers(state_, *answers, context_.clock.Today());
        }
    }
    flow_.LetterShown();
    state_.letterShown = true;
    if (flow_.Page() == TerminationPage::OtherReasons) {
        ShowDocument(kJustCauseLetterCode, "modelos\\ComunicadoJustaCausa.html");
        return;
    }
    const char* letter = "modelos\\AvisoDemissao.html";
    if (flow_.Page() == TerminationPage::Notice && flow_.WorkedNoticeChecked()) letter = "modelos\\AvisoPrevioEmp.html";
    if (flow_.Page() == TerminationPage::Resignation) {
        const std::array<const char*, 4> letters = {"", "modelos\\PedeDemissao_comAVP.html",
                                                    "modelos\\PedeDemissao_semAVP.html",
                                                    "modelos\\PedeDemissao_dispAVP.html"};
        letter = letters[static_cast<std::size_t>(flow_.ResignationBox())];
    }
    ShowDocument(kNoticeLetterCode, letter);
}

void TfDemissao::ShowDocument(const char* code, const char* templatePath)
{
    context_.documents.SetDocumentCode(code);
    context_.documents.SetDocumentName(lbEmpregado->text().toStdString());
    pages_.ShowPage(templatePath);
}

void TfDemissao::SetDocumentQuestions(BalanceQuestion balance, JustCauseQuestion justCause)
{
    askBalance_ = std::move(balance);
    askJustCause_ = std::move(justCause);
}

void TfDemissao::ShowFgtsGuide()
{
    // From the single guide on, the FGTS of the termination is a line of the termination DAE:
    // the statement needs no balance.
    if (state_.result.singleGuide) {
        // The fine still owed on the optional deposits up to 2015-09 is computed from their
        // balance, which only the user knows (the CAIXA statement).
        state_.fgtsBalance = Money();
        if (OldDepositsFineOwed(state_.result) && askBalance_) {
            const std::optional<Money> balance = askBalance_();
            if (!balance) return;
            state_.fgtsBalance = *balance;
        }
        ShowDocument(kTerminationGrfcCode, kTerminationStatementTemplate);
        return;
    }
    if (askBalance_) {
        const std::optional<Money> balance = askBalance_();
        if (!balance) return;
        state_.fgtsBalance = *balance;
    }
    ShowDocument(kTerminationGrfcCode, kTerminationGrfcTemplate);
}

void TfDemissao::ShowWorkCard()
{
    WorkCardRequest request;
    request.mode = WorkCardMode::Demissao;
    request.separationDate = state_.separationDate;
    workCard_.ShowRequest(request);
}

void TfDemissao::reject()
{
    if (flow_.Page() != TerminationPage::Reason || flow_.Record().code > 0) WriteRecord();
    if (!flow_.Close(context_.messages)) {
        std::string message;
        if (!DeleteTerminationRow(context_.DM, message)) context_.messages.ShowMsg(message);
    }
    QDialog::reject();
}

void TfDemissao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        pages_.ShowPage(kMainHelp);
        return;
    }
    QDialog::keyPressEvent(event);  // Esc comes to reject()
}

}  // namespace kelvora::gui
