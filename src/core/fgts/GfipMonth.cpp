#include "fgts/GfipMonth.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

// The number of an all-digit text; 0 for an empty text or anything else, as the prompt reads it.
int NumberOrZero(const std::string& text)
{
    if (text.empty() || text.size() > 9) return 0;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::string> ReadGfipMonth(const std::string& typed)
{
    std::string digits;
    for (const char c : Trim(typed))
        if (c != '/') digits += c;
    while (digits.size() < 6) digits.insert(digits.begin(), '0');
    const int month = NumberOrZero(digits.substr(0, 2));
    const int year = NumberOrZero(digits.substr(2, 4));
    if (year < 1900 || month < 1 || month > 12) return std::nullopt;
    return MonthYearText(month, year);
}

bool IsGfipMonthCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '/';
}

std::optional<GfipCompetence> ParseGfipCompetence(const std::string& text)
{
    if (text.size() <= 6 || text[2] != '/') return std::nullopt;
    GfipCompetence competence;
    competence.month = NumberOrZero(text.substr(0, 2));
    competence.year = NumberOrZero(text.substr(3, 4));
    if (competence.month < 1 || competence.month > 12 || competence.year < 1900) return std::nullopt;
    competence.text = text;
    competence.key = text.substr(3, 4) + "-" + text.substr(0, 2);
    return competence;
}

}  // namespace kelvora
