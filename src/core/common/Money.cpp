/*
 * Reads and writes Money as exact decimal text. FromText takes an optional sign, whole digits and
 * up to four decimals, scales them into ten-thousandths and checks for overflow before each step.
 * ToText and ToChars write the value back with the fewest decimals that keep it.
 */
#include "common/Money.h"

#include <charconv>

namespace kelvora {

bool Money::FromText(std::string_view text, Money& out)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // An early bound that stops the digit loop before it can overflow; the exact fit is
        // checked after the decimals are known.
        if (whole > INT64_MAX / kScale / 10) return false;  // more reais than money holds
        whole = whole * 10 + (text[pos] - '0');
        ++pos;
        ++wholeDigits;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    // Either a comma or a point separates the decimals.
    if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (fractionDigits == 4) return false;  // more precision than money holds
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++fractionDigits;
        }
    }
    // Rejects trailing characters and texts without digits ("", "-", ","); ",5" and "5," pass.
    if (pos != text.size() || wholeDigits + fractionDigits == 0) return false;
    // Pads to four decimals: "12,5" gives fraction 5000 and scaled 125000.
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    if (whole > (INT64_MAX - fraction) / kScale) return false;
    const std::int64_t scaled = whole * kScale + fraction;
    out = Money(negative ? -scaled : scaled);
    return true;
}

std::string Money::ToText(char decimalSeparator) const
{
    char text[kMaxTextLength];
    return std::string(text, ToChars(text, decimalSeparator));
}

char* Money::ToChars(char* out, char decimalSeparator) const
{
    const bool negative = scaled_ < 0;
    // Work on the unsigned magnitude so the most negative value cannot overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled_)
                                             : static_cast<std::uint64_t>(scaled_);
    if (negative) *out++ = '-';
    out = std::to_chars(out, out + 20, magnitude / kScale).ptr;
    std::uint64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        *out++ = decimalSeparator;
        // Stops once the remainder is zero, so trailing zeros drop but inner ones stay: 12,0340
        // writes "12,034".
        for (std::uint64_t unit = kScale / 10; fraction != 0; unit /= 10) {
            *out++ = static_cast<char>('0' + fraction / unit);
            fraction %= unit;
        }
    }
    return out;
}

}  // namespace kelvora
