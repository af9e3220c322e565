#include "common/DocumentNumbers.h"

#include <algorithm>

#include "common/HtmlEscape.h"

namespace kelvora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string LeftPadZeros(std::string text, std::size_t length)
{
    if (text.size() < length) text.insert(0, length - text.size(), '0');
    return text;
}

// Modulus 11 check digit: remainders 0 and 1 give 0.
char Mod11Digit(int sum)
{
    const int r = sum % 11;
    return r < 2 ? '0' : static_cast<char>('0' + (11 - r));
}

}  // namespace

std::string DigitsOnly(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

std::string StoredNIT(const std::string& text)
{
    const bool written = std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || c == '.' || c == '-' || c == '/' || c == ' ';
    });
    return written ? DigitsOnly(text) : text;
}

std::string FormatCPF(const std::string& text)
{
    const std::string d = DigitsOnly(text);
    if (d.empty()) return "";
    const std::string p = LeftPadZeros(d, 11);
    return p.substr(0, 3) + "." + p.substr(3, 3) + "." + p.substr(6, 3) + "-" + p.substr(9, 2);
}

bool CheckCPF(const std::string& text)
{
    std::string stripped;
    for (char c : text)
        if (c != '.' && c != '-' && c != '/') stripped += c;
    std::string number = LeftPadZeros(stripped, 9).substr(0, 9);
    for (char c : number)
        if (!IsDigit(c)) return false;
    // Eleven equal digits ("0", "111.111.111-11") fit the check digits but are no one's CPF.
    const std::string written = DigitsOnly(FormatCPF(text));
    if (std::all_of(written.begin(), written.end(), [&](char c) { return c == written.front(); })) return false;

    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += (10 - i) * (number[i] - '0');
    number += Mod11Digit(sum);
    sum = 0;
    for (int i = 0; i < 10; ++i) sum += (11 - i) * (number[i] - '0');
    number += Mod11Digit(sum);
    return FormatCPF(text) == FormatCPF(number);
}

std::string FormatCEP(const std::string& text)
{
    if (text.size() != 8) return text;
    return text.substr(0, 5) + "-" + text.substr(5, 3);
}

std::optional<char> NITCheckDigit(const std::string& text)
{
    if (text.size() <= 9) return '-';
    static constexpr int kWeights[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        sum += (text[i] - '0') * kWeights[i];
    }
    return Mod11Digit(sum);
}

bool CheckNIT(const std::string& text)
{
    if (text.size() != 11) return false;
    const std::optional<char> digit = NITCheckDigit(text);
    return digit.has_value() && *digit == text[10];
}

std::string FormatNIT(const std::string& text)
{
    if (text.empty()) return "&nbsp;";
    const std::string p = LeftPadZeros(text, 11);
    return HtmlEscape(p.substr(0, 1) + "." + p.substr(1, 3) + "." + p.substr(4, 3) + "."
                        + p.substr(7, 3) + "-" + p.substr(10, 1));
}

}  // namespace kelvora
