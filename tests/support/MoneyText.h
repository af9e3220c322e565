#pragma once

#include <gtest/gtest.h>

#include "common/Money.h"

namespace kelvora::test {

// An exact amount written as the program writes it ("1234,56"); a text that is not one fails the
// test that used it.
inline Money M(const char* text)
{
    Money value;
    EXPECT_TRUE(Money::FromText(text, value)) << text;
    return value;
}

}  // namespace kelvora::test
