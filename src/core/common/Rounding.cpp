/*
 * Builds each product or quotient in 128-bit integers, rounds it once, and range-checks it before
 * narrowing back to 64-bit Money or Rate. The cent-rounded results share DivideHalfEven and
 * FromWideCents. The two rate roundings round half away from zero inline instead.
 */
#include "common/Rounding.h"

#include <cstdint>
#include <stdexcept>

namespace kelvora {

namespace {

using Wide = __int128;

// numerator ÷ denominator to the nearest integer, a tie going to the even integer.
Wide DivideHalfEven(Wide numerator, Wide denominator)
{
    // Moving the sign onto the numerator lets the rest assume a positive denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;  // same sign as the numerator
    const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
    const int direction = numerator < 0 ? -1 : 1;
    // A tie moves an odd quotient one step away from zero: 0,15 ÷ 2 is 1 500 ÷ 200, giving 7 rem
    // 100; twice 100 equals 200 and 7 is odd, so 8.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += direction;
    return quotient;
}

Money FromWideCents(Wide cents)
{
    // One hundredth of INT64_MAX, so that a hundredfold of the cents still fits in int64.
    constexpr Wide kMaxCents = INT64_MAX / 100;
    if (cents > kMaxCents || cents < -kMaxCents) throw std::overflow_error("valor fora do alcance");
    return Money::FromCents(static_cast<std::int64_t>(cents));
}

}  // namespace

Money CentRoundedQuotient(Money amount, long divisor)
{
    // Ten-thousandths to cents: divide by 100 as well.
    return FromWideCents(DivideHalfEven(amount.Scaled(), Wide{divisor} * 100));
}

Money CentRoundedProduct(Rate rate, Money amount)
{
    // Hundred-millionths times ten-thousandths are 10^-12 reais; a cent is 10^10 of them.
    const Wide product = Wide{rate.Scaled()} * Wide{amount.Scaled()};
    // 7,5 % × 1 045,00 is 7 500 000 × 10 450 000 ÷ 10^10 = 7 837,5, a tie on odd 7 837, giving 7
    // 838 cents.
    return FromWideCents(DivideHalfEven(product, Wide{10'000'000'000LL}));
}

Money ProductToFourDecimals(Rate rate, Money amount)
{
    // Dividing by kScale removes the rate's scale and leaves money's ten-thousandths.
    const Wide scaled = DivideHalfEven(Wide{rate.Scaled()} * Wide{amount.Scaled()}, Wide{Rate::kScale});
    if (scaled > INT64_MAX || scaled < -INT64_MAX) throw std::overflow_error("valor fora do alcance");
    return Money::FromScaled(static_cast<std::int64_t>(scaled));
}

Money CentRoundedShare(Money amount, Money numerator, Money denominator)
{
    const Wide product = Wide{amount.Scaled()} * Wide{numerator.Scaled()};
    // The product is in squared ten-thousandths; dividing by the denominator's ten-thousandths and
    // by 100 leaves cents.
    return FromWideCents(DivideHalfEven(product, Wide{denominator.Scaled()} * 100));
}

Rate RateToFourDecimals(Money part, Money whole)
{
    if (whole.IsZero()) return Rate();
    // Ten-thousandths of the fraction, half away from zero.
    Wide numerator = Wide{part.Scaled()} * 10000;
    Wide denominator = whole.Scaled();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide units = numerator / denominator;
    const Wide remainder = numerator % denominator;
    // Unlike DivideHalfEven, a tie always steps away from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator) units += numerator < 0 ? -1 : 1;
    return Rate::FromScaled(static_cast<std::int64_t>(units * (Rate::kScale / 10000)));
}

Rate RateRoundedToFourDecimals(Rate rate)
{
    constexpr std::int64_t kUnit = Rate::kScale / 10000;
    // Division truncates toward zero, so rest carries the rate's sign and the two tests below
    // round each side away from zero.
    std::int64_t units = rate.Scaled() / kUnit;
    const std::int64_t rest = rate.Scaled() % kUnit;
    if (2 * rest >= kUnit) ++units;
    if (2 * rest <= -kUnit) --units;
    return Rate::FromScaled(units * kUnit);
}

}  // namespace kelvora
