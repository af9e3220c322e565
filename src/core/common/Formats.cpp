#include "common/Formats.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/DateInput.h"

namespace kelvora {

const std::array<std::string, 13> MonthNames = {
    "", "JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO",
    "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

const std::array<std::string, 8> ShortDayNames = {
    "", "dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

namespace {

std::string GroupThousands(const std::string& digits)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// Writes magnitude / 10^scaleDigits with `decimals` decimals, half away from zero, exactly.
std::string FixedText(bool negative, std::uint64_t magnitude, int scaleDigits, int decimals,
                      bool thousands)
{
    std::uint64_t value = magnitude;
    int digitsNow = scaleDigits;
    while (digitsNow > decimals) {
        const std::uint64_t rest = value % 10;
        value /= 10;
        // Half away from zero: only the first dropped digit decides.
        if (digitsNow == decimals + 1 && rest >= 5) ++value;
        --digitsNow;
    }
    while (digitsNow < decimals) {
        value *= 10;
        ++digitsNow;
    }
    std::uint64_t pow = 1;
    for (int i = 0; i < decimals; ++i) pow *= 10;
    std::string whole = std::to_string(value / pow);
    std::string text = thousands ? GroupThousands(whole) : whole;
    if (decimals > 0) {
        std::string fraction = std::to_string(value % pow);
        fraction.insert(0, decimals - fraction.size(), '0');
        text += ',' + fraction;
    }
    if (negative && value != 0) text.insert(0, "-");
    return text;
}

std::string MoneyFixed(Money amount, int decimals, bool thousands)
{
    const std::int64_t scaled = amount.Scaled();
    const bool negative = scaled < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled)
                                             : static_cast<std::uint64_t>(scaled);
    return FixedText(negative, magnitude, 4, decimals, thousands);
}

std::string NumberFixed(double value, int decimals, bool thousands)
{
    // Round through a decimal text with extra digits so that 0,125 written by a user stays a tie.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 6, std::fabs(value));
    std::string digits;
    for (const char* p = buffer; *p; ++p)
        if (*p != '.') digits += *p;
    return FixedText(value < 0, std::stoull(digits), decimals + 6, decimals, thousands);
}

}  // namespace

std::string FormatMoneyN(Money amount, int decimals) { return MoneyFixed(amount, decimals, true); }
std::string FormatMoneyF(Money amount, int decimals) { return MoneyFixed(amount, decimals, false); }
std::string FormatNumberN(double value, int decimals) { return NumberFixed(value, decimals, true); }
std::string FormatNumberF(double value, int decimals) { return NumberFixed(value, decimals, false); }

std::string FormatPercent(Rate rate)
{
    return rate.PercentText(2) + "%";
}

std::string PadNumber(long value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string MonthYearText(int month, int year)
{
    return PadNumber(month, 2) + "/" + PadNumber(year, 4);
}

std::string DateText(DateTime value)
{
    const CalendarDate d = DecodeDate(value);
    return PadNumber(d.day, 2) + "/" + PadNumber(d.month, 2) + "/" + PadNumber(d.year, 4);
}

bool ParseDateText(const std::string& text, DateTime& out)
{
    const DateReading reading = ReadFullDate(text);
    if (!reading.ok) return false;
    out = reading.date;
    return true;
}

std::string CompetenceKey(int year, int month)
{
    return PadNumber(year, 4) + "-" + PadNumber(month, 2);
}

std::string CompetenceKey(DateTime value)
{
    const CalendarDate d = DecodeDate(value);
    return CompetenceKey(d.year, d.month);
}

namespace {

// Latin-1 letters live in U+00C0..U+00FE as two-byte UTF-8 sequences C3 80..C3 BE; upper and
// lower case differ by 0x20 there, except × (D7) and ÷ (F7).
std::string ChangeCase(const std::string& text, bool upper)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            const unsigned code = 0xC0 + (next & 0x3F);  // the Latin-1 code point
            if (upper && code >= 0xE0 && code <= 0xFE && code != 0xF7)
                out[i + 1] = static_cast<char>(next - 0x20);
            if (!upper && code >= 0xC0 && code <= 0xDE && code != 0xD7)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string UpperCaseText(const std::string& text) { return ChangeCase(text, true); }
std::string LowerCaseText(const std::string& text) { return ChangeCase(text, false); }

std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace kelvora
