#pragma once

#include <string>
#include <string_view>

namespace kelvora {

// "&", "<", ">" and '"' as HTML entities, and "{" and "}" as the character references "&#123;"
// and "&#125;"; every other character unchanged. Documents use it through
// PlaceholderValue::Data, which is where data becomes page text: with its braces referenced, a
// value in a page reads as typed but can never be taken for a placeholder ("{TOTLIQ}" typed in a
// legend) by a later step of the same fill.
std::string HtmlEscape(std::string_view text);

}  // namespace kelvora
