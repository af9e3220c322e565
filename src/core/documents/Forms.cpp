#include "documents/Forms.h"

#include "common/Clock.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/MoneyInput.h"
#include "documents/ContractTexts.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

// "{FLocal}" and "{Data}", the last two of every form.
void PlaceAndDate(std::string& text, const FormParameters& parameters, DateTime now)
{
    ReplacePlaceholder(text, "{FLocal}", PV::Data(parameters.local));
    ReplacePlaceholder(text, "{Data}", PV::Data(LongDateText(FormDate(parameters.date, now))));
}

}  // namespace

const std::array<FormButton, 6> kFormButtons = {{
    {"btCTPSEntrega", "Recibo de entrega da CTPS", kFormModePlaceAndDate, kWorkCardReceiptCode,
     kWorkCardDeliveryTemplate},
    {"btCTPSDevolucao", "Recibo de devolução da CTPS", kFormModePlaceAndDate, kWorkCardReceiptCode,
     kWorkCardReturnTemplate},
    {"btDependentes", "Declaração de dependentes para IRRF", kFormModePlaceAndDate, "",
     kDependantsTemplate},
    {"btValeOpcao", "Declaração de opção pelo vale-transporte", kFormModeVoucherOption, kVoucherOptionCode,
     kVoucherOptionTemplate},
    {"btReciboVale", "Recibo de entrega de vale transporte", kFormModeVoucherReceipt, kVoucherReceiptCode,
     kVoucherReceiptTemplate},
    {"btAdvertencia", "Carta de advertência", kFormModeWarning, kWarningLetterCode, kWarningLetterTemplate},
}};

std::string FormTemplate(const FormButton& button, const FormParameters& parameters)
{
    if (std::string(button.code) == kVoucherOptionCode && !parameters.receivesVouchers)
        return kVoucherNoOptionTemplate;
    return button.templatePath;
}

void FillWarningLetter(DocumentLines& lines, const FormParameters& parameters, DateTime now)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{DataIrr}", PV::Data(DateText(FormDate(parameters.irregularityDate, now))));
    ReplacePlaceholder(text, "{Desc_IRREG}", PV::Data(parameters.text));
    PlaceAndDate(text, parameters, now);
    lines = SplitLines(text);
}

void FillWorkCardReceipt(DocumentLines& lines, const FormParameters& parameters, DateTime now)
{
    std::string text = JoinLines(lines);
    PlaceAndDate(text, parameters, now);
    lines = SplitLines(text);
}

void FillVoucherOption(DocumentLines& lines, const FormParameters& parameters, DateTime now)
{
    std::string text = JoinLines(lines);
    PlaceAndDate(text, parameters, now);
    ReplacePlaceholder(text, "{MotivoNaoOpcao}", PV::Data(parameters.text));
    lines = SplitLines(text);
}

void FillVoucherReceipt(DocumentLines& lines, const FormParameters& parameters, DateTime now)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{ValorVales}", PV::Data(SalaryInFull(MoneyValue(parameters.value))));
    ReplacePlaceholder(text, "{Mes}", PV::Data(parameters.month));
    PlaceAndDate(text, parameters, now);
    ReplacePlaceholder(text, "{MotivoNaoOpcao}", PV::Data(parameters.text));
    lines = SplitLines(text);
}

void RegisterFormFillers(DocumentService& documents, const FormParameters& parameters, const Clock& clock)
{
    const auto add = [&](const char* code, void (*fill)(DocumentLines&, const FormParameters&, DateTime)) {
        documents.RegisterFiller(code, [&parameters, &clock, fill](DocumentLines& lines) {
            fill(lines, parameters, clock.Now());
        });
    };
    add(kWarningLetterCode, FillWarningLetter);
    add(kWorkCardReceiptCode, FillWorkCardReceipt);
    add(kVoucherOptionCode, FillVoucherOption);
    add(kVoucherReceiptCode, FillVoucherReceipt);
}

}  // namespace kelvora
