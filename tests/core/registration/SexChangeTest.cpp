#include <gtest/gtest.h>

#include "registration/SexChange.h"

using namespace kelvora;

TEST(SexChangeTest, FeminineTurnsABrazilianOrEmptyNationalityAndTheCivilStatusItems)
{
    struct Case {
        bool feminine;
        std::string nationality;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {true, "BRASILEIRO", "BRASILEIRA"},
        {true, "", "BRASILEIRA"},
        {true, "  brasileira ", "BRASILEIRA"},
        {true, "BRAS", "BRASILEIRA"},
        {false, "BRASILEIRA", "BRASILEIRO"},
        {false, "   ", "BRASILEIRO"},
        {true, "PORTUGUESA", std::nullopt},
        {false, "ARGENTINA", std::nullopt},
        {true, "NATURALIZADA BRASILEIRA", std::nullopt},
    };
    for (const Case& c : cases) {
        const SexChangeResult result = SexChange(c.feminine, c.nationality);
        EXPECT_EQ(result.nationality, c.expected) << c.nationality;
        EXPECT_EQ(result.civilStatusForm,
                  c.feminine ? CivilStatusForm::Feminine : CivilStatusForm::Masculine);
    }
}

TEST(SexChangeTest, TheThreeListsKeepTheOrderSoAChosenIndexKeepsItsMeaning)
{
    EXPECT_EQ(CivilStatusItems(CivilStatusForm::Neutral),
              (std::vector<std::string>{"SOLTEIRO(A)", "CASADO(A)", "SEPARADO(A)", "DIVORCIADO(A)",
                                        "VIUVO(A)"}));
    EXPECT_EQ(CivilStatusItems(CivilStatusForm::Feminine),
              (std::vector<std::string>{"SOLTEIRA", "CASADA", "SEPARADA", "DIVORCIADA", "VIÚVA"}));
    EXPECT_EQ(CivilStatusItems(CivilStatusForm::Masculine),
              (std::vector<std::string>{"SOLTEIRO", "CASADO", "SEPARADO", "DIVORCIADO", "VIUVO"}));
    EXPECT_TRUE(IsFeminineSex("FEM."));
    EXPECT_FALSE(IsFeminineSex("MASC."));
    EXPECT_FALSE(IsFeminineSex(""));
}

TEST(SexChangeTest, AStoredRecordIsShownWithTheListThatHoldsItsCivilStatus)
{
    EXPECT_EQ(CivilStatusFormFor("CASADA", "MASC."), CivilStatusForm::Feminine);
    EXPECT_EQ(CivilStatusFormFor("CASADO(A)", "FEM."), CivilStatusForm::Neutral);
    EXPECT_EQ(CivilStatusFormFor("VIUVO", ""), CivilStatusForm::Masculine);
    EXPECT_EQ(CivilStatusFormFor("", "FEM."), CivilStatusForm::Feminine);
    EXPECT_EQ(CivilStatusFormFor("AMASIADO", "MASC."), CivilStatusForm::Masculine);
    EXPECT_EQ(CivilStatusFormFor("", ""), CivilStatusForm::Neutral);
}
