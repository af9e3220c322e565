#include "common/Money.h"

namespace kelvora {

bool Money::FromText(const std::string& text, Money& out)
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
        if (whole > INT64_MAX / kScale / 10) return false;  // more reais than money holds
        whole = whole * 10 + (text[pos] - '0');
        ++pos;
        ++wholeDigits;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (fractionDigits == 4) return false;  // more precision than money holds
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++fractionDigits;
        }
    }
    if (pos != text.size() || wholeDigits + fractionDigits == 0) return false;
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    if (whole > (INT64_MAX - fraction) / kScale) return false;
    const std::int64_t scaled = whole * kScale + fraction;
    out = Money(negative ? -scaled : scaled);
    return true;
}

std::string Money::ToText(char decimalSeparator) const
{
    const bool negative = scaled_ < 0;
    // Work on the unsigned magnitude so the most negative value cannot overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled_)
                                             : static_cast<std::uint64_t>(scaled_);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += decimalSeparator;
        text += digits;
    }
    return text;
}

}  // namespace kelvora
