#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class AppContext;
class Cursor;

// The rules of the window TfAltSal ("ADIANTAMENTOS E ALTERAÇÕES SALARIAIS"): salary changes (70)
// and salary advances (80) of the current employee, kept as occurrences in tblOCORRENCIAS.

// The window's two modes; the window keeps the text the callers set ("ALT" or "ADN").
enum class AltSalMode { SalaryChanges, Advances };

// "ALT" opens salary changes; any other text opens advances.
AltSalMode AltSalModeFromText(const std::string& mode);

// What switching to a mode shows.
struct AltSalModeLook {
    int type = 0;                 // occurrence type listed and written: 70 or 80
    std::string dialogTitle;      // title of TfDetalheOcorr (lbTitulo)
    std::string valueCaption;     // value caption of TfDetalheOcorr (lbCap)
    std::string newCaption;       // caption of bNew
    bool workCardVisible = false; // bCTPS "Anotação na CTPS"
    bool receiptVisible = false;  // bRecibo "Gerar recibo"
};
AltSalModeLook AltSalLook(AltSalMode mode);

// The header line: GenderInflect of "EMPREGADO" for the employee's SEXO, ": " and the name.
std::string AltSalCaption(AppContext& context);

// The three panels beside the list.
struct AltSalPanels {
    std::string admission;      // "Data de admissão:" the contract's ADMISSAO "dd/mm/yyyy" ("" when none)
    std::string initialSalary;  // "Salário inicial:" the contract's SALARIO "%.2n"
    std::string currentSalary;  // "Salário atual:" SalaryAtDate of today "%.2n"
};
AltSalPanels ReadAltSalPanels(AppContext& context);

// Restricts the list (tblOCORRENCIAS) to the employee's occurrences of the mode's type.
void ShowAltSalList(AppContext& context, AltSalMode mode);

// "Nova alteração" / "Registrar adiantamento": after ContractEditGuard, inserts an occurrence of
// the employee with today's date and the mode's type, for the value window. False when refused.
bool BeginNewValueOccurrence(AppContext& context, AltSalMode mode);

// "Editar detalhes": after ContractEditGuard, puts the selected row in edit for the value window.
// False when refused or when the list is empty.
bool BeginEditValueOccurrence(AppContext& context);

// After the value window closed (either way): writes tblOCORRENCIAS to its file, so the salary
// lookups see the change. The caller then refreshes "Salário atual".
void FinishValueOccurrence(AppContext& context);

// "Excluir registro": after ContractEditGuard, deletes the selected row (through the data
// module's confirmation) and writes the table. True when a row was deleted.
bool DeleteValueOccurrence(AppContext& context);

// bCTPS and bRecibo: only while the list is not being edited and the selected row's VALOR is
// above zero.
bool AltSalDocumentButtonsEnabled(const Cursor& list);

// The salary change handed to the work-card window (mode "AltSal") by bCTPS: a pending edit is
// posted first; nullopt (the window is not shown) when no row is selected or its amount is zero.
struct SalaryChangeForCard {
    DateTime date = 0;  // DATA of the change
    Money amount;       // the new salary, in reais
};
std::optional<SalaryChangeForCard> SalaryChangeForWorkCard(AppContext& context);

}  // namespace kelvora
