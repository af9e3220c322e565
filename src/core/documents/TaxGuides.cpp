#include "documents/TaxGuides.h"

#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

std::string AmountText(Money amount, GuideAmount style)
{
    return style == GuideAmount::Always ? FormatMoneyN(amount) : MoneyText(amount);
}

}  // namespace

void FillGps(DocumentLines& lines, const GpsValues& values)
{
    std::string text = JoinLines(lines);
    const std::string total = AmountText(values.total, values.amount);
    ReplacePlaceholder(text, "{Valor}", PV::Data(total));
    ReplacePlaceholder(text, "{Total}", PV::Data(total));
    ReplacePlaceholder(text, "{Compet}", PV::Data(MonthYearText(values.month, values.year)));
    ReplacePlaceholder(text, "{Vencimento}", PV::Data(DateText(values.dueDate)));
    lines = SplitLines(text);
}

void FillDarf(DocumentLines& lines, const DarfValues& values)
{
    std::string text = JoinLines(lines);
    const std::string amount = AmountText(values.irrf, values.amount);
    const std::string date = values.date ? DateText(*values.date) : std::string();
    ReplacePlaceholder(text, "{V_IRPF}", PV::Data(amount));
    ReplacePlaceholder(text, "{V_TOTIRPF}", PV::Data(amount));
    ReplacePlaceholder(text, "{Data}", PV::Data(date));
    ReplacePlaceholder(text, "{PerAp}", PV::Data(date));
    lines = SplitLines(text);
}

}  // namespace kelvora
