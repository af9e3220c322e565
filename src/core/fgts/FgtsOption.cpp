#include "fgts/FgtsOption.h"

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
