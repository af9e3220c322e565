#include "common/Rounding.h"

#include <cmath>

namespace kelvora {

namespace {

// Nearest integer, ties to even, in extended precision whatever rounding mode is in force.
long long RoundHalfEven(long double cents)
{
    const long double floor = std::floor(cents);
    const long double diff = cents - floor;
    long long result = static_cast<long long>(floor);
    if (diff > 0.5L || (diff == 0.5L && (result % 2 != 0))) ++result;
    return result;
}

}  // namespace

Money CentRoundedQuotient(Money amount, long divisor)
{
    const long double cents = static_cast<long double>(amount.Scaled()) * 100.0L
                              / static_cast<long double>(divisor) / 10000.0L;
    return Money::FromCents(RoundHalfEven(cents));
}

Money CentRoundedProduct(double rate, Money amount)
{
    const long double cents = 100.0L * static_cast<long double>(rate)
                              * static_cast<long double>(amount.Scaled()) / 10000.0L;
    return Money::FromCents(RoundHalfEven(cents));
}

}  // namespace kelvora
