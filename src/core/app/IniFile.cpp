#include "app/IniFile.h"

#include <stdexcept>

#include "common/Formats.h"

namespace kelvora {

namespace {

std::string TrimBlanks(std::string_view text) { return Trim(std::string(text)); }

bool SameName(std::string_view a, std::string_view b)
{
    return UpperCaseText(std::string(a)) == UpperCaseText(std::string(b));
}

bool IsQuoted(std::string_view value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
           && value.back() == value.front();
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void CheckSectionName(std::string_view name)
{
    if (name.empty() || TrimBlanks(name) != name || HasLineBreak(name)
        || name.find(']') != std::string_view::npos)
        throw std::invalid_argument("invalid INI section name: " + std::string(name));
}

void CheckKeyName(std::string_view key)
{
    if (key.empty() || TrimBlanks(key) != key || HasLineBreak(key)
        || key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
        throw std::invalid_argument("invalid INI key: " + std::string(key));
}

std::string StoredValue(std::string_view value)
{
    // A NUL byte is no line end to this reader: it stays, so the value reads back as it was.
    std::string oneLine(value);
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    if (TrimBlanks(oneLine) != oneLine || IsQuoted(oneLine)) return '"' + oneLine + '"';
    return oneLine;
}

}  // namespace

IniFile::Line IniFile::ParseLine(std::string text)
{
    Line line;
    const std::string content = TrimBlanks(text);
    if (content.empty() || content.front() == ';') {
        // blank or comment
    } else if (content.front() == '[') {
        const auto close = content.find(']');
        // "[Name" without its bracket is no section: its keys stay where they were.
        if (close != std::string::npos) line.section = TrimBlanks(content.substr(1, close - 1));
    } else if (const auto equals = content.find('='); equals != std::string::npos) {
        line.key = TrimBlanks(content.substr(0, equals));
        line.value = TrimBlanks(content.substr(equals + 1));
        if (IsQuoted(line.value)) line.value = line.value.substr(1, line.value.size() - 2);
    }
    line.text = std::move(text);
    return line;
}

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            ini.lines_.push_back(ParseLine(std::string(text.substr(start))));
            break;
        }
        ini.lines_.push_back(ParseLine(std::string(text.substr(start, end - start))));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return ini;
}

std::string IniFile::Text() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

std::optional<std::size_t> IniFile::FindLine(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (!line.section.empty()) inSection = SameName(line.section, section);
        else if (inSection && !line.key.empty() && SameName(line.key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const
{
    if (const auto index = FindLine(section, key)) return lines_[*index].value;
    return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    CheckSectionName(section);
    CheckKeyName(key);
    const std::string stored = StoredValue(value);
    if (const auto index = FindLine(section, key)) {
        // The key keeps the spelling it was read with.
        Line& line = lines_[*index];
        line = ParseLine(line.key + "=" + stored);
        return;
    }
    // After the last key of the first section of that name, before the blank lines that
    // separate it from the next one.
    std::optional<std::size_t> insertAt;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (!line.section.empty()) {
            if (insertAt) break;
            inSection = SameName(line.section, section);
            if (inSection) insertAt = i + 1;
        } else if (inSection && !TrimBlanks(line.text).empty()) {
            insertAt = i + 1;
        }
    }
    Line entry = ParseLine(std::string(key) + "=" + stored);
    if (insertAt) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(entry));
        return;
    }
    if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty()) lines_.push_back(ParseLine(""));
    lines_.push_back(ParseLine("[" + std::string(section) + "]"));
    lines_.push_back(std::move(entry));
}

}  // namespace kelvora
