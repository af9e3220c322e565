#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// An INI document in memory, read the way the platform's INI reader reads it: "[Section]" lines,
// "key=value" lines, blanks around names and values ignored, section and key names matched without
// regard to case, a value in matching quotes taken without them. Every line is kept as read, so
// comments, odd lines and sections this program does not know survive a rewrite; a value set is
// written in place of the first matching line. Text is UTF-8; the file's encoding is the caller's.
class IniFile {
public:
    // Lines end with CR LF, LF or CR.
    static IniFile Parse(std::string_view text);

    // The document with CR LF line ends (an empty document is an empty text).
    std::string Text() const;

    // The value of the first line of that key in the first section of that name, if any.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the value of the line Find would read; otherwise adds the key at the end of the
    // section, or the section at the end of the document. Line breaks in the value become blanks
    // (a value is one line); a value that would not read back as given (blanks at its ends,
    // enclosed in quotes) is written in double quotes. A name that cannot be written as such
    // (empty, blanks at its ends, a line break, "=" in a key, "]" in a section, a key starting
    // with "[" or ";") is a programming error: std::invalid_argument.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    bool operator==(const IniFile&) const = default;

private:
    struct Line {
        std::string text;     // as read or as written
        std::string section;  // for a "[Section]" line: the name; else empty
        std::string key;      // for a "key=value" line: the key; else empty
        std::string value;    // for a "key=value" line: the value, unquoted
    };

    static Line ParseLine(std::string text);
    std::optional<std::size_t> FindLine(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace kelvora
