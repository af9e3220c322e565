/*
 * Converts between table values and their text inside table files, in both directions.
 * ParseStoredValue picks a parser by field kind: integers, money, floats, and dates as yyyymmdd,
 * with text taken as it stands. FormatStoredValue goes the other way, choosing by the value's own
 * type. The remaining functions serve the writer: they check attribute names, order declaration
 * attributes, and escape attribute text into Windows-1252 bytes.
 */
#include "data/TableValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/Encoding.h"
#include "common/Formats.h"

namespace kelvora {

namespace {

// Money holds at most about 9.2e14 reais; past that a stored r8 is not an amount.
constexpr double kMoneyLimit = 9.0e14;

// Accepts an optional "-", at least one digit, then optionally "." with 1 to maxDecimals digits.
// With 4, "-12.3456" passes, while "12.", ".5", "+1" and "1e3" fail and go to the double path.
bool IsPlainDecimal(std::string_view text, int maxDecimals)
{
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') ++pos;
    const std::size_t digitsStart = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == digitsStart) return false;
    if (pos == text.size()) return true;
    if (text[pos] != '.') return false;
    const std::size_t fractionStart = ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    const std::size_t decimals = pos - fractionStart;
    return pos == text.size() && decimals >= 1 && decimals <= static_cast<std::size_t>(maxDecimals);
}

bool ParseDouble(std::string_view text, double& out)
{
    if (text.empty()) return false;
    double value = 0;
    // from_chars does not depend on the locale and accepts an exponent. It also accepts "inf" and
    // "nan", which isfinite then rejects. Trailing text fails through the end check, and `out` is
    // untouched on failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool ParseMoney(std::string_view text, Money& out)
{
    if (IsPlainDecimal(text, 4)) return Money::FromText(text, out);
    // Other writers store the double they hold ("0.30000000000000004", "1.5E3"): the amount
    // is that number to the nearest ten-thousandth.
    double value = 0;
    // The limit is checked before scaling, so the product stays well inside the range llround can
    // return.
    if (!ParseDouble(text, value) || std::fabs(value) >= kMoneyLimit) return false;
    out = Money::FromScaled(std::llround(value * static_cast<double>(Money::kScale)));
    return true;
}

bool ParseDateDigits(std::string_view text, DateTime& out)
{
    // Exactly eight ASCII digits, so signs and separators fail. "20110705" reads as 2011, 7, 5.
    // Year 0 ("00000101") is refused here, and month and day ranges are left to IsValidDate.
    if (text.size() != 8) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    if (year < 1 || !IsValidDate(year, month, day)) return false;
    out = EncodeDate(year, month, day);
    return true;
}

}  // namespace

bool ParseInt32Text(std::string_view text, std::int32_t& out)
{
    // A leading "+" is refused. An out-of-range text such as "2147483648" makes from_chars report
    // an error, so it fails and `out` keeps its value.
    if (text.empty() || text[0] == '+') return false;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ParseStoredValue(const FieldDef& field, std::string_view text, Value& out)
{
    // Autoinc values are read like integers. Text and Other kinds fall through to a plain copy,
    // which never fails.
    switch (field.kind) {
    case FieldKind::Autoinc:
    case FieldKind::Integer: {
        std::int32_t number = 0;
        if (!ParseInt32Text(text, number)) return false;
        out = Value::Int(number);
        return true;
    }
    case FieldKind::Money: {
        Money amount;
        if (!ParseMoney(text, amount)) return false;
        out = Value::Cash(amount);
        return true;
    }
    case FieldKind::Float: {
        double number = 0;
        if (!ParseDouble(text, number)) return false;
        out = Value::Real(number);
        return true;
    }
    case FieldKind::Date: {
        DateTime day = 0;
        if (!ParseDateDigits(text, day)) return false;
        out = Value::Date(day);
        return true;
    }
    case FieldKind::Text:
    case FieldKind::Other: break;
    }
    out = Value::Text(std::string(text));
    return true;
}

std::string ShortestDecimalText(double value)
{
    // The fixed form of the largest finite double has about 310 digits, so 400 bytes hold any
    // finite value. Without a precision, to_chars gives the shortest text that reads back exactly.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

bool FormatStoredValue(const FieldDef& field, const Value& value, std::string& out)
{
    // This switch uses the value's own type, not the field's; the writer checks beforehand that
    // the two match.
    switch (value.Type()) {
    case ValueType::Integer: {
        char buffer[16];
        // 16 bytes hold the longest int32 text, "-2147483648" (11 characters).
        out.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value.AsInteger()).ptr);
        return true;
    }
    case ValueType::Money: {
        char buffer[Money::kMaxTextLength];
        out.assign(buffer, value.AsMoney().ToChars(buffer, '.'));
        return true;
    }
    case ValueType::Float:
        if (!std::isfinite(value.AsFloat())) return false;
        out = ShortestDecimalText(value.AsFloat());
        return true;
    case ValueType::Date: {
        const CalendarDate date = DecodeDate(value.AsDate());
        // %04d writes exactly four digits only for years 1 to 9999, so that the text reads back
        // through ParseDateDigits.
        if (date.year < 1 || date.year > 9999) return false;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
        out = buffer;
        return true;
    }
    case ValueType::Text: out = value.AsText(); return true;
    case ValueType::Null: break;
    }
    (void)field;
    return false;
}

bool DeclarationAttributeLess(std::string_view a, std::string_view b)
{
    // Each comparison lowercases copies: "DECIMALS" sorts before "readonly" because "decimals" <
    // "readonly".
    return LowerCaseText(std::string(a)) < LowerCaseText(std::string(b));
}

bool IsWritableFieldName(std::string_view name)
{
    if (name.empty()) return false;
    const char first = name.front();
    // Bytes of 0x80 and above pass, so UTF-8 names are allowed; whether they fit the code page is
    // checked by the writer.
    if ((first >= '0' && first <= '9') || first == '-' || first == '.') return false;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
        if (std::string_view("<>&\"'=/?").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string EscapeAttributeText(std::string_view utf8, bool asciiOnly)
{
    std::string escaped;
    escaped.reserve(utf8.size() + 16);
    for (char c : utf8) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '\'': escaped += "&apos;"; break;
        case '"': escaped += "&quot;"; break;
        // The backslash is written as a decimal reference rather than as itself.
        case '\\': escaped += "&#092;"; break;
        default:
            // A NUL byte is dropped without a trace.
            if (c == '\0') {
                // Never part of a text the user typed; an XML file cannot carry it.
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                // Other control bytes become three-digit decimal references: a tab gives "&#009;"
                // and a newline gives "&#010;".
                std::snprintf(buffer, sizeof buffer, "&#%03d;", static_cast<unsigned char>(c));
                escaped += buffer;
            } else {
                escaped += c;
            }
        }
    }
    // Characters that Windows-1252 lacks become references to their code points through the given
    // callback.
    std::string bytes = Utf8ToCp1252(escaped, NumericCharacterReference);
    if (!asciiOnly) return bytes;
    std::string ascii;
    ascii.reserve(bytes.size());
    // For asciiOnly, each high byte is mapped back to its code point and written as a reference,
    // so 0xE9 becomes the reference for U+00E9.
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) ascii += c;
        else ascii += NumericCharacterReference(Cp1252ToCodePoint(byte));
    }
    return ascii;
}

}  // namespace kelvora
