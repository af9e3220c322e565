#include "documents/FormParameters.h"

#include "common/DateInput.h"
#include "common/Formats.h"

namespace kelvora {

FormGroups FormGroupsOf(int mode)
{
    FormGroups groups;
    groups.irregularityDate = mode == kFormModeWarning;
    groups.option = mode == kFormModeVoucherOption;
    groups.text = mode == kFormModeWarning || mode == kFormModeVoucherOption || mode == kFormModeJustCause;
    groups.valueAndMonth = mode == kFormModeVoucherReceipt;
    return groups;
}

std::string FormTextLabel(int mode)
{
    switch (mode) {
    case kFormModeWarning: return "Descrição da irregularidade:";
    case kFormModeVoucherOption: return "Motivo para a não opçao:";
    case kFormModeJustCause: return "Motivo da demissão:";
    default: return "";
    }
}

void ResetFormParameters(FormParameters& parameters, const std::string& employerCity,
                         const std::string& employerUf, DateTime today)
{
    const DateTime day = DateOnly(today);
    parameters.local = employerCity + " - " + employerUf;
    parameters.date = DateText(day);
    parameters.irregularityDate = DateText(day - 3);
    parameters.month = MonthNames[MonthOf(day)] + "/" + std::to_string(YearOf(day));
}

DateTime FormDate(const std::string& text, DateTime now)
{
    const DateReading reading = ReadTypedDate(Trim(text), DateOnly(now));
    return reading.ok ? reading.date : now;
}

}  // namespace kelvora
