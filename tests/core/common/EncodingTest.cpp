#include <gtest/gtest.h>

#include "common/Encoding.h"

using namespace kelvora;

TEST(Encoding, Windows1252AndUtf8RoundTrip)
{
    const std::string cp1252 = "Jos\xE9 Concei\xE7\xE3o \x80 \x93\x94 \x9F";
    const std::string utf8 = "José Conceição € “” Ÿ";
    EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1252(utf8, &lossless), cp1252);
    EXPECT_TRUE(lossless);
}

TEST(Encoding, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Encoding, CharactersOutsideWindows1252BecomeQuestionMarks)
{
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x86\x92z", &lossless), "a?z");  // →
    EXPECT_FALSE(lossless);
    // Bytes that are not UTF-8 are taken as Windows-1252 already.
    EXPECT_EQ(Utf8ToCp1252("S\xE3o"), "S\xE3o");
    EXPECT_FALSE(IsValidUtf8("S\xE3o"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
    EXPECT_TRUE(IsValidUtf8("plain"));
}

TEST(Encoding, LongTextsConvertAsTheirBytesDo)
{
    // Runs of plain ASCII are handled eight bytes at a time: an accented byte at every place of
    // a long text, and at its ends, converts as it does alone.
    const std::string plain(40, 'a');
    for (const char accented : {'\xE9', '\x80', '\x9F', '\xFF'}) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, accented);
            text += accented;
            const std::string expected =
                plain.substr(0, at) + Cp1252ToUtf8(std::string(1, accented)) + plain.substr(at) + Cp1252ToUtf8(std::string(1, accented));
            EXPECT_EQ(Cp1252ToUtf8(text), expected) << at;
            EXPECT_EQ(Cp1252ToUtf8Growth(text), expected.size() - text.size()) << at;
            EXPECT_TRUE(IsValidUtf8(expected)) << at;
            EXPECT_FALSE(IsValidUtf8(text)) << at;
        }
    }
}
