#include "registration/RegistrationWindows.h"

#include "app/AppContext.h"
#include "documents/TfCTPS1.h"
#include "fgts/TfFGTS.h"
#include "fgts/TfOpcFGTS.h"
#include "fgts/TfSaldoFGTS.h"
#include "registration/TfCadDom.h"
#include "registration/TfCadEmp.h"
#include "registration/TfContrato1.h"
#include "registration/TfSel_Emp.h"

namespace kelvora::gui {

RegistrationWindows::RegistrationWindows(AppContext& context, TfHCal& calendar, PageDisplay& pages,
                                         UrlOpener& urls, QWidget* parent)
{
    fSel_Emp = new TfSel_Emp(parent);
    fCadEmp = new TfCadEmp(context, pages, urls, parent);
    fCadDom = new TfCadDom(context, calendar, pages, urls, parent);
    fCTPS1 = new TfCTPS1(context, parent);
    fContrato1 = new TfContrato1(context, calendar, *fCTPS1, pages, parent);
    fOpcFGTS = new TfOpcFGTS(context, calendar, pages, parent);
    fSaldoFGTS = new TfSaldoFGTS(context.messages, parent);
    fFGTS = new TfFGTS(parent);

    fCadDom->SetList(fSel_Emp);
    TfCadDom* record = fCadDom;
    fSel_Emp->SetNewHandler([record] { record->ExecuteNew(); });
}

RegistrationWindows::~RegistrationWindows()
{
    // Windows whose parent went first are already gone (the pointers read null then).
    delete fFGTS;
    delete fSaldoFGTS;
    delete fOpcFGTS;
    delete fContrato1;
    delete fCTPS1;
    delete fCadDom;
    delete fCadEmp;
    delete fSel_Emp;
}

}  // namespace kelvora::gui
