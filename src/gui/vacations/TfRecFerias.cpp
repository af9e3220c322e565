#include "vacations/TfRecFerias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "common/CalendarPick.h"
#include "common/ControlColours.h"
#include "common/DateFieldEdit.h"
#include "common/Formats.h"
#include "common/WindowInputFilter.h"
#include "common/WindowLook.h"
#include "documents/TfCTPS1.h"
#include "documents/WorkCardAnnotations.h"
#include "vacations/VacationDocuments.h"
#include "vacations/VacationMemory.h"

namespace kelvora::gui {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QPushButton* LinkButton(const QString& name, QWidget* parent)
{
    auto* link = new QPushButton(QStringLiteral("Solicitação"), parent);
    link->setObjectName(name);
    link->setFlat(true);
    link->setStyleSheet(QStringLiteral("QPushButton { color: blue; text-decoration: underline; border: none; }"));
    link->setAutoDefault(false);
    return link;
}

}  // namespace

TfRecFerias::TfRecFerias(AppContext& context, TfHCal& calendar, TfCTPS1& workCard,
                         std::function<void(const std::string&)> showDocument, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      workCard_(workCard),
      showDocument_(std::move(showDocument)),
      session_(context),
      keys_(new WindowInputFilter(this))
{
    setObjectName(QStringLiteral("fRecFerias"));
    setWindowTitle(QStringLiteral("FÉRIAS"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("FÉRIAS"), this));
    lbEmpregado = new QLabel(this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    lbEmpregado->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: navy; }"));
    layout->addWidget(lbEmpregado);

    // The period and its arrows.
    auto* period = new QFrame(this);
    period->setObjectName(QStringLiteral("pPeriodo"));
    period->setFrameShape(QFrame::StyledPanel);
    auto* periodGrid = new QGridLayout(period);
    bAnterior = new QToolButton(this);
    bAnterior->setObjectName(QStringLiteral("bAnterior"));
    bAnterior->setArrowType(Qt::LeftArrow);
    bAnterior->setToolTip(QStringLiteral("Período anterior"));
    bProximo = new QToolButton(this);
    bProximo->setObjectName(QStringLiteral("bProximo"));
    bProximo->setArrowType(Qt::RightArrow);
    bProximo->setToolTip(QStringLiteral("Próximo período"));
    lbPeriodo = new QLabel(this);
    lbPeriodo->setObjectName(QStringLiteral("lbPeriodo"));
    lbPeriodo->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    lbDatas = new QLabel(this);
    lbDatas->setObjectName(QStringLiteral("lbDatas"));
    lbDatas->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: navy; }"));
    bAjudaFerias = new QToolButton(this);
    bAjudaFerias->setObjectName(QStringLiteral("bAjudaFerias"));
    bAjudaFerias->setText(QStringLiteral("?"));
    bAjudaFerias->setToolTip(QStringLiteral("Férias do empregado doméstico: o que diz a lei"));
    lbConcessao = new QLabel(this);
    lbConcessao->setObjectName(QStringLiteral("lbConcessao"));
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setAlignment(Qt::AlignCenter);
    lbStatus->setMinimumWidth(150);
    periodGrid->addWidget(bAnterior, 0, 0);
    periodGrid->addWidget(lbPeriodo, 0, 1);
    periodGrid->addWidget(lbDatas, 0, 2);
    periodGrid->addWidget(bProximo, 0, 3);
    periodGrid->addWidget(bAjudaFerias, 0, 4);
    periodGrid->addWidget(lbConcessao, 1, 1, 1, 2);
    periodGrid->addWidget(lbStatus, 1, 3, 1, 2);
    // The days still due and, from 02/06/2015, the (up to two) periods of rest taken of them.
    lbRestam = new QLabel(this);
    lbRestam->setObjectName(QStringLiteral("lbRestam"));
    cbPartes = new QComboBox(this);
    cbPartes->setObjectName(QStringLiteral("cbPartes"));
    cbPartes->setToolTip(QStringLiteral("Períodos de gozo destas férias"));
    periodGrid->addWidget(lbRestam, 2, 1);
    periodGrid->addWidget(cbPartes, 2, 2, 1, 3);
    periodGrid->setColumnStretch(2, 1);
    layout->addWidget(period);

    // The editing area, covered by the marking panel while the period is open.
    auto* area = new QWidget(this);
    auto* stack = new QStackedLayout(area);
    stack->setStackingMode(QStackedLayout::StackAll);
    pEdicao = new QFrame(area);
    pEdicao->setObjectName(QStringLiteral("pEdicao"));
    pEdicao->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(pEdicao);
    dtInicio = new DateFieldEdit(pEdicao);
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtInicio->setFixedWidth(130);
    edFim = new QLineEdit(pEdicao);
    edFim->setObjectName(QStringLiteral("edFim"));
    edFim->setReadOnly(true);
    edFim->setFixedWidth(100);
    lbSalRef = new QLabel(pEdicao);
    lbSalRef->setObjectName(QStringLiteral("lbSalRef"));
    lbSalRefValor = new QLabel(pEdicao);
    lbSalRefValor->setObjectName(QStringLiteral("lbSalRefValor"));
    lbSalRefValor->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    cbAbono = new QCheckBox(QStringLiteral("Incluir Abono Pecuniário"), pEdicao);
    cbAbono->setObjectName(QStringLiteral("cbAbono"));
    bSolAbono = LinkButton(QStringLiteral("bSolAbono"), pEdicao);
    cbAdiant13 = new QCheckBox(
        QStringLiteral("Incluir adiantamento do décimo terceiro salário (primeira parcela)."), pEdicao);
    cbAdiant13->setObjectName(QStringLiteral("cbAdiant13"));
    bSolAdiant13 = LinkButton(QStringLiteral("bSolAdiant13"), pEdicao);
    bAjudaAbono = new QToolButton(pEdicao);
    bAjudaAbono->setObjectName(QStringLiteral("bAjudaAbono"));
    bAjudaAbono->setText(QStringLiteral("?"));
    bAjudaAbono->setToolTip(QStringLiteral("Abono pecuniário e adiantamento do décimo terceiro"));
    cbSemINSS = new QCheckBox(
        QStringLiteral("Não descontar INSS (o empregador assume a contribuição do empregado)"), pEdicao);
    cbSemINSS->setObjectName(QStringLiteral("cbSemINSS"));
    grid->addWidget(new QLabel(QStringLiteral("Início das férias:"), pEdicao), 0, 0);
    grid->addWidget(dtInicio, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Término:"), pEdicao), 0, 2, Qt::AlignRight);
    grid->addWidget(edFim, 0, 3);
    spDias = new QSpinBox(pEdicao);
    spDias->setObjectName(QStringLiteral("spDias"));
    spDias->setRange(1, 30);
    spDias->setSuffix(QStringLiteral(" dias de descanso"));
    spDias->setToolTip(QStringLiteral("Desde 02/06/2015 as férias podem ser divididas em dois períodos, "
                                      "um deles com pelo menos 14 dias"));
    grid->addWidget(spDias, 0, 4);
    grid->addWidget(lbSalRef, 1, 0, 1, 2);
    grid->addWidget(lbSalRefValor, 1, 2, 1, 2);
    grid->addWidget(cbAbono, 2, 0, 1, 3);
    grid->addWidget(bSolAbono, 2, 3);
    grid->addWidget(cbAdiant13, 3, 0, 1, 3);
    grid->addWidget(bSolAdiant13, 3, 3);
    grid->addWidget(bAjudaAbono, 3, 4);
    grid->addWidget(cbSemINSS, 4, 0, 1, 4);

    auto* amounts = new QGridLayout;
    const std::pair<const char*, QLineEdit**> fields[] = {
        {"Férias", &edFerias}, {"1/3 férias", &edUmTerco}, {"Abono", &edAbono}, {"Adiant. 13.", &edAdiant13},
        {"INSS", &edINSS},     {"IRRF", &edIRRF},          {"Líquido", &edLiquido},
    };
    const char* names[] = {"edFerias", "edUmTerco", "edAbono", "edAdiant13", "edINSS", "edIRRF", "edLiquido"};
    for (int i = 0; i < 7; ++i) {
        *fields[i].second = AmountField(names[i]);
        amounts->addWidget(new QLabel(QString::fromUtf8(fields[i].first), pEdicao), 0, i);
        amounts->addWidget(*fields[i].second, 1, i);
    }
    grid->addLayout(amounts, 5, 0, 1, 5);
    lbDobro = new QLabel(pEdicao);
    lbDobro->setObjectName(QStringLiteral("lbDobro"));
    lbDobro->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
    grid->addWidget(lbDobro, 6, 0, 1, 5);
    stack->addWidget(pEdicao);

    pMarcar = new QFrame(area);
    pMarcar->setObjectName(QStringLiteral("pMarcar"));
    pMarcar->setAutoFillBackground(true);
    pMarcar->setStyleSheet(QStringLiteral("QFrame#pMarcar { background: #f4f4ec; }"));
    auto* cover = new QVBoxLayout(pMarcar);
    bMarcar = new QPushButton(QStringLiteral("Clique aqui para marcar estas férias"), pMarcar);
    bMarcar->setObjectName(QStringLiteral("bMarcar"));
    bMarcar->setAutoDefault(false);
    bMarcar->setMinimumHeight(40);
    cover->addStretch();
    cover->addWidget(bMarcar, 0, Qt::AlignCenter);
    cover->addStretch();
    stack->addWidget(pMarcar);
    // The stack shows every page and raises only its current one: the cover is the current page.
    stack->setCurrentWidget(pMarcar);
    layout->addWidget(area);

    auto* buttons = new QHBoxLayout;
    const std::pair<QPushButton**, std::pair<const char*, const char*>> made[] = {
        {&bSalvar, {"bSalvar", "Salvar"}},
        {&bDesfazer, {"bDesfazer", "Desfazer"}},
        {&bExcluir, {"bExcluir", "Excluir o registro destas férias"}},
        {&bRecibo, {"bRecibo", "Recibo"}},
        {&bAviso, {"bAviso", "Aviso de férias"}},
        {&bMemoria, {"bMemoria", "Memória de cálculo"}},
        {&bGuia, {"bGuia", "IRRF (DARF)"}},
        {&bCTPS, {"bCTPS", "Anotação na CTPS"}},
        {&bFechar, {"bFechar", "Fechar"}},
    };
    std::vector<QWidget*> row;
    for (const auto& [button, texts] : made) {
        *button = new QPushButton(QString::fromUtf8(texts.second), this);
        (*button)->setObjectName(QString::fromLatin1(texts.first));
        (*button)->setAutoDefault(false);
        buttons->addWidget(*button);
        row.push_back(*button);
        if (*button == bCTPS) buttons->addStretch();
    }
    PaintButtonRow(row);
    layout->addLayout(buttons);

    connect(bAnterior, &QToolButton::clicked, this, [this] { CommitStart(); session_.StepPeriod(-1); Render(); });
    connect(bProximo, &QToolButton::clicked, this, [this] { CommitStart(); session_.StepPeriod(1); Render(); });
    connect(bMarcar, &QPushButton::clicked, this, &TfRecFerias::Mark);
    connect(cbPartes, &QComboBox::activated, this, [this](int index) {
        CommitStart();
        session_.ShowPart(index);
        Render();
    });
    connect(spDias, &QSpinBox::valueChanged, this, [this](int days) {
        if (rendering_) return;
        CommitStart();
        session_.SetRestDays(days);
        Render();
    });
    connect(dtInicio->lineEdit(), &QLineEdit::editingFinished, this, &TfRecFerias::CommitStart);
    connect(dtInicio, &DateFieldEdit::calendarRequested, this, &TfRecFerias::PickStart);
    connect(cbAbono, &QCheckBox::clicked, this, [this](bool on) { CommitStart(); session_.SetAbono(on); Render(); });
    connect(cbAdiant13, &QCheckBox::clicked, this, [this](bool on) { CommitStart(); session_.SetAdvance13(on); Render(); });
    connect(cbSemINSS, &QCheckBox::clicked, this, [this](bool on) { CommitStart(); session_.SetSemInss(on); Render(); });
    connect(bSolAbono, &QPushButton::clicked, this, [this] { Request(kAbonoRequestTemplate); });
    connect(bSolAdiant13, &QPushButton::clicked, this, [this] { Request(kThirteenthRequestTemplate); });
    connect(bAjudaFerias, &QToolButton::clicked, this, [this] { ShowDocument(nullptr, kVacationHelpPage); });
    connect(bAjudaAbono, &QToolButton::clicked, this, [this] { ShowDocument(nullptr, kAbonoHelpPage); });
    connect(bSalvar, &QPushButton::clicked, this, &TfRecFerias::Save);
    connect(bDesfazer, &QPushButton::clicked, this, &TfRecFerias::Undo);
    connect(bExcluir, &QPushButton::clicked, this, &TfRecFerias::Delete);
    connect(bRecibo, &QPushButton::clicked, this, &TfRecFerias::Receipt);
    connect(bAviso, &QPushButton::clicked, this, [this] {
        if (session_.State() == VacationRecordState::Browse) ShowDocument(kVacationNoticeCode, kVacationNoticeTemplate);
    });
    connect(bMemoria, &QPushButton::clicked, this, [this] {
        if (session_.State() == VacationRecordState::Browse) ShowDocument(kVacationMemoryCode, kVacationMemoryTemplate);
    });
    connect(bGuia, &QPushButton::clicked, this, &TfRecFerias::Guide);
    connect(bCTPS, &QPushButton::clicked, this, &TfRecFerias::WorkCard);
    connect(bFechar, &QPushButton::clicked, this, &TfRecFerias::reject);
    keys_->SetKeyHandler([this](QKeyEvent& event) {
        const bool control = event.modifiers().testFlag(Qt::ControlModifier);
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (control && event.key() == Qt::Key_S && bSalvar->isEnabled()) {
            Save();
            return true;
        }
        if (control && event.key() == Qt::Key_Z && bDesfazer->isEnabled()) {
            Undo();
            return true;
        }
        if (event.key() == Qt::Key_F6 && bExcluir->isVisible() && bExcluir->isEnabled()) {
            Delete();
            return true;
        }
        return false;
    });
}

TfRecFerias::~TfRecFerias() = default;

QLineEdit* TfRecFerias::AmountField(const char* name)
{
    auto* field = new QLineEdit(pEdicao);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(90);
    PaintControl(field, colours::kLocked, colours::kBlack, false);
    return field;
}

void TfRecFerias::Execute()
{
    // The fillers read this window's vacation; registered for each opening, as another window
    // may have registered its own under the same codes meanwhile.
    RegisterVacationDocumentFillers(context_, session_);
    if (!session_.Activate()) return;
    exec();
}

void TfRecFerias::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (!keys_->Installed()) keys_->Install();
    Render();
}

void TfRecFerias::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && keys_->Installed()) keys_->Remove();
}

void TfRecFerias::Render()
{
    rendering_ = true;
    const VacationView v = session_.View();
    lbEmpregado->setText(Q(v.header));
    lbPeriodo->setText(Q(v.periodCaption));
    lbDatas->setText(v.periodStart.empty() ? QString() : Q(v.periodStart + " a " + v.periodEnd));
    lbConcessao->setText(Q(v.concessionText));
    lbStatus->setText(Q(v.statusText));
    // Light yellow for an open period, light green for a registered one.
    lbStatus->setStyleSheet(v.periodOpen ? QStringLiteral("QLabel { background: #ffffc0; padding: 3px; }")
                                         : QStringLiteral("QLabel { background: #c0ffc0; padding: 3px; }"));
    bAnterior->setEnabled(v.previousEnabled);
    bProximo->setEnabled(v.nextEnabled);
    pMarcar->setVisible(v.coverShown);
    // Above the disabled form, or the form takes the clicks meant for the cover's button.
    if (v.coverShown) pMarcar->raise();
    bMarcar->setEnabled(!v.periodCaption.empty());
    lbRestam->setText(Q(v.daysLeftText));
    lbRestam->setVisible(!v.periodCaption.empty());
    cbPartes->clear();
    for (const std::string& choice : v.partChoices) cbPartes->addItem(Q(choice));
    cbPartes->setCurrentIndex(v.partIndex);
    cbPartes->setVisible(!v.partChoices.empty());
    spDias->setValue(v.restDays > 0 ? v.restDays : 30);
    spDias->setEnabled(v.restDaysEditable);
    pEdicao->setEnabled(!v.coverShown);

    if (!dtInicio->lineEdit()->hasFocus() || v.coverShown) dtInicio->lineEdit()->setText(Q(v.startText));
    edFim->setText(Q(v.endText));
    cbAbono->setChecked(v.abono);
    cbAdiant13->setChecked(v.advance13);
    cbSemINSS->setChecked(v.semInss);
    bSolAbono->setVisible(v.abonoLinkVisible);
    bSolAdiant13->setVisible(v.advanceLinkVisible);
    lbSalRef->setVisible(v.salaryLabelVisible);
    lbSalRefValor->setVisible(v.salaryLabelVisible);
    lbSalRef->setText(Q(v.salaryLabel));
    lbSalRefValor->setText(Q(v.salaryText));
    edFerias->setText(Q(v.ferias));
    edUmTerco->setText(Q(v.umTerco));
    edAbono->setText(Q(v.abonoValue));
    edAdiant13->setText(Q(v.adiant13));
    edINSS->setText(Q(v.inss));
    edIRRF->setText(Q(v.irrf));
    edLiquido->setText(Q(v.liquido));
    lbDobro->setText(Q(v.doublePayMessage));
    lbDobro->setVisible(!v.doublePayMessage.empty());

    bExcluir->setVisible(v.deleteShown);
    bSalvar->setVisible(!v.deleteShown);
    bDesfazer->setVisible(!v.deleteShown);
    bSalvar->setEnabled(v.saveEnabled);
    bDesfazer->setEnabled(v.undoEnabled);
    bRecibo->setEnabled(v.receiptEnabled);
    bMemoria->setEnabled(v.receiptEnabled);
    bAviso->setEnabled(v.receiptEnabled);
    bCTPS->setEnabled(v.ctpsEnabled);
    bGuia->setText(Q(v.guideCaption));
    bGuia->setVisible(v.guideVisible);
    bGuia->setEnabled(!session_.Unsaved());
    rendering_ = false;
}

void TfRecFerias::CommitStart()
{
    if (rendering_ || session_.State() == VacationRecordState::None) return;
    const std::string typed = dtInicio->lineEdit()->text().trimmed().toStdString();
    const std::optional<DateTime> current =
        session_.Record().start > 0 ? std::optional<DateTime>(session_.Record().start) : std::nullopt;
    std::optional<DateTime> start;
    DateTime parsed = 0;
    if (!typed.empty()) {
        if (!ParseDateText(typed, parsed)) {
            context_.messages.ShowMsg("Data inválida!");
            Render();
            return;
        }
        start = parsed;
    }
    if (start == current) return;
    session_.SetStart(start);
    Render();
}

void TfRecFerias::PickStart()
{
    if (session_.State() == VacationRecordState::None) return;
    CommitStart();
    const AcquisitionPeriod* period = session_.ShownPeriod();
    const DateTime shown = session_.Record().start;
    const int year = period != nullptr ? YearOf(period->concessionStart) : YearOf(context_.clock.Today());
    const DateTime chosen = PickDateBelow(calendar_, dtInicio, year, shown);
    if (chosen == 0) return;
    session_.SetStart(chosen);
    Render();
}

void TfRecFerias::Mark()
{
    session_.Mark();
    Render();
    if (session_.Unsaved()) dtInicio->lineEdit()->setFocus();
}

void TfRecFerias::Save()
{
    CommitStart();
    session_.Save();
    Render();
}

void TfRecFerias::Undo()
{
    session_.Undo();
    Render();
}

void TfRecFerias::Delete()
{
    session_.Delete();
    Render();
}

void TfRecFerias::ShowDocument(const char* code, const std::string& path)
{
    if (code != nullptr) {
        context_.documents.SetDocumentCode(code);
        context_.documents.SetDocumentName(std::string("Férias ") + context_.DM.tblDOM.AsText("NOME"));
    } else {
        context_.documents.ClearDocumentCode();
    }
    if (showDocument_) showDocument_(path);
}

void TfRecFerias::Request(const char* templatePath)
{
    CommitStart();
    if (!session_.CheckStartForRequest()) return;
    ShowDocument(kVacationRequestCode, templatePath);
}

void TfRecFerias::Receipt()
{
    if (session_.State() != VacationRecordState::Browse) return;
    ShowDocument(kVacationReceiptCode, kVacationReceiptTemplate);
}

void TfRecFerias::Guide()
{
    if (!session_.PrepareGuide()) return;
    ShowDocument(kVacationGuideCode, VacationGuideTemplate(context_, session_.Record()));
}

void TfRecFerias::WorkCard()
{
    if (session_.State() != VacationRecordState::Browse) return;
    WorkCardRequest request;
    request.mode = WorkCardMode::Ferias;
    request.periodText = session_.WorkCardPeriodText();
    request.startDate = session_.Record().start;
    request.endDate = session_.Record().LastDay();
    workCard_.ShowRequest(request);
}

void TfRecFerias::reject()
{
    CommitStart();
    if (!session_.LeaveRecord()) return;
    session_.CloseTables();
    QDialog::reject();
}

}  // namespace kelvora::gui
