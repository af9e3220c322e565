#pragma once

#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora {

// Exact to the last digit: the products and quotients are formed in 128-bit integers and rounded
// once. A result that money cannot hold throws std::overflow_error (the loaders refuse the absurd
// tables and amounts that could lead there).

// amount ÷ divisor to the nearest cent, a tie going to the even cent (100,00 ÷ 3 = 33,33;
// 0,05 ÷ 2 = 0,02; 0,15 ÷ 2 = 0,08). Every division of money by a whole number goes through here.
// The divisor is not zero.
Money CentRoundedQuotient(Money amount, long divisor);

// rate × amount to the nearest cent, a tie going to the even cent (8 % × 1 234,56 = 98,76;
// 7,5 % × 1 045,00 = 78,375 gives 78,38). Every rate times money goes through here.
Money CentRoundedProduct(Rate rate, Money amount);

// amount × numerator ÷ denominator to the nearest cent, ties to even: the share of `amount` that
// falls on `numerator` out of `denominator` (a contribution split between two bases). The
// denominator is not zero.
Money CentRoundedShare(Money amount, Money numerator, Money denominator);

// part ÷ whole as a rate with four decimals of the fraction (0,0911), half away from zero: the
// effective rate of a contribution. Zero for a zero whole.
Rate RateToFourDecimals(Money part, Money whole);

// rate × amount kept to money's four decimals (ties to even), for the few figures that are not
// cent-rounded.
Money ProductToFourDecimals(Rate rate, Money amount);

// The rate with four decimals of the fraction (0,07655 gives 0,0766), half away from zero.
Rate RateRoundedToFourDecimals(Rate rate);

}  // namespace kelvora
