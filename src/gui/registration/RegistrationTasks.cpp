#include "registration/RegistrationTasks.h"

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "common/UrlOpener.h"
#include "fgts/TfOpcFGTS.h"
#include "registration/ContractRecord.h"
#include "registration/RegistrationWindows.h"
#include "registration/TfCadDom.h"
#include "registration/TfCadEmp.h"
#include "registration/TfContrato1.h"
#include "registration/TfSel_Emp.h"

namespace kelvora::gui {

RegistrationTasks::RegistrationTasks(AppContext& context, RegistrationWindows& windows,
                                     UrlOpener& urls)
    : context_(context), windows_(windows), urls_(urls)
{
}

bool RegistrationTasks::EmployerButton()
{
    if (!windows_.fCadEmp->Execute()) return false;
    Selection& selection = context_.selection;
    selection.SelectEmployer();
    selection.ExperienceReminder();
    selection.PositionCurrentRows();
    return true;
}

bool RegistrationTasks::EmployeeButton()
{
    Selection& selection = context_.selection;
    if (selection.CurrentEmployer <= 0) {
        context_.messages.ShowMsg("Você precisa, antes, cadastrar um empregador");
        return false;
    }
    if (!windows_.fCadDom->Execute()) return false;
    selection.SelectEmployee();
    selection.ExperienceReminder();
    selection.PositionCurrentRows();
    return true;
}

void RegistrationTasks::ContractButton()
{
    Selection& selection = context_.selection;
    TDM& dm = context_.DM;
    if (selection.CurrentEmployer <= 0) {
        context_.messages.ShowMsg("Você precisa inicialmente cadastrar o empregador.\n"
                                  "O primeiro botão dá acesso a essa função.");
        return;
    }
    if (selection.CurrentEmployee <= 0) {
        context_.messages.ShowMsg("Você precisa antes cadastrar ou selecionar um empregado.\n"
                                  "O segundo botão dá acesso a essa função.");
        return;
    }
    const bool wasFilled = selection.ContractFilled;
    const bool hadFgts = wasFilled && dm.tblCONTRATO.AsText("COM_FGTS") == "S";

    windows_.fContrato1->exec();
    selection.PositionCurrentRows();

    if (!wasFilled && selection.ContractFilled) windows_.fOpcFGTS->Execute();

    const bool hasFgts = selection.ContractFilled && dm.tblCONTRATO.AsText("COM_FGTS") == "S";
    if (ShouldOfferEsocial(hadFgts, hasFgts) && context_.messages.AskMsg(kEsocialQuestion, "SN") == kAnswerYes) {
        ConfigurationFile configuration(context_.Paths().configurationFile);
        urls_.OpenUrl(configuration.URL_CEI());
    }
    selection.RefreshContractState();
}

void RegistrationTasks::OtherButton()
{
    Selection& selection = context_.selection;
    TfSel_Emp& list = *windows_.fSel_Emp;
    list.SetNewVisible(true);
    list.SetDataSource(context_.DM.tblDOM);
    list.exec();
    selection.SelectEmployee();
    if (selection.CurrentEmployer > 0 && selection.CurrentEmployee > 0) selection.ExperienceReminder();
    selection.PositionCurrentRows();
}

}  // namespace kelvora::gui
