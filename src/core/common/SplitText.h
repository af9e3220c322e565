#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// Splits a delimited line into its fields, each trimmed of blanks, and returns how many there
// are. A trailing separator ends the last field without adding an empty one ("a;b;" gives two);
// empty fields in between are kept ("a||b" gives "a", "", "b"); an empty text gives none.
int SplitText(const std::string& text, std::vector<std::string>& fields, char separator);

// The lines of a text file, broken at CR LF, LF or a lone CR; a final line break adds no empty
// line. The tax tables and the rules file are read through it.
std::vector<std::string> SplitTextLines(const std::string& text);
// `text` without the blanks (space, tab, CR, LF) around it, as a view into it.
std::string_view TrimmedView(std::string_view text);

// The same lines as views into `text`, which must outlive them.
std::vector<std::string_view> SplitTextLineViews(std::string_view text);

}  // namespace kelvora
