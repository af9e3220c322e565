#include <gtest/gtest.h>

#include "fgts/GfipMonth.h"

using namespace kelvora;

TEST(GfipMonth, ThePromptPadsTheMonthAndRefusesWhatIsNoMonth)
{
    const struct {
        const char* typed;
        const char* expected;  // nullptr: "Mês inválido"
    } cases[] = {
        {"3/2011", "03/2011"},   {"03/2011", "03/2011"}, {" 122010 ", "12/2010"}, {"12/2010/", "12/2010"},
        {"1220111", "12/2011"},  {"132011", nullptr},    {"002011", nullptr},     {"011899", nullptr},
        {"", nullptr},           {"3/11", nullptr},      {"1/1900", "01/1900"},   {"12/9999", "12/9999"},
    };
    for (const auto& c : cases) {
        const auto read = ReadGfipMonth(c.typed);
        if (c.expected) {
            ASSERT_TRUE(read.has_value()) << c.typed;
            EXPECT_EQ(*read, c.expected) << c.typed;
        } else {
            EXPECT_FALSE(read.has_value()) << c.typed << " gave " << read.value_or("");
        }
    }
}

TEST(GfipMonth, TheFieldTakesDigitsAndTheSlashOnly)
{
    for (const char c : std::string("0123456789/")) EXPECT_TRUE(IsGfipMonthCharacter(c)) << c;
    for (const char c : std::string("a-., ")) EXPECT_FALSE(IsGfipMonthCharacter(c)) << c;
}

TEST(GfipMonth, TheCompetenceGivesTheKeyOfTheTablesAndSheets)
{
    const auto march = ParseGfipCompetence("03/2011");
    ASSERT_TRUE(march.has_value());
    EXPECT_EQ(march->key, "2011-03");
    EXPECT_EQ(march->month, 3);
    EXPECT_EQ(march->year, 2011);
    EXPECT_EQ(march->text, "03/2011");
    // Not "MM/AAAA": six characters or fewer, or no slash third.
    for (const char* malformed : {"032011", "3/2011", "2011/03", "", "ab/cdef"})
        EXPECT_FALSE(ParseGfipCompetence(malformed).has_value()) << malformed;
}
