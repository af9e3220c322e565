#include "common/DocumentTexts.h"

#include "common/Formats.h"

namespace kelvora {

std::string MoneyText(Money amount)
{
    const Money cent = Money::FromCents(1);
    if (amount >= cent || amount <= -cent) return FormatMoneyN(amount, 2);
    return "";
}

std::string MoneyOrBlank(Money amount)
{
    return amount.IsZero() ? "" : FormatMoneyN(amount, 2);
}

std::string DateOrBlank(DateTime value)
{
    return value == 0 ? "" : DateText(value);
}

std::string LongDateText(DateTime value)
{
    const CalendarDate date = DecodeDate(value);
    return LowerCaseText(std::to_string(date.day) + " de " + MonthNames[date.month] + " de "
                         + std::to_string(date.year));
}

}  // namespace kelvora
