#include "common/DateInput.h"

#include <optional>

#include "common/Formats.h"

namespace kelvora {

namespace {

// Day, month and year as written: the year's digit count says how to read it.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
    std::size_t yearDigits = 0;
};

bool ReadNumber(const std::string& digits, std::size_t maxDigits, int& value)
{
    if (digits.empty() || digits.size() > maxDigits) return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::optional<DateParts> SplitDate(const std::string& text)
{
    const std::size_t first = text.find('/');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = text.find('/', first + 1);
    if (second == std::string::npos) return std::nullopt;
    DateParts parts;
    const std::string yearText = text.substr(second + 1);
    parts.yearDigits = yearText.size();
    if (!ReadNumber(text.substr(0, first), 2, parts.day)
        || !ReadNumber(text.substr(first + 1, second - first - 1), 2, parts.month)
        || !ReadNumber(yearText, 4, parts.year))
        return std::nullopt;
    return parts;
}

DateReading Refused(const std::string& text, const std::string& reason)
{
    DateReading reading;
    reading.message = "\"" + text + "\" não é uma data válida" + (reason.empty() ? "." : ": " + reason);
    return reading;
}

// currentYear 0: no window, so a two-digit year is refused like any short year.
DateReading ReadDate(const std::string& text, int currentYear)
{
    const std::optional<DateParts> parts = SplitDate(Trim(text));
    if (!parts) return Refused(text, "");
    int year = parts->year;
    if (parts->yearDigits == 2 && currentYear != 0) {
        year = ExpandTwoDigitYear(year, currentYear);
    } else if (parts->yearDigits != 4) {
        return Refused(text, "escreva o ano com quatro algarismos, como em 25/12/2011.");
    }
    if (year < kEarliestDateYear)
        return Refused(text, "o ano não pode ser anterior a " + std::to_string(kEarliestDateYear) + ".");
    if (!IsValidDate(year, parts->month, parts->day)) return Refused(text, "");
    DateReading reading;
    reading.ok = true;
    reading.date = EncodeDate(year, parts->month, parts->day);
    return reading;
}

}  // namespace

int ExpandTwoDigitYear(int twoDigits, int currentYear)
{
    const int first = currentYear - kTwoDigitYearsBack;
    const int year = first - first % 100 + twoDigits;
    return year < first ? year + 100 : year;
}

DateReading ReadTypedDate(const std::string& text, DateTime today)
{
    return ReadDate(text, YearOf(today));
}

DateReading ReadFullDate(const std::string& text)
{
    return ReadDate(text, 0);
}

}  // namespace kelvora
