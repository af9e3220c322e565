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
