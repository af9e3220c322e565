#include "registration/TfContrato1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/ContractRules.h"
#include "common/CalendarPick.h"
#include "common/ControlColours.h"
#include "common/CursorLink.h"
#include "common/DateFieldEdit.h"
#include "common/DateInput.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "common/PageDisplay.h"
#include "common/WindowInputFilter.h"
#include "common/WindowLook.h"
#include "documents/TemplatePaths.h"
#include "documents/TfCTPS1.h"
#include "documents/WorkCardAnnotations.h"
#include "registration/ContractRecord.h"
#include "registration/ContractValidation.h"
#include "registration/LawChecks.h"
#include "registration/TfJornada.h"
#include "registration/WeeklyHours.h"
#include "worktime/ScheduleForm.h"

namespace kelvora::gui {

namespace {

// The panel over the contract's data while the employee has no contract: hatched, with
// "Criar contrato" in the middle.
class HatchedPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const QRect shape = rect().adjusted(30, 20, -30, -20).translated(0, -16);
        painter.fillRect(shape, QBrush(QColor(150, 150, 170), Qt::BDiagPattern));
        painter.setPen(QColor(150, 150, 170));
        painter.drawRect(shape);
    }
};

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The salary as the edit shows it: "R$ 1.234,56"; empty when not filled in.
std::string SalaryDisplay(const Cursor& contract)
{
    if (contract.IsNull("SALARIO")) return {};
    return "R$ " + FormatMoneyN(contract.AsMoney("SALARIO"));
}

CursorResult StoreSalary(Cursor& contract, const std::string& text)
{
    if (Trim(text).empty()) return contract.SetNull("SALARIO");
    if (const auto refusal = SalaryTextRefusal(text))
        return CursorResult::Failure(CursorStatus::InvalidText, *refusal);
    return contract.SetMoney("SALARIO", SalaryFromText(text));
}

}  // namespace

TfContrato1::TfContrato1(AppContext& context, TfHCal& calendar, TfCTPS1& workCard,
                         PageDisplay& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      calendar_(calendar),
      workCard_(workCard),
      pages_(pages),
      link_(new CursorLink(context.DM.tblCONTRATO, context.messages, this)),
      keys_(new WindowInputFilter(this))
{
    setObjectName(QStringLiteral("fContrato1"));
    setWindowTitle(QStringLiteral("Contratação de empregado doméstico"));
    setModal(true);
    setFixedSize(640, 530);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("CONTRATO DE TRABALHO"), this));
    const auto namePanel = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; padding: 2px; }"));
        return label;
    };
    gbEmpregador = new QGroupBox(QStringLiteral("1. EMPREGADOR"), this);
    pNomeEmp = namePanel("pNomeEmp");
    (new QVBoxLayout(gbEmpregador))->addWidget(pNomeEmp);
    gbEmpregado = new QGroupBox(QStringLiteral("2. EMPREGADO"), this);
    pNomeDom = namePanel("pNomeDom");
    (new QVBoxLayout(gbEmpregado))->addWidget(pNomeDom);
    layout->addWidget(gbEmpregador);
    layout->addWidget(gbEmpregado);

    gbContrato = new QGroupBox(QStringLiteral("3. DADOS DO CONTRATO DE TRABALHO"), this);
    auto* grid = new QGridLayout(gbContrato);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setVerticalSpacing(4);
    CursorLink& link = *link_;
    dtAdmissao = new DateFieldEdit(gbContrato);
    dtAdmissao->setObjectName(QStringLiteral("dtAdmissao"));
    link.BindDate(dtAdmissao, "ADMISSAO", context_.clock);
    deSalario = new QLineEdit(gbContrato);
    deSalario->setObjectName(QStringLiteral("deSalario"));
    EditBehaviour salary;
    salary.display = SalaryDisplay;
    salary.store = StoreSalary;
    link.BindEdit(deSalario, "SALARIO", salary);
    deHoras = new QLineEdit(gbContrato);
    deHoras->setObjectName(QStringLiteral("deHoras"));
    deHoras->setMaxLength(5);
    deHoras->setToolTip(QStringLiteral("Horas de trabalho por semana; até 25 é tempo parcial, com menos dias de "
                                       "férias. Em branco: tempo integral."));
    EditBehaviour hours;
    hours.allowedCharacters = QStringLiteral("0123456789,");
    hours.store = StoreWeeklyHours;
    link.BindEdit(deHoras, "HORAS_SEMANA", hours);
    dbEstab = new QLineEdit(gbContrato);
    dbEstab->setObjectName(QStringLiteral("dbEstab"));
    dbEstab->setMaxLength(70);
    EditBehaviour upper;
    upper.upperCase = true;
    link.BindEdit(dbEstab, "TIPOESTAB", upper);
    cbCargo = new QComboBox(gbContrato);
    cbCargo->setObjectName(QStringLiteral("cbCargo"));
    link.BindCombo(cbCargo, "CARGO");
    cbExp = new QCheckBox(QStringLiteral("Contrato de experiência"), gbContrato);
    cbExp->setObjectName(QStringLiteral("cbExp"));
    link.BindCheck(cbExp, "EXPERIENCIA");
    pPrazo = new QWidget(gbContrato);
    pPrazo->setObjectName(QStringLiteral("pPrazo"));
    auto* prazoLayout = new QHBoxLayout(pPrazo);
    prazoLayout->setContentsMargins(0, 0, 0, 0);
    prazoLayout->addWidget(new QLabel(QStringLiteral("Prazo:"), pPrazo));
    cbPrazo = new QComboBox(pPrazo);
    cbPrazo->setObjectName(QStringLiteral("cbPrazo"));
    for (const std::string& term : kExperienceTerms) cbPrazo->addItem(QString::fromStdString(term));
    link.BindCombo(cbPrazo, "PRAZO");
    prazoLayout->addWidget(cbPrazo, 1);

    grid->addWidget(new QLabel(QStringLiteral("Data de admissão:"), gbContrato), 0, 0);
    grid->addWidget(dtAdmissao, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Valor do salário:"), gbContrato), 0, 2);
    grid->addWidget(deSalario, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Horas por semana:"), gbContrato), 1, 0);
    grid->addWidget(deHoras, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(em branco: tempo integral; até 25: tempo parcial)"), gbContrato), 1, 2,
                    1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tipo de estabelecimento: (residência, sítio, chácara, outros)"),
                               gbContrato), 2, 0, 1, 4);
    grid->addWidget(dbEstab, 3, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Cargo [Segundo a CBO - Classificação Brasileira de Ocupações]:"),
                               gbContrato), 4, 0, 1, 4);
    grid->addWidget(cbCargo, 5, 0, 1, 4);
    grid->addWidget(cbExp, 6, 0, 1, 2);
    grid->addWidget(pPrazo, 6, 2, 1, 2);
    lbJornada = new QLabel(gbContrato);
    lbJornada->setObjectName(QStringLiteral("lbJornada"));
    lbJornada->setWordWrap(true);
    bJornada = Button(QStringLiteral("Jornada de trabalho..."), "bJornada", gbContrato);
    bJornada->setToolTip(QStringLiteral("Os horários combinados, a escala 12×36 e o banco de horas"));
    grid->addWidget(new QLabel(QStringLiteral("Jornada:"), gbContrato), 7, 0);
    grid->addWidget(lbJornada, 7, 1, 1, 2);
    grid->addWidget(bJornada, 7, 3);
    grid->setRowStretch(8, 1);
    fJornada = new TfJornada(context_, this);
    layout->addWidget(gbContrato, 1);

    // The no-contract panel covers the contract section, inside its frame.
    pSemC = new HatchedPanel(gbContrato);
    pSemC->setObjectName(QStringLiteral("pSemC"));
    bCriar = Button(QStringLiteral("Criar contrato"), "bCriar", pSemC);

    auto* buttons = new QHBoxLayout;
    bAjuda = new QToolButton(this);
    bAjuda->setObjectName(QStringLiteral("bAjuda"));
    bAjuda->setText(QStringLiteral("?"));
    bAjuda->setToolTip(QStringLiteral("Perguntas e respostas sobre a contratação"));
    bCTPS = Button(QStringLiteral("Anotação na CTPS"), "bCTPS", this);
    bVisualizar = Button(QStringLiteral("Visualizar"), "bVisualizar", this);
    bVisualizar->setToolTip(QStringLiteral("O contrato de trabalho, pronto para imprimir"));
    bSave = Button(QStringLiteral("Salvar"), "bSave", this);
    bSave->setToolTip(QStringLiteral("[Ctrl-S] Salvar as modificações"));
    bFechar = Button(QStringLiteral("Fechar"), "bFechar", this);
    buttons->addWidget(bAjuda);
    buttons->addWidget(bCTPS);
    buttons->addWidget(bVisualizar);
    buttons->addStretch();
    buttons->addWidget(bSave);
    buttons->addWidget(bFechar);
    buttons->setSpacing(6);
    for (QPushButton* button : {bCTPS, bVisualizar, bSave, bFechar}) button->setMinimumWidth(96);
    layout->addLayout(buttons);
    // The record windows' look: bold section titles, the data in navy.
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"
                                 "QGroupBox QLineEdit, QGroupBox QComboBox { color: navy; font-weight: bold; }"
                                 "QGroupBox QLabel, QGroupBox QCheckBox { font-weight: normal; }"));

    connect(bCriar, &QPushButton::clicked, this, &TfContrato1::CreateContract);
    connect(bSave, &QPushButton::clicked, this, &TfContrato1::Save);
    connect(bFechar, &QPushButton::clicked, this, &TfContrato1::reject);
    connect(bCTPS, &QPushButton::clicked, this, &TfContrato1::ShowWorkCard);
    connect(bVisualizar, &QPushButton::clicked, this, &TfContrato1::ShowContractDocument);
    connect(bJornada, &QPushButton::clicked, this, &TfContrato1::EditSchedule);
    connect(bAjuda, &QToolButton::clicked, this, [this] { pages_.ShowPage("help/Resp-01-08.html"); });
    connect(dtAdmissao, &DateFieldEdit::calendarRequested, this, &TfContrato1::PickAdmissionDate);
    connect(link_, &CursorLink::stateChanged, this, [this] { ButtonState(); });
    connect(link_, &CursorLink::recordChanged, this, [this] {
        ShowTermPanel();
        ShowSchedule();
    });
    connect(link_, &CursorLink::fieldChanged, this, [this](const QString& field) {
        if (field == QLatin1String("EXPERIENCIA")) ShowTermPanel();
        if (field == QLatin1String("HORAS_SEMANA") || field == QLatin1String("JORNADA")) ShowSchedule();
        if (field == QLatin1String("PRAZO")) SyncExperienceDays(context_.DM.tblCONTRATO);
    });
    // The window answers Escape (close) and Enter (next field) only.
    keys_->SetKeyHandler([this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        return false;
    });
}

bool TfContrato1::Editing() const
{
    const CursorState state = context_.DM.tblCONTRATO.State();
    return state == CursorState::Edit || state == CursorState::Insert;
}

void TfContrato1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    keys_->Install();
    Selection& selection = context_.selection;
    selection.PositionCurrentRows();

    const TDM& dm = context_.DM;
    pNomeEmp->setText(QStringLiteral(" ") + QString::fromStdString(dm.tblEMP.AsText("NOME")));
    pNomeDom->setText(QStringLiteral(" ") + QString::fromStdString(dm.tblDOM.AsText("NOME")));
    gbEmpregador->setTitle(QString::fromStdString(GenderInflect(dm.tblEMP.AsText("SEXO"), "EMPREGADOR")));
    gbEmpregado->setTitle(QString::fromStdString(GenderInflect(dm.tblDOM.AsText("SEXO"), "EMPREGADO")));

    cbCargo->clear();
    for (const std::string& item : LoadOccupations(context_.Paths().OccupationsFile()))
        cbCargo->addItem(QString::fromStdString(item));

    pSemC->setGeometry(3, 25, gbContrato->width() - 7, gbContrato->height() - 30);
    bCriar->adjustSize();
    bCriar->move((pSemC->width() - bCriar->width()) / 2, pSemC->height() / 2 - 10 - bCriar->height() / 2);

    Cursor& contract = context_.DM.tblCONTRATO;
    const bool found = contract.Locate("ID_DOM", {Value::Int(selection.CurrentEmployee)});
    link_->Refresh();
    pSemC->setVisible(!found);
    pSemC->raise();
    ShowTermPanel();
    ShowSchedule();
    ButtonState();
}

void TfContrato1::ShowSchedule()
{
    const Cursor& contract = context_.DM.tblCONTRATO;
    lbJornada->setText(QString::fromStdString(
        ScheduleSummary(ScheduleOfContract(contract.AsText("JORNADA"), contract.AsFloat("HORAS_SEMANA")))));
}

void TfContrato1::EditSchedule()
{
    if (!context_.selection.ContractEditGuard()) return;
    if (!link_->CommitPending()) return;
    Cursor& contract = context_.DM.tblCONTRATO;
    if (contract.IsEmpty()) return;
    const std::optional<ContractSchedule> schedule =
        fJornada->Execute(ScheduleOfContract(contract.AsText("JORNADA"), contract.AsFloat("HORAS_SEMANA")));
    if (!schedule) return;
    if (contract.State() == CursorState::Browse) contract.Edit();
    // A locked contract (terminated) stays in browse: the cursor said why.
    if (!Editing()) return;
    const CursorResult stored = contract.SetText("JORNADA", ScheduleText(*schedule));
    if (!stored && !stored.message.empty()) context_.messages.ShowMsg(stored.message);
    ShowSchedule();
    ButtonState();
}

void TfContrato1::ShowTermPanel()
{
    pPrazo->setVisible(context_.DM.tblCONTRATO.AsText("EXPERIENCIA") == "S");
}

void TfContrato1::ButtonState()
{
    const bool editing = Editing();
    const bool hasContract = !context_.DM.tblCONTRATO.IsEmpty();
    bSave->setEnabled(editing);
    bCTPS->setEnabled(!editing && hasContract);
    bJornada->setEnabled(hasContract);
    bVisualizar->setEnabled(!editing && hasContract);
    PaintButtonRow({bCTPS, bVisualizar, bSave, bFechar, bCriar});
}

std::string TfContrato1::SalaryText() const
{
    return deSalario->text().toStdString();
}

void TfContrato1::CreateContract()
{
    const CursorResult created =
        kelvora::CreateContract(context_.DM.tblCONTRATO, context_.selection.CurrentEmployee);
    if (!created) {
        if (!created.message.empty()) context_.messages.ShowMsg(created.message);
        return;
    }
    pSemC->hide();
    dtAdmissao->setFocus();
}

void TfContrato1::Save()
{
    if (!context_.selection.ContractEditGuard()) return;
    if (!link_->CommitPending()) return;
    Cursor& contract = context_.DM.tblCONTRATO;
    const ContractFacts facts = ReadContractFacts(contract, SalaryText());
    if (!ValidateContract(facts, context_.messages).empty()) return;
    if (!Editing()) return;
    const Cursor& employee = context_.DM.tblDOM;
    const std::optional<DateTime> birth =
        employee.IsEmpty() || employee.IsNull("DATANASC") ? std::nullopt : std::optional(employee.AsDate("DATANASC"));
    if (RefuseUnderageAdmission(context_, birth, *facts.admissao)) return;
    const CursorResult posted = contract.Post();
    if (!posted && !posted.message.empty()) context_.messages.ShowMsg(posted.message);
    if (posted) WarnBelowMinimumWage(context_, SalaryFromText(facts.salaryText), *facts.admissao);
}

void TfContrato1::ShowWorkCard()
{
    if (!link_->CommitPending()) return;
    Cursor& contract = context_.DM.tblCONTRATO;
    if (!ValidateContract(ReadContractFacts(contract, SalaryText()), context_.messages).empty()) return;
    const WorkCardRequest request = ContractWorkCardRequest(contract);
    context_.selection.Experience = request.term;
    workCard_.ShowRequest(request);
}

void TfContrato1::ShowContractDocument()
{
    context_.DM.tblEMP.Locate("ID", {Value::Int(context_.selection.CurrentEmployer)});
    context_.documents.ClearDocumentCode();
    pages_.ShowPage(kContractTemplate);
}

void TfContrato1::PickAdmissionDate()
{
    if (context_.DM.tblCONTRATO.IsEmpty()) return;
    const std::string text = dtAdmissao->lineEdit()->text().trimmed().toStdString();
    const DateReading typed = ReadTypedDate(text, context_.clock.Today());
    const DateTime shown = typed.ok ? typed.date : context_.clock.Today();
    const DateTime chosen = PickDateBelow(calendar_, dtAdmissao, 0, shown);
    if (chosen != 0) link_->PutText(dtAdmissao, QString::fromStdString(DateText(chosen)));
}

void TfContrato1::reject()
{
    link_->CommitPending();
    if (Editing()) {
        const int answer = context_.messages.AskMsg("Você deseja salvar as alterações?", "SNC");
        if (answer == kAnswerCancel) return;
        if (answer == kAnswerNo) {
            context_.DM.tblCONTRATO.Cancel();
        } else {
            Save();
            if (Editing()) return;  // a failed validation keeps the window open
        }
    }
    QDialog::reject();
}

void TfContrato1::done(int result)
{
    keys_->Remove();
    context_.DM.SaveTable(context_.DM.tblCONTRATO);
    QDialog::done(result);
}

}  // namespace kelvora::gui
