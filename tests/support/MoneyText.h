#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora::test {

// An exact amount written as the program writes it ("1234,56"); a text that is not one fails the
// test that used it.
inline Money M(const char* text)
{
    Money value;
    EXPECT_TRUE(Money::FromText(text, value)) << text;
    return value;
}

// A rate written as a fraction literal in a table of cases (0,075 for 7,5 %), taken to the exact
// hundred-millionths the program keeps.
inline Rate R(double fraction)
{
    return Rate::FromScaled(std::llround(fraction * static_cast<double>(Rate::kScale)));
}

}  // namespace kelvora::test
