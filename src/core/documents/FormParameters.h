#pragma once

#include <string>

#include "common/DateTime.h"

namespace kelvora {

// What the dialog "Parâmetros para emissão de documentos" asks before a form or the just-cause
// letter is made, as the user left it when pressing "Visualizar". Texts are kept as typed; the
// fillers read them (an invalid date reads as the moment of the request).
struct FormParameters {
    std::string title;             // the caller's title, bold at the top
    int mode = 2;                  // which groups the dialog shows (FormModes below)
    std::string local;             // "Local": the place of the document
    std::string date;              // "Data:" as typed ("dd/mm/yyyy")
    std::string irregularityDate;  // "Data (Irregularidade):" as typed
    std::string value;             // "Valor:" a money text, kept from the last use
    std::string month;             // "Mês" as typed ("AGOSTO/2026")
    bool receivesVouchers = true;  // "Opção pelo recebimento de vales"; kept from the last use
    std::string text;              // the memo (irregularity, reason); kept from the last use
};

// The five modes of the dialog.
enum FormMode {
    kFormModeWarning = 1,         // irregularity date, text, place and date
    kFormModePlaceAndDate = 2,    // place and date
    kFormModeVoucherOption = 3,   // option, text, place and date
    kFormModeVoucherReceipt = 4,  // value and month, place and date
    kFormModeJustCause = 5,       // text, place and date
};

// The groups a mode shows, from the top; the place-and-date group is always shown.
struct FormGroups {
    bool irregularityDate = false;
    bool option = false;
    bool text = false;
    bool valueAndMonth = false;
};
FormGroups FormGroupsOf(int mode);

// The label of the text group of a mode; empty when the mode has no text group.
std::string FormTextLabel(int mode);

// What every opening of the dialog proposes: the employer's city and state as the place
// ("Recife - PE"), today as the date, three days before today as the irregularity date and the
// current month ("AGOSTO/2026"). The value, the option and the text stay as they were.
void ResetFormParameters(FormParameters& parameters, const std::string& employerCity,
                         const std::string& employerUf, DateTime today);

// A date of the dialog: the date typed, or `now` when the text is not a valid date.
DateTime FormDate(const std::string& text, DateTime now);

}  // namespace kelvora
