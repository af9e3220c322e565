#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvora {

// Files on disk are Windows-1252 (so files of earlier versions read unchanged); text in memory is
// UTF-8. These two functions are the only place where one becomes the other.

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 control of the same number, so nothing is lost on a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// The same conversion where the bytes lie, for files of megabytes: the `size` bytes at `buffer`
// become their UTF-8 form of size + `growth` bytes, where `growth` is Cp1252ToUtf8Growth of
// them and the buffer has room for it.
std::size_t Cp1252ToUtf8Growth(std::string_view bytes);
void Cp1252ToUtf8InPlace(char* buffer, std::size_t size, std::size_t growth);

// Characters that Windows-1252 cannot hold become "?" and `lossless` (when given) turns false;
// malformed UTF-8 bytes are taken as Windows-1252 bytes already.
std::string Utf8ToCp1252(std::string_view text, bool* lossless = nullptr);

// The same, but each character Windows-1252 cannot hold is replaced by what `unmappable` returns
// for its code point (the table writer uses a numeric character reference, so nothing is lost).
std::string Utf8ToCp1252(std::string_view text,
                         const std::function<std::string(char32_t)>& unmappable);

// The decimal numeric character reference of a code point, as HTML and XML read it: "&#321;"
// for "Ł". What the table writer and the document writer put for a character Windows-1252 lacks.
std::string NumericCharacterReference(char32_t codePoint);

// The Unicode code point of one Windows-1252 byte (0xE7 -> U+00E7, 0x80 -> U+20AC).
char32_t Cp1252ToCodePoint(unsigned char byte);

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

}  // namespace kelvora
