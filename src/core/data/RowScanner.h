#pragma once

// Reading ROW elements straight from a table file's text, without an XML parser's document.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// One attribute of a ROW element: the field's name and its value, escapes undone.
struct RowAttribute {
    std::string_view name;
    std::string_view value;
};

// Walks the content of a ROWDATA element (UTF-8, no zero byte) row by row. It takes only what
// this program and the engines that share the format write there: ROW elements with
// NAME="value" attributes, the five named escapes and character references, whitespace between
// rows. Anything else (a comment, a value with a line break, an unknown escape...) is
// "unusual": the caller reads the file with the full XML parser instead, which treats every
// construct the way the format's XML demands and says where a fault is.
class RowScanner {
public:
    explicit RowScanner(std::string_view rows) : text_(rows) {}

    enum class Step { Row, End, Unusual };

    // The next row's attributes in `attributes` (Row), or the end of the rows, or Unusual. A
    // value is valid until the next call.
    Step Next(std::vector<RowAttribute>& attributes);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string unescaped_;  // values that held escapes, undone

    bool ReadAttribute(const char*& p, const char* end, std::vector<RowAttribute>& attributes);
    bool Unescape(std::string_view raw, std::string_view& value);
};

}  // namespace kelvora
