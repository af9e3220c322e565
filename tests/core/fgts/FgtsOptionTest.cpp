#include <gtest/gtest.h>

#include "common/Formats.h"
#include "fgts/FgtsOption.h"

using namespace kelvora;

TEST(FgtsOptionTest, OptionDateFromTenFebruary2000AndNotBeforeTheAdmission)
{
    const std::string tooEarly = "Data da opção pelo FGTS não pode ser anterior a 10/02/2000";
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2000, 2, 9), std::nullopt), tooEarly);
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2000, 2, 9), EncodeDate(1999, 1, 1)), tooEarly);
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2000, 2, 10), EncodeDate(1999, 1, 1)), std::nullopt);
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2000, 2, 10) + 0.1, std::nullopt), std::nullopt);
    // The 2000 rule comes first, then the admission.
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2000, 2, 9), EncodeDate(2005, 1, 1)), tooEarly);
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2011, 3, 14), EncodeDate(2011, 3, 15)),
              "Data da opção pelo FGTS é anterior à admissão [15/03/2011].");
    EXPECT_EQ(FgtsOptionDateRefusal(EncodeDate(2011, 3, 15), EncodeDate(2011, 3, 15) + 0.5),
              std::nullopt);
    EXPECT_EQ(FgtsOptionDateRefusal(std::nullopt, EncodeDate(2011, 3, 15)),
              "A data da opção pelo FGTS deve ser informada!");
}

TEST(FgtsOptionTest, BalanceAcceptsZeroAndRefusesEmptyOrUnreadableTexts)
{
    EXPECT_EQ(ReadFgtsBalance("0"), Money());
    EXPECT_EQ(ReadFgtsBalance("1234,56"), Money::FromCents(123456));
    EXPECT_EQ(ReadFgtsBalance(",5"), Money::FromCents(50));
    EXPECT_EQ(ReadFgtsBalance("12,"), Money::FromReais(12));
    EXPECT_EQ(ReadFgtsBalance(""), std::nullopt);
    EXPECT_EQ(ReadFgtsBalance("  "), std::nullopt);
    EXPECT_EQ(ReadFgtsBalance("1,2,3"), std::nullopt);
    EXPECT_EQ(ReadFgtsBalance("-5"), std::nullopt);
    EXPECT_EQ(ReadFgtsBalance("12a"), std::nullopt);
    // "." groups the thousands; a point out of place is no number.
    EXPECT_EQ(ReadFgtsBalance("1.500"), Money::FromReais(1500));
    EXPECT_EQ(ReadFgtsBalance("12.345,67"), Money::FromCents(1234567));
    EXPECT_EQ(ReadFgtsBalance("1.50"), std::nullopt);
    EXPECT_EQ(ReadFgtsBalance("15.00,00"), std::nullopt);
    EXPECT_TRUE(IsFgtsBalanceCharacter('7'));
    EXPECT_TRUE(IsFgtsBalanceCharacter(','));
    EXPECT_TRUE(IsFgtsBalanceCharacter('.'));
    EXPECT_FALSE(IsFgtsBalanceCharacter('-'));
    EXPECT_FALSE(IsFgtsBalanceCharacter('a'));
}

TEST(FgtsOptionTest, MandatoryFromTheAdmissionOrFromOctober2015WhileInForce)
{
    // The law of the month, as the rules file says: mandatory from competence 2015-10.
    const auto law = [](int year, int month) { return year * 100 + month >= 201510; };
    const DateTime today = EncodeDate(2026, 3, 10);
    struct Case { DateTime admission; std::optional<DateTime> end; std::optional<DateTime> since; };
    const Case cases[] = {
        {EncodeDate(2016, 4, 18), std::nullopt, EncodeDate(2016, 4, 18)},
        {EncodeDate(2015, 10, 1), std::nullopt, EncodeDate(2015, 10, 1)},
        {EncodeDate(2015, 9, 30), std::nullopt, EncodeDate(2015, 10, 1)},   // in force in 10/2015
        {EncodeDate(2011, 3, 15), std::nullopt, EncodeDate(2015, 10, 1)},
        {EncodeDate(2011, 3, 15), EncodeDate(2015, 10, 2), EncodeDate(2015, 10, 1)},
        {EncodeDate(2011, 3, 15), EncodeDate(2015, 9, 30), std::nullopt},  // ended before: optional
        {EncodeDate(2011, 3, 15), EncodeDate(2013, 1, 31), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MandatoryFgtsSince(c.admission, c.end, today, law), c.since) << DateText(c.admission);
    // Looking no later than today: a clock set in 2011 sees no mandatory FGTS yet.
    EXPECT_EQ(MandatoryFgtsSince(EncodeDate(2011, 3, 15), std::nullopt, EncodeDate(2011, 7, 5), law), std::nullopt);
    EXPECT_EQ(MandatoryFgtsText(EncodeDate(2015, 10, 1)),
              "Desde a competência 10/2015 (Lei Complementar 150/2015) o FGTS é obrigatório para todo empregado "
              "doméstico: o recolhimento deste contrato vale a partir de 01/10/2015.");
}
