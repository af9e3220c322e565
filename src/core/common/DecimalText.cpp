#include "common/DecimalText.h"

#include <cstdint>

namespace kelvora {

namespace {

// The number of the text divided by 10^extraDecimals.
bool ReadScaled(const std::string& text, int extraDecimals, double& value)
{
    constexpr std::int64_t kMaxMantissa = 1'000'000'000'000'000;  // well inside a double's exact integers
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++pos;
    std::int64_t mantissa = 0;
    int decimals = extraDecimals;
    int digits = 0;
    int pendingZeros = 0;  // zeros among the decimals, taken only when a digit follows them
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if ((c == ',' || c == '.') && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        ++digits;
        if (inFraction && c == '0') {
            ++pendingZeros;
            continue;
        }
        for (int i = 0; i <= pendingZeros; ++i) {
            if (mantissa > kMaxMantissa / 10) return false;
            mantissa *= 10;
        }
        mantissa += c - '0';
        if (inFraction) decimals += pendingZeros + 1;
        pendingZeros = 0;
    }
    if (digits == 0 || decimals > 22) return false;  // 10^22 is the last power of ten held exactly
    double divisor = 1.0;
    for (int i = 0; i < decimals; ++i) divisor *= 10.0;
    value = static_cast<double>(negative ? -mantissa : mantissa) / divisor;
    return true;
}

}  // namespace

bool ReadDecimalText(const std::string& text, double& value)
{
    return ReadScaled(text, 0, value);
}

bool ReadPercentText(const std::string& text, double& fraction)
{
    return ReadScaled(text, 2, fraction);
}

}  // namespace kelvora
