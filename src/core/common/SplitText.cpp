#include "common/SplitText.h"

namespace kelvora {

std::string_view TrimmedView(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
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
        // Trimmed as a view: one string a field (files of tables are split line by line).
        fields.emplace_back(TrimmedView(std::string_view(text).substr(start, end - start)));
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
