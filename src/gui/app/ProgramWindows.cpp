/*
 * Builds every task window of the program lazily and wires the main window's task tags to them.
 * Each WindowWhenNeeded member holds a factory lambda that runs on first dereference, and a lambda
 * may dereference other members, so asking for one window can make several. For example, the pay
 * window's links reach the occurrence map, which needs the occurrence helper and the page display.
 * The ViewerPageDisplay and the URL opener are made at once and shared by all windows. The
 * constructor only registers actions; no window exists until a task is clicked or an accessor is
 * called.
 */
#include "app/ProgramWindows.h"

#include "app/AppContext.h"
#include "app/MainTasks.h"
#include "app/TfMain.h"
#include "common/UrlOpener.h"
#include "documents/TfHTMLViewer.h"
#include "documents/ViewerPageDisplay.h"
#include "fgts/TfFGTS.h"
#include "fgts/TfGuias.h"
#include "fgts/TfOpcFGTS.h"
#include "fgts/TfSaldoFGTS.h"
#include "maintenance/TfBackup.h"
#include "maintenance/TfTools.h"
#include "documents/TfCTPS1.h"
#include "documents/TfFormularios.h"
#include "documents/TfParam.h"
#include "occurrences/TfAuxOcorr.h"
#include "occurrences/TfDetalheOcorr.h"
#include "occurrences/TfHCal.h"
#include "occurrences/TfMapa.h"
#include "payroll/TfAltSal.h"
#include "payroll/TfHistorico.h"
#include "payroll/TfHol.h"
#include "registration/RegistrationTasks.h"
#include "registration/RegistrationWindows.h"
#include "vacations/TfRecFerias.h"
#include "worktime/TfPonto.h"
#include "thirteenth/TfDecimoTerceiroNew.h"
#include "termination/TfDemissao.h"

namespace kelvora::gui {

namespace {

// The task tags of the main window that open the windows made here.
constexpr int kEmployerTag = 1;
constexpr int kEmployeeTag = 2;
constexpr int kContractTag = 3;
constexpr int kOccurrencesTag = 4;
constexpr int kMonthlyPayTag = 5;
constexpr int kVacationTag = 6;
constexpr int kThirteenthTag = 7;
constexpr int kAdvancesAndChangesTag = 9;
constexpr int kHistoryTag = 10;
constexpr int kFgtsTag = 11;
constexpr int kTerminationTag = 8;
constexpr int kFormsTag = 12;
constexpr int kToolsTag = 14;

}  // namespace

// Factories capture `this`, so they may refer to members declared later (fBackup_ uses fTools_).
// They run only after construction has finished, so declaration order does not constrain them.
ProgramWindows::ProgramWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain)
    : pages_(std::make_unique<ViewerPageDisplay>(viewer)),
      urls_(std::make_unique<DesktopUrlOpener>(context.messages)),
      fHCal_([&context] { return std::make_unique<TfHCal>(context.clock, context.holidays); }),
      registration_([this, &context, &fMain] {
          return std::make_unique<RegistrationWindows>(context, *fHCal_, *pages_, *urls_, &fMain);
      }),
      registrationTasks_([this, &context] {
          return std::make_unique<RegistrationTasks>(context, *registration_, *urls_);
      }),
      fAuxOcorr_([&context, &fMain] { return std::make_unique<TfAuxOcorr>(context, &fMain); }),
      fDetalheOcorr_([this, &context, &fMain] { return std::make_unique<TfDetalheOcorr>(context, *fHCal_, &fMain); }),
      fPonto_([this, &context, &fMain] { return std::make_unique<TfPonto>(context, *pages_, &fMain); }),
      fMapa_([this, &context, &fMain] {
          auto window = std::make_unique<TfMapa>(context, *fAuxOcorr_, *pages_, &fMain);
          // The map's time-record action opens the time record window on the chosen month, making
          // it first if needed.
          window->SetTimeRecordAction([this](int year, int month) { fPonto_->ExecuteOn(year, month); });
          return window;
      }),
      fAltSal_([this, &context, &fMain] {
          return std::make_unique<TfAltSal>(context, *fDetalheOcorr_, *registration_->fCTPS1, *pages_, &fMain);
      }),
      fHistorico_([this, &context, &fMain] { return std::make_unique<TfHistorico>(context, *pages_, &fMain); }),
      fHol_([this, &context, &viewer, &fMain] {
          // The pay window reaches other windows only through these callbacks, so it does not
          // depend on their types.
          TfHolLinks links;
          links.showDocument = [&viewer](const std::string& path) { viewer.ShowDocumentModal(path); };
          links.showFgtsBreakdown = [this](const FgtsBreakdown& amounts) {
              registration_->fFGTS->ShowBreakdown(amounts);
          };
          links.showOccurrenceMap = [this](int year, int month) { fMapa_->ExecuteOn(year, month); };
          // The salary-changes window serves two modes: "ALT" for salary changes and "ADN" for
          // advances.
          links.showSalaryChanges = [this] { fAltSal_->ExecuteMode("ALT"); };
          links.showAdvances = [this] { fAltSal_->ExecuteMode("ADN"); };
          return std::make_unique<TfHol>(context, std::move(links), &fMain);
      }),
      fRecFerias_([this, &context, &viewer, &fMain] {
          return std::make_unique<TfRecFerias>(
              context, *fHCal_, *registration_->fCTPS1,
              [&viewer](const std::string& path) { viewer.ShowDocumentModal(path); }, &fMain);
      }),
      fDecimoTerceiroNew_([this, &context, &fMain] {
          return std::make_unique<TfDecimoTerceiroNew>(context, *fHCal_, *pages_, &fMain);
      }),
      fGuias_([this, &context, &fMain] {
          return std::make_unique<TfGuias>(context, *pages_, *registration_->fOpcFGTS, &fMain);
      }),
      fDemissao_([this, &context, &fMain] {
          auto window = std::make_unique<TfDemissao>(context, *fHCal_, *pages_, *registration_->fCTPS1, &fMain);
          // The termination window asks two questions through these callbacks. Each returns
          // nullopt when the user gives no answer.
          window->SetDocumentQuestions(
              [this]() -> std::optional<Money> {
                  // With no FGTS balance window among the registration windows, no balance is
                  // asked and the answer is empty.
                  if (!registration_->fSaldoFGTS) return std::nullopt;
                  return registration_->fSaldoFGTS->AskBalance();
              },
              [this]() -> std::optional<FormParameters> {
                  // The parameters dialog runs in just-cause mode. A cancelled dialog gives
                  // nullopt, and only a confirmed one yields its parameters.
                  if (!fParam_->Execute(QStringLiteral("Aviso de demissão por justa causa"), kFormModeJustCause))
                      return std::nullopt;
                  return fParam_->Parameters();
              });
          return window;
      }),
      fParam_([&context, &fMain] { return std::make_unique<TfParam>(context, &fMain); }),
      fFormularios_([this, &context, &fMain] {
          return std::make_unique<TfFormularios>(context, *fParam_, *pages_, &fMain);
      }),
      // After a restore the tables are closed: the program ends.
      fBackup_([this, &context, &fMain] {
          auto window = std::make_unique<TfBackup>(context, &fMain);
          window->SetProgramEnd([this, &fMain] {
              // The tools window is closed only if it was ever made. Testing Made() avoids
              // creating it just to reject it, since the backup window is usually opened from it.
              if (fTools_.Made()) fTools_->reject();
              fMain.EndProgram();
          });
          return window;
      }),
      fTools_([this, &context, &fMain] { return std::make_unique<TfTools>(context, *urls_, *fBackup_, &fMain); })
{
    // Tags with no action registered here, such as 13, are handled by TfMain itself or answered
    // there with the not-available message.
    fMain.SetTaskAction(kEmployerTag, [this] { registrationTasks_->EmployerButton(); });
    fMain.SetTaskAction(kEmployeeTag, [this] { registrationTasks_->EmployeeButton(); });
    fMain.SetTaskAction(kContractTag, [this] { registrationTasks_->ContractButton(); });
    fMain.SetTaskAction(kOtherEmployeeTag, [this] { registrationTasks_->OtherButton(); });
    fMain.SetTaskAction(kOccurrencesTag, [this] { fMapa_->Execute(); });
    fMain.SetTaskAction(kMonthlyPayTag, [this] { fHol_->Execute(); });
    fMain.SetTaskAction(kAdvancesAndChangesTag, [this] { fAltSal_->Execute(); });
    fMain.SetTaskAction(kHistoryTag, [this] { fHistorico_->Execute(); });
    // Vacations: the salary in force at this moment, then the window.
    fMain.SetTaskAction(kVacationTag, [this, &context] {
        // The vacation window reads CurrentSalary, so it is refreshed from the salary in force at
        // the clock's present moment before every opening.
        context.selection.CurrentSalary = context.selection.SalaryAtDate(context.clock.Now());
        fRecFerias_->Execute();
    });
    fMain.SetTaskAction(kThirteenthTag, [this] { fDecimoTerceiroNew_->Execute(); });
    fMain.SetTaskAction(kFgtsTag, [this] { fGuias_->Execute(); });
    fMain.SetTaskAction(kTerminationTag, [this] { fDemissao_->Execute(); });
    fMain.SetTaskAction(kFormsTag, [this] { fFormularios_->Execute(); });
    fMain.SetTaskAction(kToolsTag, [this] { fTools_->Execute(); });
}

ProgramWindows::~ProgramWindows() = default;

// Each accessor makes its window on first use. Calling Registration() therefore builds the
// calendar helper and the registration windows if they are not already made.
RegistrationWindows& ProgramWindows::Registration() { return *registration_; }

TfParam& ProgramWindows::Param() { return *fParam_; }

TfPonto& ProgramWindows::TimeRecord() { return *fPonto_; }

}  // namespace kelvora::gui
