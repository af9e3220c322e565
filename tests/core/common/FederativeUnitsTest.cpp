#include <gtest/gtest.h>

#include "common/FederativeUnits.h"

using namespace kelvora;

TEST(FederativeUnits, FillUFListReplacesTheListWithTheCodesInOrder)
{
    const std::vector<std::string> expected = {
        "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    std::vector<std::string> list = {"XX", "YY"};
    FillUFList(list);
    EXPECT_EQ(list, expected);
    FillUFList(list);
    EXPECT_EQ(list, expected);
}
