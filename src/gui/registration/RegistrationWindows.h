#pragma once

#include <QPointer>

class QWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;
class TfCadDom;
class TfCadEmp;
class TfContrato1;
class TfCTPS1;
class TfFGTS;
class TfHCal;
class TfOpcFGTS;
class TfSaldoFGTS;
class TfSel_Emp;
class UrlOpener;

// The windows of the registration: employee list, employer and employee records, hiring contract,
// work-card annotations, and the FGTS option, breakdown and balance windows. Made once, in the
// order the program makes them, and kept for the program's life. The context, the calendar, the
// page display and the URL opener must outlive them.
struct RegistrationWindows {
    RegistrationWindows(AppContext& context, TfHCal& calendar, PageDisplay& pages, UrlOpener& urls,
                        QWidget* parent = nullptr);
    ~RegistrationWindows();
    RegistrationWindows(const RegistrationWindows&) = delete;
    RegistrationWindows& operator=(const RegistrationWindows&) = delete;

    QPointer<TfSel_Emp> fSel_Emp;
    QPointer<TfCadEmp> fCadEmp;
    QPointer<TfCadDom> fCadDom;
    QPointer<TfCTPS1> fCTPS1;
    QPointer<TfContrato1> fContrato1;
    QPointer<TfOpcFGTS> fOpcFGTS;
    QPointer<TfSaldoFGTS> fSaldoFGTS;
    QPointer<TfFGTS> fFGTS;
};

}  // namespace kelvora::gui
