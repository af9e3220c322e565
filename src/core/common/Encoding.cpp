#include "common/Encoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace kelvora {

namespace {

// Unicode code points of the bytes 0x80..0x9F; the other high bytes are Latin-1 already.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The number of bytes below 0x80 at the start of `bytes`, eight at a time where it can.
std::size_t AsciiPrefixLength(std::string_view bytes)
{
    std::size_t pos = 0;
    for (; pos + 8 <= bytes.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + pos, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    while (pos < bytes.size() && static_cast<std::uint8_t>(bytes[pos]) < 0x80) ++pos;
    return pos;
}

// Writes the UTF-8 form of a code point below U+10000 at `to`; returns the end.
char* WriteUtf8(char* to, char32_t cp)
{
    if (cp < 0x80) {
        *to++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *to++ = static_cast<char>(0xC0 | (cp >> 6));
        *to++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *to++ = static_cast<char>(0xE0 | (cp >> 12));
        *to++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return to;
}

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when it is malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    std::size_t length = 0;
    if (lead < 0x80) { cp = lead; return 1; }
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; }
    else return 0;
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))
        || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

bool EncodeCp1252(char32_t cp, char& out)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out = static_cast<char>(cp);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::size_t Cp1252ToUtf8Growth(std::string_view bytes)
{
    // Every byte from 0x80 takes two bytes or more; 0x80..0x9F two or three, as their code
    // point says. Counted eight bytes at a time first (tables run to megabytes), the rare
    // 0x80..0x9F looked at one by one only when there are any.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t growth = 0;
    bool anyControl = false;
    std::size_t pos = 0;
    for (; pos + 8 <= bytes.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + pos, 8);
        const std::uint64_t high = word & kHighBits;
        if (high == 0) continue;
        // One bit per byte with a high bit, summed into the top byte.
        growth += static_cast<std::size_t>(((high >> 7) * 0x0101010101010101ULL) >> 56);
        // A byte 100xxxxx: its top three bits, less 100, are zero.
        const std::uint64_t top = (word & 0xE0E0E0E0E0E0E0E0ULL) ^ kHighBits;
        anyControl = anyControl || ((top - 0x0101010101010101ULL) & ~top & kHighBits) != 0;
    }
    for (; pos < bytes.size(); ++pos) {
        const auto b = static_cast<std::uint8_t>(bytes[pos]);
        growth += b >> 7;
        anyControl = anyControl || (b >= 0x80 && b < 0xA0);
    }
    if (!anyControl) return growth;
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b >= 0x80 && b < 0xA0 && kHighControls[b - 0x80] >= 0x800) growth += 1;
    }
    return growth;
}

void Cp1252ToUtf8InPlace(char* buffer, std::size_t size, std::size_t growth)
{
    // From the end backwards, so every byte is read before the text that grows over it is
    // written; runs of ASCII move whole.
    std::size_t from = size;
    std::size_t to = size + growth;
    while (from > 0) {
        std::size_t run = 0;
        for (; run + 8 <= from; run += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, buffer + from - run - 8, 8);
            if (word & 0x8080808080808080ULL) break;
        }
        while (run < from && static_cast<std::uint8_t>(buffer[from - run - 1]) < 0x80) ++run;
        from -= run;
        to -= run;
        if (run > 0 && to != from) std::memmove(buffer + to, buffer + from, run);
        if (from == 0) break;
        const auto b = static_cast<std::uint8_t>(buffer[--from]);
        char utf8[3];
        const std::size_t length =
            static_cast<std::size_t>(WriteUtf8(utf8, b < 0xA0 ? kHighControls[b - 0x80] : b) - utf8);
        to -= length;
        std::memcpy(buffer + to, utf8, length);
    }
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    const std::size_t growth = Cp1252ToUtf8Growth(bytes);
    std::string out(bytes);
    if (growth == 0) return out;
    out.resize(bytes.size() + growth);
    Cp1252ToUtf8InPlace(out.data(), bytes.size(), growth);
    return out;
}

std::string Utf8ToCp1252(std::string_view text,
                         const std::function<std::string(char32_t)>& unmappable)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            out += text[pos];
            ++pos;
            continue;
        }
        char byte = '?';
        if (EncodeCp1252(cp, byte)) out += byte;
        else out += unmappable(cp);
        pos += length;
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text, bool* lossless)
{
    if (lossless) *lossless = true;
    return Utf8ToCp1252(text, [lossless](char32_t) {
        if (lossless) *lossless = false;
        return std::string("?");
    });
}

std::string NumericCharacterReference(char32_t codePoint)
{
    return "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
}

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos += AsciiPrefixLength(bytes.substr(pos));
        if (pos == bytes.size()) break;
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(bytes, pos, cp);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

}  // namespace kelvora
