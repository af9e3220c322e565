#pragma once

#include <string>

#include "common/Money.h"
#include "thirteenth/ThirteenthCalculation.h"

namespace kelvora {

// What the revision by 10 January does with its net: "a pagar ao empregado até 10 de janeiro",
// "a compensar (descontar) do empregado" or "nada a pagar nem a compensar".
std::string AdjustmentDirection(Money net);

// The window's line for the revision of `year`'s thirteenth: "Ajuste até 10/01/2023 (média das
// horas variáveis com dezembro): 13º revisto R$ …; diferença R$ …, INSS R$ …, IRRF R$ …, líquido
// R$ …, a pagar ao empregado até 10 de janeiro."
std::string ThirteenthAdjustmentText(const ThirteenthAdjustment& adjustment, int year);

}  // namespace kelvora
