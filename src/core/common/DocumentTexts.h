#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// Money and date texts as documents print them.

// "%.2n" ("1.234,56", "-0,01"), or empty when the amount is less than one cent either way
// (0,0099 and -0,0099 print nothing).
std::string MoneyText(Money amount);

// "%.2n", or empty only when the amount is exactly zero (0,0001 prints "0,00").
std::string MoneyOrBlank(Money amount);

// "dd/mm/yyyy", or empty for the empty date (exactly 0).
std::string DateOrBlank(DateTime value);

// The written date in lower case: "5 de julho de 2011", "1 de março de 2012".
std::string LongDateText(DateTime value);

}  // namespace kelvora
