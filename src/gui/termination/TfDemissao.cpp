#include "termination/TfDemissao.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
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
#include "documents/TemplatePaths.h"
#include "documents/TfCTPS1.h"
#include "termination/TerminationCalculationPage.h"
#include "termination/TerminationDocuments.h"
#include "termination/TerminationTemplates.h"
#include "termination/TerminationExistingPage.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationLetters.h"
#include "termination/TerminationMemory.h"
#include "termination/TerminationNoticePage.h"
#include "termination/TerminationOtherPage.h"
#include "termination/TerminationPageParts.h"
#include "termination/TerminationReasonPage.h"
#include "termination/TerminationResignationPage.h"
#include "termination/TerminationStore.h"

namespace kelvora::gui {

namespace {

const char* const kMainHelp = "help\\AjudaRescisao.html";

// One size for every page, so the window does not jump as the flow moves; it fits a 1280x720
// screen with a taskbar and the window's frame. The calculation's list scrolls within it.
constexpr int kWindowWidth = 780;
constexpr int kWindowHeight = 600;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString DateOrEmpty(DateTime date) { return date > 0 ? Q(DateText(date)) : QString(); }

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
    lbEmpregado = WindowHeading(QString(), this);
    lbEmpregado->setObjectName(QStringLiteral("lbEmpregado"));
    layout->addWidget(lbEmpregado);
    lbMotivo = NamedLabel("lbMotivo", QString(), this);
    PaintControl(lbMotivo, colours::kWhite, colours::kNavy);
    lbMotivo->setIndent(4);
    // Hidden on the reason page, the reason's line keeps its room: the pages do not move.
    lbMotivo->setFixedHeight(lbMotivo->fontMetrics().height() + 4);
    QSizePolicy keepRoom = lbMotivo->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lbMotivo->setSizePolicy(keepRoom);
    layout->addWidget(lbMotivo);

    pcPaginas = new QStackedWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    reasonPage_ = new TerminationReasonPage;
    noticePage_ = new TerminationNoticePage;
    calculationPage_ = new TerminationCalculationPage;
    resignationPage_ = new TerminationResignationPage;
    otherPage_ = new TerminationOtherPage;
    existingPage_ = new TerminationExistingPage;
    // In the order of TerminationPage.
    for (QWidget* page : std::initializer_list<QWidget*>{reasonPage_, noticePage_, calculationPage_, resignationPage_,
                                                         otherPage_, existingPage_})
        pcPaginas->addWidget(page);
    layout->addWidget(pcPaginas, 1);

    auto* help = PageButton("bAjuda", QStringLiteral(" Ajuda"), this);
    auto* close = PageButton("bFechar", QStringLiteral("Fechar"), this);
    layout->addLayout(PageButtonRow({help}, {close}));
    connect(help, &QPushButton::clicked, this, [this] { pages_.ShowPage(kMainHelp); });
    connect(close, &QPushButton::clicked, this, &TfDemissao::reject);
    ConnectReasonAndNoticePages();
    ConnectOtherPages();
    setFixedSize(kWindowWidth, kWindowHeight);
    RegisterTerminationDocumentFillers(context_, state_);
}

TfDemissao::~TfDemissao() = default;

void TfDemissao::ConnectReasonAndNoticePages()
{
    connect(reasonPage_, &TerminationReasonPage::reasonClicked, this, &TfDemissao::ReasonClicked);
    connect(reasonPage_, &TerminationReasonPage::advanceClicked, this, &TfDemissao::AdvanceFromReason);

    TerminationNoticePage* notice = noticePage_;
    connect(notice, &TerminationNoticePage::workedClicked, this, [this] { NoticeBoxClicked(true); });
    connect(notice, &TerminationNoticePage::paidClicked, this, [this] { NoticeBoxClicked(false); });
    connect(notice, &TerminationNoticePage::dateEdited, this, [this] { DateTyped(noticePage_->DateField()); });
    connect(notice, &TerminationNoticePage::dateCalendarRequested, this, [this] { PickDate(noticePage_->DateField()); });
    connect(notice, &TerminationNoticePage::childBirthEdited, this, &TfDemissao::ChildBirthTyped);
    connect(notice, &TerminationNoticePage::childBirthCalendarRequested, this, &TfDemissao::PickChildBirth);
    connect(notice, &TerminationNoticePage::letterClicked, this, &TfDemissao::ShowLetter);
    connect(notice, &TerminationNoticePage::helpClicked, this,
            [this] { pages_.ShowPage("help\\RescisaoSemJustaCausa.html"); });
    connect(notice, &TerminationNoticePage::backClicked, this, &TfDemissao::Back);
    connect(notice, &TerminationNoticePage::advanceClicked, this, [this] {
        if (TakeDate(noticePage_->DateField())) Advance(flow_.AdvanceFromNotice());
    });

    TerminationResignationPage* resignation = resignationPage_;
    connect(resignation, &TerminationResignationPage::boxClicked, this, &TfDemissao::ResignationBoxClicked);
    connect(resignation, &TerminationResignationPage::dateEdited, this,
            [this] { DateTyped(resignationPage_->DateField()); });
    connect(resignation, &TerminationResignationPage::dateCalendarRequested, this,
            [this] { PickDate(resignationPage_->DateField()); });
    connect(resignation, &TerminationResignationPage::letterClicked, this, &TfDemissao::ShowLetter);
    connect(resignation, &TerminationResignationPage::helpClicked, this,
            [this] { pages_.ShowPage("help\\RescisaoPedido.html"); });
    connect(resignation, &TerminationResignationPage::backClicked, this, &TfDemissao::Back);
    connect(resignation, &TerminationResignationPage::advanceClicked, this, [this] {
        if (TakeDate(resignationPage_->DateField())) Advance(flow_.AdvanceFromResignation());
    });
}

void TfDemissao::ConnectOtherPages()
{
    TerminationOtherPage* other = otherPage_;
    connect(other, &TerminationOtherPage::dateEdited, this, [this] { DateTyped(otherPage_->DateField()); });
    connect(other, &TerminationOtherPage::dateCalendarRequested, this, [this] { PickDate(otherPage_->DateField()); });
    connect(other, &TerminationOtherPage::causeChosen, this, [this](int cause) { state_.justCauseCause = cause; });
    connect(other, &TerminationOtherPage::letterClicked, this, &TfDemissao::ShowLetter);
    connect(other, &TerminationOtherPage::helpClicked, this, [this] {
        pages_.ShowPage(flow_.Reason() == TerminationReason::Death ? "help\\RescisaoFalec.html"
                                                                   : "help\\RescisaoAposent.html");
    });
    connect(other, &TerminationOtherPage::backClicked, this, &TfDemissao::Back);
    connect(other, &TerminationOtherPage::advanceClicked, this, &TfDemissao::AdvanceFromOther);

    connect(existingPage_, &TerminationExistingPage::deleteClicked, this, &TfDemissao::DeleteRecord);
    connect(existingPage_, &TerminationExistingPage::calculateClicked, this,
            [this] { Advance(flow_.CalculateExisting()); });

    TerminationCalculationPage* calculation = calculationPage_;
    connect(calculation, &TerminationCalculationPage::trctClicked, this,
            [this] { ShowDocument(kTrctCode, kTrctTemplate); });
    connect(calculation, &TerminationCalculationPage::gpsClicked, this, [this] {
        ShowDocument(kTerminationGpsCode, TerminationGpsTemplate(state_.result));
    });
    connect(calculation, &TerminationCalculationPage::darfClicked, this,
            [this] { ShowDocument(kTerminationDarfCode, kDarfTemplate); });
    connect(calculation, &TerminationCalculationPage::fgtsClicked, this, &TfDemissao::ShowFgtsGuide);
    connect(calculation, &TerminationCalculationPage::workCardClicked, this, &TfDemissao::ShowWorkCard);
    connect(calculation, &TerminationCalculationPage::memoryClicked, this,
            [this] { ShowDocument(kTerminationMemoryCode, kTerminationMemoryTemplate); });
    connect(calculation, &TerminationCalculationPage::backClicked, this, &TfDemissao::Back);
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
    for (int r = 1; r <= TerminationReasonPage::kReasons; ++r)
        reasonPage_->EnableReason(r, flow_.ReasonEnabled(static_cast<TerminationReason>(r)));
    ClearPages();
    ShowFlowPage();
}

void TfDemissao::ClearPages()
{
    noticePage_->ShowBoxes(false, false, QString());
    resignationPage_->ShowBox(0, QString());
    for (DateFieldEdit* field : {noticePage_->DateField(), resignationPage_->DateField(), otherPage_->DateField()})
        field->lineEdit()->clear();
    otherPage_->ClearCause();
}

void TfDemissao::LayOutNow()
{
    for (QLayout* laidOut : {pcPaginas->currentWidget()->layout(), layout()}) {
        laidOut->invalidate();
        laidOut->activate();
    }
}

void TfDemissao::ShowFlowPage()
{
    const TerminationPage page = flow_.Page();
    const TerminationReason reason = flow_.Reason();
    pcPaginas->setCurrentIndex(static_cast<int>(page));

    lbMotivo->setText(Q(ReasonCaption(reason)));
    lbMotivo->setVisible(reason != TerminationReason::None);
    const QString dateText = DateOrEmpty(flow_.Record().date);
    switch (page) {
    case TerminationPage::Reason:
        reasonPage_->ShowChoice(static_cast<int>(reason), flow_.CanAdvanceFromReason());
        break;
    case TerminationPage::Notice:
        noticePage_->ShowPregnancy(reason == TerminationReason::PregnantDismissal, DateOrEmpty(flow_.Record().childBirth));
        noticePage_->DateField()->lineEdit()->setText(dateText);
        RefreshNoticeDates();
        break;
    case TerminationPage::Resignation:
        resignationPage_->DateField()->lineEdit()->setText(dateText);
        RefreshNoticeDates();
        break;
    case TerminationPage::OtherReasons: {
        TerminationOtherView view;
        view.dateLabel = Q(flow_.OtherDateLabel());
        view.date = dateText;
        view.dateEditable = flow_.OtherDateEditable();
        view.notes = Q(flow_.ExperienceNotes(context_.DM.tblCONTRATO.AsText("PRAZO")));
        view.justCause = reason == TerminationReason::JustCause;
        view.reasonHelp = reason == TerminationReason::Death || reason == TerminationReason::Retirement;
        otherPage_->Show(view);
        break;
    }
    case TerminationPage::Existing:
        existingPage_->Show(Q(flow_.ExistingReasonText()), Q(flow_.ExistingNoticeText()), dateText);
        lbMotivo->setVisible(false);
        break;
    case TerminationPage::Calculation:
        break;
    }
    LayOutNow();
}

void TfDemissao::RefreshNoticeDates()
{
    const QString separation = DateOrEmpty(flow_.NoticeSeparationShown());
    if (flow_.Page() == TerminationPage::Notice)
        noticePage_->ShowBoxes(flow_.WorkedNoticeChecked(), flow_.PaidNoticeChecked(), separation);
    else if (flow_.Page() == TerminationPage::Resignation)
        resignationPage_->ShowBox(flow_.ResignationBox(), separation);
    state_.workedNoticeBox = flow_.WorkedNoticeChecked();
    state_.paidNoticeBox = flow_.PaidNoticeChecked();
    state_.resignationBox = flow_.ResignationBox();
}

void TfDemissao::ReasonClicked(int reason, bool checked)
{
    flow_.CheckReason(checked ? static_cast<TerminationReason>(reason) : TerminationReason::None);
    ShowFlowPage();
}

void TfDemissao::NoticeBoxClicked(bool worked)
{
    if (worked) flow_.CheckWorkedNotice();
    else flow_.CheckPaidNotice();
    RefreshNoticeDates();
}

void TfDemissao::ResignationBoxClicked(int box)
{
    flow_.CheckResignationBox(box);
    RefreshNoticeDates();
}

void TfDemissao::ChildBirthTyped()
{
    const std::string text = noticePage_->ChildBirthField()->lineEdit()->text().trimmed().toStdString();
    const DateReading reading = ReadTypedDate(text, context_.clock.Today());
    flow_.SetChildBirth(reading.ok ? reading.date : 0);
}

void TfDemissao::PickChildBirth()
{
    DateFieldEdit* field = noticePage_->ChildBirthField();
    const DateTime shown = flow_.Record().childBirth > 0 ? flow_.Record().childBirth : context_.clock.Today();
    const DateTime chosen = PickDateBelow(calendar_, field, 0, shown);
    if (chosen == 0) return;
    field->lineEdit()->setText(Q(DateText(chosen)));
    flow_.SetChildBirth(chosen);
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
    if (!TakeDate(otherPage_->DateField())) return;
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
    ClearPages();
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
    calculationPage_->Show(result);
    LayOutNow();
}

void TfDemissao::Back()
{
    flow_.Back();
    ShowFlowPage();
}

void TfDemissao::ShowLetter()
{
    // The letters ask for a date on or after the admission.
    DateFieldEdit* field = flow_.Page() == TerminationPage::Notice        ? noticePage_->DateField()
                           : flow_.Page() == TerminationPage::Resignation ? resignationPage_->DateField()
                                                                          : otherPage_->DateField();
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
        state_.justCauseCause = otherPage_->Cause();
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
    const TerminationDocumentChoice letter =
        TerminationLetterOf(flow_.Page(), flow_.WorkedNoticeChecked(), flow_.ResignationBox());
    ShowDocument(letter.code, letter.templatePath);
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
        ShowDocument(kTerminationGrfcCode, TerminationFgtsGuideTemplate(state_.result));
        return;
    }
    if (askBalance_) {
        const std::optional<Money> balance = askBalance_();
        if (!balance) return;
        state_.fgtsBalance = *balance;
    }
    state_.grfc = GatherGrfcInputs(context_, state_);
    ShowDocument(kTerminationGrfcCode, TerminationFgtsGuideTemplate(state_.result));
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
