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

}  // namespace kelvora
