#include "data/RowScanner.h"

#include <array>
#include <cstdint>

namespace kelvora {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The characters a name may start with and continue with, as the XML parser takes them.
bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80; }
constexpr bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// Bytes looked up in a table: the scanner's loops run over every byte of the rows.
using ByteTable = std::array<bool, 256>;

constexpr ByteTable kNameChars = [] {
    ByteTable table{};
    for (int b = 0; b < 256; ++b) table[b] = IsNameCharacter(static_cast<char>(b));
    return table;
}();

// The bytes that end a run of plain characters in a value: either quote, and what the value
// cannot hold as it stands.
constexpr ByteTable kValueStops = [] {
    ByteTable table{};
    for (char c : {'"', '\'', '<', '&', '\t', '\n', '\r'}) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool In(const ByteTable& table, char c) { return table[static_cast<unsigned char>(c)]; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A character reference's text between "&#" and ";" ("233", "xE9"): its character, or false
// for anything but a character the reference can stand for.
bool ReferencedCharacter(std::string_view digits, std::uint32_t& code)
{
    const bool hex = !digits.empty() && digits[0] == 'x';
    if (hex) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 7) return false;
    code = 0;
    for (char c : digits) {
        const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return false;
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

RowScanner::Step RowScanner::Next(std::vector<RowAttribute>& attributes)
{
    // Pointers rather than pos_, which the loops would otherwise store at every byte.
    const char* p = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    while (p < end && IsSpace(*p)) ++p;
    if (p == end) {
        pos_ = text_.size();
        return Step::End;
    }
    if (end - p < 4 || std::string_view(p, 4) != "<ROW") return Step::Unusual;
    p += 4;
    attributes.clear();
    unescaped_.clear();
    // Values with escapes are undone into unescaped_, which may move as it grows: their
    // places are kept and the views made once the row is read.
    struct Undone {
        std::size_t attribute, from, size;
    };
    std::vector<Undone> undone;
    for (;;) {
        if (p == end) return Step::Unusual;
        if (*p == '/') {
            if (end - p < 2 || p[1] != '>') return Step::Unusual;
            p += 2;
            break;
        }
        if (*p == '>') {
            if (end - p < 7 || std::string_view(p, 7) != "></ROW>") return Step::Unusual;
            p += 7;
            break;
        }
        if (!IsSpace(*p)) return Step::Unusual;  // attributes are set apart by whitespace
        while (p < end && IsSpace(*p)) ++p;
        if (p < end && (*p == '/' || *p == '>')) continue;
        const std::size_t escapedBefore = unescaped_.size();
        if (!ReadAttribute(p, end, attributes)) return Step::Unusual;
        if (unescaped_.size() != escapedBefore)
            undone.push_back({attributes.size() - 1, escapedBefore, unescaped_.size() - escapedBefore});
    }
    for (const Undone& value : undone) {
        attributes[value.attribute].value = std::string_view(unescaped_).substr(value.from, value.size);
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
    return Step::Row;
}

// NAME="value" (or 'value') at `p`, which it moves past them.
bool RowScanner::ReadAttribute(const char*& p, const char* end, std::vector<RowAttribute>& attributes)
{
    const char* const nameStart = p;
    if (!IsNameStart(*p)) return false;
    while (p < end && In(kNameChars, *p)) ++p;
    const std::string_view name(nameStart, static_cast<std::size_t>(p - nameStart));
    if (end - p < 2 || p[0] != '=' || (p[1] != '"' && p[1] != '\'')) return false;
    const char quote = p[1];
    p += 2;
    const char* const valueStart = p;
    bool escaped = false;
    for (;; ++p) {
        while (p < end && !In(kValueStops, *p)) ++p;
        if (p == end) return false;
        if (*p == quote) break;
        if (*p == '&') escaped = true;
        // The parser turns a line break or a tab in a value into a space; such a value is
        // left to it, as is a "<", which it may refuse.
        else if (*p != '"' && *p != '\'') return false;
    }
    std::string_view value(valueStart, static_cast<std::size_t>(p - valueStart));
    ++p;
    if (escaped && !Unescape(value, value)) return false;
    attributes.push_back({name, value});
    return true;
}

// Appends `raw` to unescaped_ with its escapes undone (`value` views it until unescaped_ grows
// again); false for an escape the scanner does not take. What is undone is never empty.
bool RowScanner::Unescape(std::string_view raw, std::string_view& value)
{
    const std::size_t from = unescaped_.size();
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] != '&') {
            unescaped_.push_back(raw[i++]);
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos) return false;
        const std::string_view entity = raw.substr(i + 1, end - i - 1);
        if (entity == "lt") unescaped_.push_back('<');
        else if (entity == "gt") unescaped_.push_back('>');
        else if (entity == "amp") unescaped_.push_back('&');
        else if (entity == "quot") unescaped_.push_back('"');
        else if (entity == "apos") unescaped_.push_back('\'');
        else {
            std::uint32_t code = 0;
            if (entity.empty() || entity[0] != '#' || !ReferencedCharacter(entity.substr(1), code)) return false;
            AppendUtf8(unescaped_, code);
        }
        i = end + 1;
    }
    value = std::string_view(unescaped_).substr(from);
    return true;
}

}  // namespace kelvora
