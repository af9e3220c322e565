#include "app/ProgramWindows.h"

#include "app/AppContext.h"
#include "app/MainTasks.h"
#include "app/TfMain.h"
#include "common/UrlOpener.h"
#include "documents/TfHTMLViewer.h"
#include "documents/ViewerPageDisplay.h"
#include "fgts/TfFGTS.h"
#include "occurrences/TfHCal.h"
#include "payroll/TfHol.h"
#include "registration/RegistrationTasks.h"
#include "registration/RegistrationWindows.h"

namespace kelvora::gui {

namespace {

// The task tags of the main window that open the windows made here.
constexpr int kEmployerTag = 1;
constexpr int kEmployeeTag = 2;
constexpr int kContractTag = 3;
constexpr int kMonthlyPayTag = 5;

}  // namespace

ProgramWindows::ProgramWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain)
    : pages_(std::make_unique<ViewerPageDisplay>(viewer)),
      urls_(std::make_unique<DesktopUrlOpener>(context.messages)),
      fHCal_(std::make_unique<TfHCal>(context.clock, context.holidays)),
      registration_(std::make_unique<RegistrationWindows>(context, *fHCal_, *pages_, *urls_, &fMain)),
      registrationTasks_(std::make_unique<RegistrationTasks>(context, *registration_, *urls_))
{
    const auto notAvailable = [&context] { context.messages.ShowMsg(std::string(kNotAvailableMessage)); };
    TfHolLinks links;
    links.showDocument = [&viewer](const std::string& path) { viewer.ShowDocumentModal(path); };
    links.showFgtsBreakdown = [this](const FgtsBreakdown& amounts) {
        registration_->fFGTS->ShowBreakdown(amounts);
    };
    // The occurrence map and the advances and salary changes come with their own windows.
    links.showOccurrenceMap = [notAvailable](int, int) { notAvailable(); };
    links.showSalaryChanges = notAvailable;
    links.showAdvances = notAvailable;
    fHol_ = std::make_unique<TfHol>(context, std::move(links), &fMain);

    RegistrationTasks& tasks = *registrationTasks_;
    fMain.SetTaskAction(kEmployerTag, [&tasks] { tasks.EmployerButton(); });
    fMain.SetTaskAction(kEmployeeTag, [&tasks] { tasks.EmployeeButton(); });
    fMain.SetTaskAction(kContractTag, [&tasks] { tasks.ContractButton(); });
    fMain.SetTaskAction(kOtherEmployeeTag, [&tasks] { tasks.OtherButton(); });
    TfHol& fHol = *fHol_;
    fMain.SetTaskAction(kMonthlyPayTag, [&fHol] { fHol.Execute(); });
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace kelvora::gui
