#include "common/SplitText.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string_view TrimmedView(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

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
    // One pass over the bytes: the rules and tax files are read whole for every month computed.
    std::vector<std::string_view> lines;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    while (start < end) {
        const char* stop = start;
        while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
        lines.emplace_back(start, static_cast<std::size_t>(stop - start));
        if (stop + 1 < end && stop[0] == '\r' && stop[1] == '\n') ++stop;
        start = stop + 1;
    }
    return lines;
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    const std::vector<std::string_view> views = SplitTextLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace kelvora
