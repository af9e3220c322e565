#include "documents/PlaceholderValue.h"

namespace kelvora {

PlaceholderValue PlaceholderValue::Data(std::string text)
{
    return PlaceholderValue(HtmlEscape(text));
}

PlaceholderValue PlaceholderValue::Html(std::string html)
{
    return PlaceholderValue(std::move(html));
}

int ReplacePlaceholder(std::string& text, std::string_view token, const PlaceholderValue& value)
{
    if (token.empty()) return 0;
    const std::string& replacement = value.Inserted();
    int count = 0;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + token.size();
        ++count;
    }
    if (count == 0) return 0;
    result.append(text, from, std::string::npos);
    text = std::move(result);
    return count;
}

}  // namespace kelvora
