#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "data/Value.h"
#include "support/TablePrinters.h"

namespace kelvora {
namespace {

TEST(Value, EqualityIsExactAndTypeStrict)
{
    struct Case {
        Value a;
        Value b;
        bool equal;
    };
    const double nan = std::nan("");
    const std::vector<Case> cases = {
        {Value(), Value(), true},
        {Value(), Value::Int(0), false},
        {Value(), Value::Text(""), false},
        {Value::Int(5), Value::Int(5), true},
        {Value::Int(5), Value::Real(5.0), false},
        {Value::Int(5), Value::Cash(Money::FromReais(5)), false},
        {Value::Text("Maria"), Value::Text("Maria"), true},
        {Value::Text("Maria"), Value::Text("maria"), false},
        {Value::Text(""), Value::Text(""), true},
        {Value::Cash(Money::FromScaled(1)), Value::Cash(Money::FromScaled(1)), true},
        {Value::Cash(Money::FromScaled(1)), Value::Cash(Money::FromScaled(2)), false},
        {Value::Date(EncodeDate(2011, 3, 5) + 0.75), Value::Date(EncodeDate(2011, 3, 5)), true},
        {Value::Date(EncodeDate(2011, 3, 5)), Value::Real(EncodeDate(2011, 3, 5)), false},
        {Value::Real(0.0), Value::Real(-0.0), true},
        {Value::Real(nan), Value::Real(nan), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << ::testing::PrintToString(c.a) << " vs " << ::testing::PrintToString(c.b);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(Value, AValueOfOneTypeReadsAsEmptyInTheOthers)
{
    const Value text = Value::Text("abc");
    EXPECT_EQ(text.Type(), ValueType::Text);
    EXPECT_EQ(text.AsInteger(), 0);
    EXPECT_EQ(text.AsMoney(), Money());
    EXPECT_EQ(text.AsDate(), 0);
    EXPECT_EQ(text.AsFloat(), 0.0);
    const Value null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null.AsText(), "");
    EXPECT_EQ(Value::Int(-7).AsInteger(), -7);
    EXPECT_EQ(Value::Cash(Money::FromCents(-12345)).AsMoney(), Money::FromCents(-12345));
    EXPECT_EQ(Value::Real(2.5).AsFloat(), 2.5);
    EXPECT_EQ(Value::Date(EncodeDate(1899, 12, 30)).AsDate(), 0);
}

TEST(Value, CopiesOfATextStandOnTheirOwn)
{
    std::vector<Value> row;
    {
        const Value original = Value::Text("Conceição");
        for (int i = 0; i < 3; ++i) row.push_back(original);
    }  // the original is gone; its copies keep the text
    for (const Value& value : row) EXPECT_EQ(value.AsText(), "Conceição");

    row[0] = Value::Int(1);  // replacing one copy leaves the others
    EXPECT_EQ(row[1].AsText(), "Conceição");
    row[1] = row[1];  // assigning a value to itself keeps it
    EXPECT_EQ(row[1].AsText(), "Conceição");
    Value& same = row[2];
    row[2] = std::move(same);
    EXPECT_EQ(row[2].AsText(), "Conceição");

    Value moved = std::move(row[1]);
    EXPECT_EQ(moved, Value::Text("Conceição"));
    row[1] = Value::Text("outro");
    EXPECT_EQ(moved.AsText(), "Conceição");
    EXPECT_EQ(row[2].AsText(), "Conceição");
}

}  // namespace
}  // namespace kelvora
