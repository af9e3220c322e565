#include "common/SplitText.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int SplitText(const std::string& text, std::vector<std::string>& fields, char separator)
{
    fields.clear();
    if (text.empty()) return 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        // Trimmed in place: one string a field (files of tables are split line by line).
        std::size_t first = start;
        std::size_t last = end;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        fields.emplace_back(text, first, last - first);
        start = end + 1;
    }
    return static_cast<int>(fields.size());
}

std::vector<std::string_view> SplitTextLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    const std::vector<std::string_view> views = SplitTextLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace kelvora
