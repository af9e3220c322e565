/*
 * Tests IniFile, a model of an ini text built with Parse. Values are read with Find, which returns
 * an empty optional when the section or key is absent. They are changed with Set, and Text returns
 * the whole file again. Text keeps every original line, including comments and unreadable ones,
 * and alters only lines that Set touched or added. Section and key names match without regard to
 * case or surrounding blanks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/IniFile.h"

namespace kelvora {
namespace {

TEST(IniFileTest, FindsKeysWithoutRegardToCaseAndBlanks)
{
    // Blanks around keys and unquoted values are trimmed, while double quotes are removed and the
    // blanks inside them kept. A key before any section belongs to no section.
    const IniFile ini = IniFile::Parse(
        "orphan=before any section\r\n"
        "[global]\r\n"
        "  Dom =  12  \r\n"
        "URL0=\"  quoted keeps its blanks \"\r\n"
        "Empty=\r\n"
        "[Outra]\r\n"
        "dom=99\r\n");
    EXPECT_EQ(ini.Find("Global", "DOM"), "12");
    EXPECT_EQ(ini.Find("GLOBAL", "url0"), "  quoted keeps its blanks ");
    EXPECT_EQ(ini.Find("Global", "Empty"), "");
    EXPECT_EQ(ini.Find("outra", "Dom"), "99");
    EXPECT_FALSE(ini.Find("Global", "orphan").has_value());
    EXPECT_FALSE(ini.Find("Global", "Missing").has_value());
    EXPECT_FALSE(ini.Find("Missing", "Dom").has_value());
}

TEST(IniFileTest, AcceptsEveryLineEnd)
{
    // CRLF, a lone LF and a lone CR all end a line, with or without a final line end.
    for (const char* text : {"[G]\r\na=1\r\nb=2", "[G]\na=1\nb=2\n", "[G]\ra=1\rb=2\r"}) {
        const IniFile ini = IniFile::Parse(text);
        EXPECT_EQ(ini.Find("G", "a"), "1") << text;
        EXPECT_EQ(ini.Find("G", "b"), "2") << text;
    }
}

TEST(IniFileTest, TheFirstOfDuplicateKeysAndSectionsIsReadAndWritten)
{
    // The first "k" of the first [G] wins for reading. "j" is still found in the second [G], so
    // lookup goes on into later sections of the same name. Set changes only that first "k" line.
    IniFile ini = IniFile::Parse("[G]\r\nk=1\r\nk=2\r\n[G]\r\nk=3\r\nj=4\r\n");
    EXPECT_EQ(ini.Find("G", "k"), "1");
    EXPECT_EQ(ini.Find("G", "j"), "4");
    ini.Set("g", "K", "5");
    EXPECT_EQ(ini.Text(), "[G]\r\nk=5\r\nk=2\r\n[G]\r\nk=3\r\nj=4\r\n");
}

TEST(IniFileTest, OddLinesAreIgnoredOnReadingAndKeptOnWriting)
{
    // Lines that are neither a section nor key=value stay verbatim in Text. "#" starts no comment
    // here: "# hash" is read as a key.
    const std::string text =
        "; comment\r\n"
        "[Global\r\n"       // no closing bracket: not a section
        "garbage without equals\r\n"
        "=no key\r\n"
        "[]\r\n"
        "[Global]\r\n"
        "# hash=is a key here\r\n"
        "Dom=3\r\n"
        "\r\n"
        "[PageSetup]\r\n"
        "header=&w&bPágina &p de &P\r\n";
    IniFile ini = IniFile::Parse(text);
    EXPECT_EQ(ini.Find("Global", "Dom"), "3");
    EXPECT_EQ(ini.Find("Global", "# hash"), "is a key here");
    EXPECT_EQ(ini.Text(), text);

    ini.Set("Global", "Dom", "4");
    std::string expected = text;
    expected.replace(expected.find("Dom=3"), 5, "Dom=4");
    EXPECT_EQ(ini.Text(), expected);
}

TEST(IniFileTest, ANewKeyGoesAtTheEndOfItsSectionAndANewSectionAtTheEnd)
{
    // A new key goes after the section's last key, before its blank line. A new section is
    // appended after a blank line, except in an empty file.
    IniFile ini = IniFile::Parse("[Global]\r\nDom=1\r\n\r\n[PageSetup]\r\nfooter=x\r\n");
    ini.Set("GLOBAL", "Chave", "ABC");
    ini.Set("Nova", "Um", "1");
    EXPECT_EQ(ini.Text(),
              "[Global]\r\nDom=1\r\nChave=ABC\r\n\r\n[PageSetup]\r\nfooter=x\r\n"
              "\r\n[Nova]\r\nUm=1\r\n");

    IniFile empty = IniFile::Parse("");
    empty.Set("Global", "Dom", "0");
    EXPECT_EQ(empty.Text(), "[Global]\r\nDom=0\r\n");
}

TEST(IniFileTest, ReplacedKeysKeepTheirSpelling)
{
    // The rewritten line drops the blanks around key and value but keeps the stored spelling
    // "DOM".
    IniFile ini = IniFile::Parse("[Global]\r\n  DOM = 1\r\n");
    ini.Set("Global", "Dom", "2");
    EXPECT_EQ(ini.Text(), "[Global]\r\nDOM=2\r\n");
}

TEST(IniFileTest, ValuesReadBackAsWritten)
{
    using namespace std::string_literals;
    // Blanks, quotes, "=", ";", non-ASCII text and embedded NUL bytes must all survive Text
    // followed by Parse.
    const std::string values[] = {"", "plain", "  leading and trailing  ", "\"quoted\"",
                                  "'single'", "\"", "a=b=c", "; not a comment", "çãé€",
                                  "\0\0h"s, "a\0b"s, "h\0"s};
    for (const std::string& value : values) {
        IniFile ini;
        ini.Set("Global", "Key", value);
        EXPECT_EQ(IniFile::Parse(ini.Text()).Find("Global", "Key"), value) << value;
    }
}

TEST(IniFileTest, AValueWithLineBreaksCannotAddLines)
{
    IniFile ini;
    // Each line-break character becomes one blank, so "\r\n" gives two blanks and "\n" one. The
    // value stays on a single line, and no "Chave" or "Dom" key appears.
    ini.Set("Global", "URL0", "http://x\r\n[Global]\r\nChave=forged\nDom=7");
    const IniFile reread = IniFile::Parse(ini.Text());
    EXPECT_FALSE(reread.Find("Global", "Chave").has_value());
    EXPECT_FALSE(reread.Find("Global", "Dom").has_value());
    EXPECT_EQ(reread.Find("Global", "URL0"), "http://x  [Global]  Chave=forged Dom=7");
}

TEST(IniFileTest, NamesThatCannotBeWrittenAreRefused)
{
    // Refused names are empty ones, names with a leading blank, a line break or a "=", a section
    // holding "]", and keys starting with "[" or ";". Each refusal throws std::invalid_argument
    // and leaves the file empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", "k"},      {" G", "k"},   {"G]", "k"},  {"G\n", "k"}, {"G", ""},
        {"G", " k"},    {"G", "k=v"}, {"G", "[k"},  {"G", ";k"},  {"G", "k\r"},
    };
    for (const auto& [section, key] : cases) {
        IniFile ini;
        EXPECT_THROW(ini.Set(section, key, "v"), std::invalid_argument) << section << "/" << key;
        EXPECT_EQ(ini.Text(), "");
    }
}

}  // namespace
}  // namespace kelvora
