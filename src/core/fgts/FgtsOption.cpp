#include "fgts/FgtsOption.h"

#include <algorithm>

#include "common/Formats.h"
#include "common/MoneyInput.h"

namespace kelvora {

bool FgtsCoversMonth(const std::string& comFgts, DateTime dataFgts, int year, int month, bool mandatory)
{
    if (mandatory) return true;
    if (comFgts != "S") return false;
    const DateTime nextMonth = month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1);
    return dataFgts < nextMonth;
}

DateTime FirstFgtsOptionDate()
{
    return EncodeDate(2000, 2, 10);
}

std::optional<std::string> FgtsOptionDateRefusal(std::optional<DateTime> optionDate,
                                                 std::optional<DateTime> admission)
{
    // A checked box without a date would make every month of the contract count as covered.
    if (!optionDate) return "A data da opção pelo FGTS deve ser informada!";
    const DateTime option = DateOnly(*optionDate);
    if (option < FirstFgtsOptionDate())
        return "Data da opção pelo FGTS não pode ser anterior a 10/02/2000";
    if (admission && option < DateOnly(*admission))
        return "Data da opção pelo FGTS é anterior à admissão [" + DateText(*admission) + "].";
    return std::nullopt;
}

std::optional<DateTime> MandatoryFgtsSince(DateTime admission, std::optional<DateTime> end, DateTime today,
                                           const std::function<bool(int year, int month)>& mandatoryInMonth)
{
    const DateTime first = DateOnly(admission);
    DateTime last = DateOnly(today);
    if (end && DateOnly(*end) < last) last = DateOnly(*end);
    int year = YearOf(first);
    int month = MonthOf(first);
    while (EncodeDate(year, month, 1) <= last) {
        if (mandatoryInMonth(year, month)) return std::max(first, EncodeDate(year, month, 1));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return std::nullopt;
}

std::string MandatoryFgtsText(DateTime since)
{
    return "Desde a competência 10/2015 (Lei Complementar 150/2015) o FGTS é obrigatório para todo "
           "empregado doméstico: o recolhimento deste contrato vale a partir de " + DateText(since) + ".";
}

const std::string kInvalidBalanceMessage = "Valor inválido";

std::optional<Money> ReadFgtsBalance(const std::string& text)
{
    const std::string plain = Trim(text);
    if (plain.empty() || !IsMoneyText(plain)) return std::nullopt;
    Money balance;
    if (!ParseMoney(plain, balance)) return std::nullopt;
    if (balance < -Money::FromReais(1)) return std::nullopt;
    return balance;
}

bool IsFgtsBalanceCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

}  // namespace kelvora
