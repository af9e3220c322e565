#include "payroll/PayFieldChecks.h"

#include "common/Formats.h"
#include "common/Rounding.h"

namespace kelvora {

Money VoucherLimit(Money salary)
{
    return CentRoundedProduct(Rate::Percent(6), salary);
}

std::string SheetStaleMessage(const std::string& competenceText)
{
    return "É necessário refazer o contracheque de " + competenceText + "!";
}

std::string VoucherLimitMessage(Money limit)
{
    return "Valor do desconto de vale-transportes inválido.\nO valor está limitado a 6% do salário "
           "base. No caso o valor máximo é igual a " + FormatMoneyN(limit);
}

std::array<std::string, 3> VoucherNote(Money salary)
{
    return {"Vale Transporte", "Desconto limitado a 6% do salário do mês.",
            "Neste mês o máximo é: 6% * " + FormatMoneyN(salary) + " = "
                + FormatMoneyN(VoucherLimit(salary))};
}

bool AcceptsMoneyKey(const std::string& text, int caret, int selectionStart, int selectionLength,
                     char key)
{
    if (key == '\b') return true;
    // The text as it stands without the part the key replaces.
    std::string kept = text;
    int at = caret;
    if (selectionLength > 0 && selectionStart >= 0
        && selectionStart + selectionLength <= static_cast<int>(text.size())) {
        kept.erase(static_cast<std::size_t>(selectionStart), static_cast<std::size_t>(selectionLength));
        at = selectionStart;
    }
    if (key == ',') return kept.find(',') == std::string::npos;
    const std::size_t comma = kept.find(',');
    // A thousands point goes in the whole part only; whether its groups are right is judged when
    // the field is left ("1.500" is one thousand five hundred, "1.50" is refused).
    if (key == '.') return comma == std::string::npos || at <= static_cast<int>(comma);
    if (key < '0' || key > '9') return false;
    const bool atEnd = at >= static_cast<int>(kept.size());
    return !(atEnd && comma != std::string::npos && kept.size() - comma - 1 >= 2);
}

}  // namespace kelvora
