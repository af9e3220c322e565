#pragma once

#include <string>
#include <string_view>

#include "common/HtmlEscape.h"

namespace kelvora {

// The value a placeholder of a template is replaced with. This is the one place that knows which
// values are escaped: text from the data (names, addresses, anything a user typed) is HTML-escaped
// when inserted, so a name with "&" or "<" prints as typed and cannot change the page; values that
// are HTML by design ("&nbsp;", "<br>", comment markers, rows built from line templates) go in as
// they are. An escaped value also has its braces as character references, so no later
// replacement of the fill, in the common fill or in a document's own filler, reads a
// placeholder inside it: a value, once inserted, is page text.
class PlaceholderValue {
public:
    static PlaceholderValue Data(std::string text);  // escaped when inserted
    static PlaceholderValue Html(std::string html);  // inserted as it is

    // The text that replaces the placeholder in the page.
    const std::string& Inserted() const { return inserted_; }

private:
    explicit PlaceholderValue(std::string inserted) : inserted_(std::move(inserted)) {}
    std::string inserted_;
};

// Replaces every occurrence of `token` (exact, case-sensitive) in `text`; returns how many.
int ReplacePlaceholder(std::string& text, std::string_view token, const PlaceholderValue& value);

}  // namespace kelvora
