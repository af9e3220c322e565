#pragma once

#include <string>

#include "common/Money.h"

namespace kelvora {

// The amount of a receipt in words with "real"/"reais" and "centavo"/"centavos", without outer
// blanks: 1292,00 -> "um mil duzentos e noventa e dois reais". Zero gives an empty text; a
// negative amount gives "<-- valor negativo -->". Fractions of a cent are rounded as "%.2f".
std::string AmountInWords(Money amount);

}  // namespace kelvora
