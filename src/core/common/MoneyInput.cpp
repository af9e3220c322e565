#include "common/MoneyInput.h"

#include <cstdint>
#include <optional>

#include "common/Formats.h"

namespace kelvora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as written: its digits without the comma and the power of ten to apply to them.
struct DecimalNumber {
    bool negative = false;
    std::string digits;   // mantissa digits, leading zeros removed; empty for zero
    long exponent = 0;    // value = digits × 10^exponent
};

// Sign, digits with at most one comma (at least one digit), optional exponent; nothing else.
bool ReadDecimal(const std::string& text, DecimalNumber& number)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    std::string digits;
    long fractionDigits = 0;
    bool comma = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            digits += c;
            if (comma) ++fractionDigits;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return false;

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        if (pos == text.size()) return false;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos)
            if (exponent < 100000) exponent = exponent * 10 + (text[pos] - '0');  // far past any fit
        if (negativeExponent) exponent = -exponent;
    }
    if (pos != text.size()) return false;

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    number.digits = firstNonZero == std::string::npos ? "" : digits.substr(firstNonZero);
    number.exponent = exponent - fractionDigits;
    return true;
}

// digits × 10^exponent in ten-thousandths, the dropped digits rounded half to even.
bool ToScaled(const DecimalNumber& number, std::int64_t& scaled)
{
    scaled = 0;
    if (number.digits.empty()) return true;
    const long shift = number.exponent + 4;  // ten-thousandths
    const long length = static_cast<long>(number.digits.size());
    const long kept = length + shift;        // digits left of the rounding point
    if (kept > 19) return false;             // beyond any 64-bit value
    std::uint64_t magnitude = 0;
    for (long i = 0; i < kept && i < length; ++i) magnitude = magnitude * 10 + (number.digits[i] - '0');
    for (long i = length; i < kept; ++i) {
        if (magnitude > UINT64_MAX / 10) return false;
        magnitude *= 10;
    }
    if (kept < length && kept >= 0) {
        const char first = number.digits[kept];
        const bool restNonZero =
            number.digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
        if (first > '5' || (first == '5' && (restNonZero || magnitude % 2 != 0))) ++magnitude;
    }
    // kept < 0: every digit lies below half of a ten-thousandth, so the value rounds to zero.
    const std::uint64_t limit = number.negative ? static_cast<std::uint64_t>(INT64_MAX) + 1
                                                : static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > limit) return false;
    scaled = number.negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude);
    return true;
}

// True when the points of a whole part ("1.234.567") separate groups: one to three digits first,
// then groups of exactly three.
bool WellGrouped(const std::string& whole)
{
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t point = whole.find('.', start);
        const std::size_t length = (point == std::string::npos ? whole.size() : point) - start;
        if (first ? length < 1 || length > 3 : length != 3) return false;
        if (point == std::string::npos) return true;
        start = point + 1;
    }
}

}  // namespace

std::optional<std::string> MoneyTextWithoutThousands(const std::string& text)
{
    const std::string t = Trim(text);
    const std::size_t sign = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    std::size_t end = sign;
    while (end < t.size() && (IsDigit(t[end]) || t[end] == '.')) ++end;
    // Points belong to the whole part only ("1,500.00" has one after the comma).
    if (t.find('.', end) != std::string::npos) return std::nullopt;
    const std::string whole = t.substr(sign, end - sign);
    if (whole.find('.') == std::string::npos) return t;
    if (!WellGrouped(whole)) return std::nullopt;
    std::string plain = t.substr(0, sign);
    for (char c : whole)
        if (c != '.') plain += c;
    return plain + t.substr(end);
}

bool ParseMoney(const std::string& text, Money& value)
{
    value = Money();
    DecimalNumber number;
    const std::optional<std::string> plain = MoneyTextWithoutThousands(text);
    if (!plain || !ReadDecimal(*plain, number)) return true;  // no number: 0
    std::int64_t scaled = 0;
    if (!ToScaled(number, scaled)) return false;
    value = Money::FromScaled(scaled);
    return true;
}

Money MoneyValue(const std::string& text)
{
    Money value;
    ParseMoney(text, value);
    return value;
}

bool IsMoneyText(const std::string& text)
{
    const std::optional<std::string> plain = MoneyTextWithoutThousands(text);
    if (!plain) return false;
    const std::string& t = *plain;
    const std::size_t comma = t.find(',');
    const std::string whole = t.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "0" : t.substr(comma + 1);
    for (char c : whole + fraction)
        if (!IsDigit(c)) return false;
    return true;
}

}  // namespace kelvora
