#include "thirteenth/ThirteenthAdjustmentText.h"

#include "common/Formats.h"

namespace kelvora {

std::string AdjustmentDirection(Money net)
{
    if (net > Money()) return "a pagar ao empregado até 10 de janeiro";
    if (net < Money()) return "a compensar (descontar) do empregado";
    return "nada a pagar nem a compensar";
}

std::string ThirteenthAdjustmentText(const ThirteenthAdjustment& a, int year)
{
    const auto money = [](Money value) { return "R$ " + FormatMoneyN(value); };
    return "Ajuste até 10/01/" + std::to_string(year + 1) + " (média das horas variáveis com dezembro): 13º revisto "
           + money(a.revisedGross) + "; diferença " + money(a.gross) + ", INSS " + money(a.inss) + ", IRRF "
           + money(a.irrf) + ", líquido " + money(a.net) + ", " + AdjustmentDirection(a.net) + ".";
}

}  // namespace kelvora
