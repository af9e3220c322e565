#pragma once

#include <string>
#include <string_view>

namespace kelvora {

// "&", "<", ">" and '"' as HTML entities; every other character unchanged. Documents use it
// through PlaceholderValue::Data, which is where data becomes page text.
std::string HtmlEscape(std::string_view text);

}  // namespace kelvora
