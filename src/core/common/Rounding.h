#pragma once

#include "common/Money.h"

namespace kelvora {

// amount ÷ divisor to the nearest cent, a tie going to the even cent (100,00 ÷ 3 = 33,33;
// 0,05 ÷ 2 = 0,02; 0,15 ÷ 2 = 0,08). Every division of money by a whole number goes through here.
Money CentRoundedQuotient(Money amount, long divisor);

// rate × amount to the nearest cent, a tie going to the even cent (0,08 × 1234,56 = 98,76).
// The rate is a fraction (0,08 for 8 %). Every rate times money goes through here.
Money CentRoundedProduct(double rate, Money amount);

}  // namespace kelvora
