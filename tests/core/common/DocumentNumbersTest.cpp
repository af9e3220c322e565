#include <gtest/gtest.h>

#include "common/DocumentNumbers.h"

using namespace kelvora;

TEST(DocumentNumbers, DigitsOnly)
{
    EXPECT_EQ(DigitsOnly("a1b2-3"), "123");
    EXPECT_EQ(DigitsOnly("529.982.247-25"), "52998224725");
    EXPECT_EQ(DigitsOnly(""), "");
    EXPECT_EQ(DigitsOnly("çã9"), "9");
}

TEST(DocumentNumbers, FormatCPF)
{
    struct Case { const char* text; const char* formatted; };
    const Case cases[] = {
        {"52998224725", "529.982.247-25"},
        {"529.982.247-25", "529.982.247-25"},
        {"cpf: 529 982 247 25", "529.982.247-25"},
        {"123", "000.000.001-23"},
        {"5299822472599", "529.982.247-25"},  // digits past the eleventh are dropped
        {"", ""},
        {"abc.-", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatCPF(c.text), c.formatted) << c.text;
}

TEST(DocumentNumbers, CheckCPF)
{
    struct Case { const char* text; bool valid; };
    const Case cases[] = {
        // Check digits computed for these bases; the same number in every writing.
        {"52998224725", true},
        {"529.982.247-25", true},
        {"529982247-25", true},
        {"529/982/247-25", true},
        {"11144477735", true},
        {"12345678909", true},   // first remainder 1 gives 0
        {"98765432100", true},   // both remainders 0 give 0
        {"01234567890", true},
        {"00000000191", true},
        // One repeated digit: the check digits fit, but no one has such a CPF.
        {"00000000000", false},
        {"0", false},
        {"000.000.000-00", false},
        {"111.111.111-11", false},
        {"11111111111", false},
        {"22222222222", false},
        {"333.333.333-33", false},
        {"44444444444", false},
        {"55555555555", false},
        {"66666666666", false},
        {"77777777777", false},
        {"88888888888", false},
        {"999.999.999-99", false},
        {"529.982.247-26", false},
        {"529.982.247-35", false},
        {"12345678900", false},  // second check digit wrong
        {"98765432110", false},  // first check digit wrong
        {"529 982 247 25", false},  // blanks are not separators
        {"52998224a25", false},
        {"5a998224725", false},
        {"abc", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCPF(c.text), c.valid) << c.text;
}

TEST(DocumentNumbers, FormatCEP)
{
    EXPECT_EQ(FormatCEP("01310100"), "01310-100");
    EXPECT_EQ(FormatCEP("01310-100"), "01310-100");
    EXPECT_EQ(FormatCEP("1310100"), "1310100");
    EXPECT_EQ(FormatCEP("013101000"), "013101000");
    EXPECT_EQ(FormatCEP(""), "");
}

TEST(DocumentNumbers, NITCheckDigit)
{
    struct Case { const char* text; std::optional<char> digit; };
    const Case cases[] = {
        {"1203698520", '5'},
        {"1701234567", '3'},
        {"1234567890", '0'},      // remainder 0
        {"1234567896", '0'},      // remainder 1
        {"1234567895", '1'},      // remainder 10
        {"12345678959", '1'},     // only the first ten count
        {"123456789", '-'},
        {"", '-'},
        {"12345a7890", std::nullopt},
        {"123.456789", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NITCheckDigit(c.text), c.digit) << c.text;
}

TEST(DocumentNumbers, CheckNIT)
{
    struct Case { const char* text; bool valid; };
    const Case cases[] = {
        {"12036985205", true},
        {"17012345673", true},
        {"12345678900", true},
        {"12345678960", true},
        {"12345678951", true},
        {"20000000005", true},
        {"12036985206", false},   // wrong check digit
        {"12345678901", false},
        {"1203698520", false},    // ten characters
        {"120369852055", false},  // twelve characters
        {"1.203.698.520-5", false},
        {"120.3698520", false},   // a separator within eleven characters: refused, no error
        {"12036a85205", false},
        {"A2036985205", false},
        {"1203698520x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckNIT(c.text), c.valid) << c.text;
}

TEST(DocumentNumbers, StoredNIT)
{
    struct Case { const char* text; const char* stored; };
    const Case cases[] = {
        {"120.34567.89-9", "12034567899"},
        {"1.203.698.520-5", "12036985205"},
        {" 120 3698 520/5 ", "12036985205"},
        {"12036985205", "12036985205"},
        {"", ""},
        {"12036a85205", "12036a85205"},  // a letter: left for the check to refuse
        {"120.369.852-0x", "120.369.852-0x"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredNIT(c.text), c.stored) << c.text;
    EXPECT_TRUE(CheckNIT(StoredNIT("120.34567.89-9")));
    EXPECT_FALSE(CheckNIT(StoredNIT("120.34567.89-1")));
}

TEST(DocumentNumbers, FormatNIT)
{
    struct Case { const char* text; const char* formatted; };
    const Case cases[] = {
        {"", "&nbsp;"},
        {"12036985205", "1.203.698.520-5"},
        {"2036985205", "0.203.698.520-5"},   // ten characters are padded to eleven
        {"123", "0.000.000.012-3"},
        {"1203698520599", "1.203.698.520-5"},
        {"00000000<b>", "0.000.000.0&lt;b-&gt;"},  // markup in a damaged field stays text
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNIT(c.text), c.formatted) << c.text;
}
