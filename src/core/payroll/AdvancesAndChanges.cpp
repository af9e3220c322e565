#include "payroll/AdvancesAndChanges.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "occurrences/OccurrenceTypes.h"

namespace kelvora {

AltSalMode AltSalModeFromText(const std::string& mode)
{
    return mode == "ALT" ? AltSalMode::SalaryChanges : AltSalMode::Advances;
}

AltSalModeLook AltSalLook(AltSalMode mode)
{
    if (mode == AltSalMode::SalaryChanges)
        return {kSalaryChange, "REGISTRO DE ALTERAÇÃO SALARIAL", "Novo salário:", "Nova alteração", true, false};
    return {kSalaryAdvance, "ADIANTAMENTO SALARIAL [VALE]", "Valor do adiantamento:",
            "Registrar adiantamento", false, true};
}

std::string AltSalCaption(AppContext& context)
{
    return GenderInflect(context.DM.tblDOM.AsText("SEXO"), "EMPREGADO") + ": "
           + context.selection.EmployeeName;
}

AltSalPanels ReadAltSalPanels(AppContext& context)
{
    AltSalPanels panels;
    const Cursor& contract = context.DM.tblCONTRATO;
    if (!contract.IsNull("ADMISSAO")) panels.admission = DateText(contract.AsDate("ADMISSAO"));
    panels.initialSalary = FormatMoneyN(contract.AsMoney("SALARIO"));
    panels.currentSalary = FormatMoneyN(context.selection.SalaryAtDate(context.clock.Today()));
    return panels;
}

void ShowAltSalList(AppContext& context, AltSalMode mode)
{
    context.selection.FilterOccurrences(AltSalLook(mode).type);
}

bool BeginNewValueOccurrence(AppContext& context, AltSalMode mode)
{
    if (!context.selection.ContractEditGuard()) return false;
    Cursor& rows = context.DM.tblOCORRENCIAS;
    if (!rows.Insert()) return false;
    const bool filled = rows.SetInteger("ID_DOM", context.selection.CurrentEmployee).ok()
                        && rows.SetDate("DATA", context.clock.Today()).ok()
                        && rows.SetInteger("TIPO", AltSalLook(mode).type).ok();
    if (!filled) rows.Cancel();
    return filled;
}

bool BeginEditValueOccurrence(AppContext& context)
{
    if (!context.selection.ContractEditGuard()) return false;
    return context.DM.tblOCORRENCIAS.Edit().ok();
}

void FinishValueOccurrence(AppContext& context)
{
    context.DM.SaveTable(context.DM.tblOCORRENCIAS);
}

bool DeleteValueOccurrence(AppContext& context)
{
    if (!context.selection.ContractEditGuard()) return false;
    Cursor& rows = context.DM.tblOCORRENCIAS;
    const bool hadRow = !rows.IsEmpty();
    const bool deleted = hadRow && context.DM.DeleteCurrentIfAny(rows).ok();
    context.DM.SaveTable(rows);
    return deleted;
}

bool AltSalDocumentButtonsEnabled(const Cursor& list)
{
    return list.State() == CursorState::Browse && !list.IsEmpty() && list.AsMoney("VALOR") > Money();
}

std::optional<SalaryChangeForCard> SalaryChangeForWorkCard(AppContext& context)
{
    Cursor& rows = context.DM.tblOCORRENCIAS;
    if (rows.State() == CursorState::Edit || rows.State() == CursorState::Insert) {
        if (const CursorResult posted = rows.Post(); !posted) {
            context.messages.ShowMsg(posted.message);
            return std::nullopt;
        }
    }
    if (rows.IsEmpty() || rows.AsMoney("VALOR").IsZero()) return std::nullopt;
    return SalaryChangeForCard{rows.AsDate("DATA"), rows.AsMoney("VALOR")};
}

}  // namespace kelvora
