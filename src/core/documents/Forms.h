#pragma once

#include <array>
#include <string>

#include "common/DateTime.h"
#include "documents/DocumentService.h"
#include "documents/FormParameters.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

class Clock;

// The documents of "FORMULÁRIOS E RECIBOS": codes and templates.
inline constexpr const char* kWarningLetterCode = "CB_DocAdv";
inline constexpr const char* kWorkCardReceiptCode = "CB_DocCTPS";
inline constexpr const char* kVoucherOptionCode = "CB_DocValeOpc";
inline constexpr const char* kVoucherReceiptCode = "CB_DocReciboVale";

// One button of the forms window: its caption (also the dialog's title), the dialog's mode, the
// document code (empty: the common placeholders only) and the template.
struct FormButton {
    const char* name;      // the button's object name
    const char* caption;
    int mode;
    const char* code;
    const char* templatePath;
};
extern const std::array<FormButton, 6> kFormButtons;

// The template a button asks for with the dialog's answers: the transport-voucher option loads
// the "no option" letter when "Opção pelo não recebimento" is checked.
std::string FormTemplate(const FormButton& button, const FormParameters& parameters);

// The fillers, each after the common fill. "{FLocal}" is the place as typed, "{Data}" the long
// date of the dialog's date (the moment of the request when it is not a valid date).
// "CB_DocAdv": "{DataIrr}", "{Desc_IRREG}", "{FLocal}", "{Data}".
void FillWarningLetter(DocumentLines& lines, const FormParameters& parameters, DateTime now);
// "CB_DocCTPS": "{FLocal}", "{Data}".
void FillWorkCardReceipt(DocumentLines& lines, const FormParameters& parameters, DateTime now);
// "CB_DocValeOpc": "{FLocal}", "{Data}", "{MotivoNaoOpcao}".
void FillVoucherOption(DocumentLines& lines, const FormParameters& parameters, DateTime now);
// "CB_DocReciboVale": "{ValorVales}" ("R$ 120,00 (cento e vinte reais)"), "{Mes}", "{FLocal}",
// "{Data}", "{MotivoNaoOpcao}".
void FillVoucherReceipt(DocumentLines& lines, const FormParameters& parameters, DateTime now);

// Registers the four fillers; each reads `parameters` (the dialog's last answers) and the clock
// at the moment of the request. `parameters` and `clock` must outlive the service's use.
void RegisterFormFillers(DocumentService& documents, const FormParameters& parameters, const Clock& clock);

}  // namespace kelvora
