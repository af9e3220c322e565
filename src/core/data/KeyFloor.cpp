#include "data/KeyFloor.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kelvora {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The decimal digits at `position` closed by a double quote; empty when they are not there or
// do not fit a key.
std::optional<std::int64_t> QuotedNumberAt(std::string_view text, std::size_t position)
{
    std::int64_t number = 0;
    std::size_t end = position;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        number = number * 10 + (text[end] - '0');
        if (number > INT32_MAX) return std::nullopt;
        ++end;
    }
    if (end == position || end >= text.size() || text[end] != '"') return std::nullopt;
    return number;
}

// The highest value of the attribute `name` (written name="digits", after a blank) in the text.
std::optional<std::int64_t> HighestAttribute(std::string_view text, std::string_view name)
{
    const std::string opening = std::string(name) + "=\"";
    std::optional<std::int64_t> highest;
    for (std::size_t at = text.find(opening); at != std::string_view::npos;
         at = text.find(opening, at + 1)) {
        if (at == 0 || !IsBlank(text[at - 1])) continue;
        if (const auto number = QuotedNumberAt(text, at + opening.size()))
            highest = std::max(highest.value_or(0), *number);
    }
    return highest;
}

}  // namespace

std::int64_t NextKeyAbove(const Table& table, std::string_view field)
{
    const int index = table.FieldIndex(field);
    if (index < 0) return 0;
    std::int64_t next = 0;
    for (const Row& row : table.rows) {
        const auto column = static_cast<std::size_t>(index);
        if (column < row.size() && row[column].Type() == ValueType::Integer)
            next = std::max(next, std::int64_t{row[column].AsInteger()} + 1);
    }
    return next;
}

std::optional<std::int32_t> SalvageNextKey(std::string_view fileText, std::string_view keyField)
{
    const std::optional<std::int64_t> stated = HighestAttribute(fileText, "AUTOINCVALUE");
    const std::optional<std::int64_t> highestKey = HighestAttribute(fileText, keyField);
    if (!stated && !highestKey) return std::nullopt;
    const std::int64_t next = std::max(stated.value_or(0), highestKey ? *highestKey + 1 : 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(next, INT32_MAX));
}

}  // namespace kelvora
