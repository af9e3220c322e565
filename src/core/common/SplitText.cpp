#include "common/SplitText.h"

#include "common/Formats.h"

namespace kelvora {

int SplitText(const std::string& text, std::vector<std::string>& fields, char separator)
{
    fields.clear();
    if (text.empty()) return 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        fields.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<int>(fields.size());
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace kelvora
