#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// What a value holds. A field of each kind (FieldDef.h) holds values of one type:
// autoinc and integer -> Integer, text and other -> Text, money -> Money, date -> Date,
// float -> Float. Null is allowed in every field.
enum class ValueType { Null, Integer, Text, Money, Date, Float };

// One field value of one row. Immutable; compare with ==, which is exact and type-strict
// (Integer 5 is not Float 5.0; null equals only null).
class Value {
public:
    Value() = default;  // null

    static Value Int(std::int32_t number);
    static Value Text(std::string utf8);
    static Value Cash(Money amount);
    static Value Date(DateTime day);  // a calendar day; any time of day is dropped
    static Value Real(double number);

    ValueType Type() const;
    bool IsNull() const { return Type() == ValueType::Null; }

    // The held value; a null or a value of another type gives 0, "", Money() or 0.0.
    std::int32_t AsInteger() const;
    const std::string& AsText() const;
    Money AsMoney() const;
    DateTime AsDate() const;
    double AsFloat() const;

    bool operator==(const Value& other) const;

private:
    struct DateDay {
        DateTime day = 0;
        bool operator==(const DateDay&) const = default;
    };
    using Holder = std::variant<std::monostate, std::int32_t, std::string, Money, DateDay, double>;
    explicit Value(Holder holder) : holder_(std::move(holder)) {}

    Holder holder_;
};

}  // namespace kelvora
