/*
 * Parses decimal text into Rate's whole count of hundred-millionths and writes it back, either as
 * a bare fraction or as a rounded percentage sent through the money formatter. Both parsers share
 * ReadScaledDecimal and differ only in the decimals they scale to: six for a percentage, since
 * millionths of a percent are hundred-millionths of the unit, and eight for a fraction.
 */
#include "common/Rate.h"

#include "common/Formats.h"
#include "common/Money.h"

namespace kelvora {

namespace {

// The text's number times 10^`decimals`, when it has at most that many decimals and fits.
bool ReadScaledDecimal(std::string_view text, int decimals, std::int64_t& out)
{
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++pos;
    constexpr std::int64_t kLimit = INT64_MAX / 10;
    std::int64_t value = 0;
    int digits = 0;
    int fractionDigits = -1;  // -1 until the decimal separator
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if ((c == ',' || c == '.') && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        // A digit past the allowed decimals rejects the text rather than rounding it.
        if (fractionDigits >= 0 && ++fractionDigits > decimals) return false;
        if (value > kLimit) return false;
        value = value * 10 + (c - '0');
        ++digits;
    }
    if (digits == 0) return false;
    // Pads the missing decimals with zeros: "7,65" read with six decimals is 765 after the loop
    // and 7 650 000 after four more multiplications.
    for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < decimals; ++i) {
        if (value > kLimit) return false;
        value *= 10;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool Rate::FromPercentText(std::string_view text, Rate& out)
{
    std::int64_t scaled = 0;
    if (!ReadScaledDecimal(text, 6, scaled)) return false;
    out = Rate(scaled);
    return true;
}

bool Rate::FromFractionText(std::string_view text, Rate& out)
{
    std::int64_t scaled = 0;
    if (!ReadScaledDecimal(text, 8, scaled)) return false;
    out = Rate(scaled);
    return true;
}

std::string Rate::FractionText() const
{
    const bool negative = scaled_ < 0;
    // Negating in unsigned arithmetic gives the magnitude even for INT64_MIN, whose negation does
    // not fit in int64.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled_) : static_cast<std::uint64_t>(scaled_);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        text += ',';
        // Writes fraction digits from the tenths down and stops once nothing is left, so no
        // trailing zero appears: 12 000 000 writes 1, then 2, giving "0,12".
        for (std::uint64_t unit = kScale / 10; fraction != 0; unit /= 10) {
            text += static_cast<char>('0' + fraction / unit);
            fraction %= unit;
        }
    }
    return text;
}

std::string Rate::PercentText(int decimals) const
{
    // scaled_ counts millionths of a percent. Round them half away from zero to `decimals`
    // (at most four, as money is written) and write them through the money format.
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    std::int64_t unit = 1;
    for (int i = decimals; i < 6; ++i) unit *= 10;
    std::int64_t rounded = scaled_ / unit;
    const std::int64_t rest = scaled_ % unit;
    if (2 * rest >= unit) ++rounded;
    if (2 * rest <= -unit) --rounded;
    // Rescales to money's four decimals: 7,5 % at two decimals rounds 7 500 000 to 750 and becomes
    // 75 000 ten-thousandths, written "7,50".
    for (int i = decimals; i < 4; ++i) rounded *= 10;
    return FormatMoneyN(Money::FromScaled(rounded), decimals);
}

}  // namespace kelvora
