#include <gtest/gtest.h>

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
