#pragma once

#include <cstdint>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// What a value holds. A field of each kind (FieldDef.h) holds values of one type:
// autoinc and integer -> Integer, text and other -> Text, money -> Money, date -> Date,
// float -> Float. Null is allowed in every field.
enum class ValueType : std::uint8_t { Null, Integer, Text, Money, Date, Float };

// One field value of one row. Immutable; compare with ==, which is exact and type-strict
// (Integer 5 is not Float 5.0; null equals only null).
//
// Sixteen bytes: a table holds one per field of every row. Being immutable, copies of a text
// share its characters (counted, freed with the last copy), so the same text in many rows is
// stored once. The count is a plain number, not an atomic one (which cost a fifth of reading a
// table): values, like the tables that hold them, belong to one thread.
class Value {
public:
    Value() = default;  // null
    Value(const Value& other) : type_(other.type_), bits_(other.bits_)
    {
        if (type_ == ValueType::Text) ++bits_.text->uses;
    }
    Value(Value&& other) noexcept : type_(other.type_), bits_(other.bits_)
    {
        other.type_ = ValueType::Null;
    }
    Value& operator=(const Value& other)
    {
        Value copy(other);
        Swap(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        Value moved(std::move(other));
        Swap(moved);
        return *this;
    }
    ~Value()
    {
        if (type_ == ValueType::Text) Release(bits_.text);
    }

    static Value Int(std::int32_t number)
    {
        Value value(ValueType::Integer);
        value.bits_.integer = number;
        return value;
    }
    static Value Text(std::string utf8);
    static Value Cash(Money amount)
    {
        Value value(ValueType::Money);
        value.bits_.money = amount.Scaled();
        return value;
    }
    static Value Date(DateTime day);  // a calendar day; any time of day is dropped
    static Value Real(double number)
    {
        Value value(ValueType::Float);
        value.bits_.real = number;
        return value;
    }

    ValueType Type() const { return type_; }
    bool IsNull() const { return type_ == ValueType::Null; }

    // The held value; a null or a value of another type gives 0, "", Money() or 0.0.
    std::int32_t AsInteger() const { return type_ == ValueType::Integer ? bits_.integer : 0; }
    const std::string& AsText() const
    {
        return type_ == ValueType::Text ? bits_.text->text : EmptyText();
    }
    Money AsMoney() const
    {
        return Money::FromScaled(type_ == ValueType::Money ? bits_.money : 0);
    }
    DateTime AsDate() const { return type_ == ValueType::Date ? bits_.real : 0; }
    double AsFloat() const { return type_ == ValueType::Float ? bits_.real : 0.0; }

    bool operator==(const Value& other) const;

private:
    struct SharedText {
        std::size_t uses = 1;
        std::string text;  // UTF-8
    };
    union Bits {
        std::int32_t integer;
        std::int64_t money;  // ten-thousandths (Money::Scaled)
        double real;         // a date's day number, or a float
        SharedText* text;
    };

    explicit Value(ValueType type) : type_(type) {}
    void Swap(Value& other) noexcept
    {
        std::swap(type_, other.type_);
        std::swap(bits_, other.bits_);
    }
    static void Release(SharedText* text)
    {
        if (--text->uses == 0) delete text;
    }
    static const std::string& EmptyText();

    ValueType type_ = ValueType::Null;
    Bits bits_{.money = 0};
};

}  // namespace kelvora
