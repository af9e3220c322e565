#include "data/Value.h"

#include <cmath>

namespace kelvora {

Value Value::Int(std::int32_t number) { return Value(Holder(number)); }
Value Value::Text(std::string utf8) { return Value(Holder(std::move(utf8))); }
Value Value::Cash(Money amount) { return Value(Holder(amount)); }
Value Value::Date(DateTime day) { return Value(Holder(DateDay{DateOnly(day)})); }
Value Value::Real(double number) { return Value(Holder(number)); }

ValueType Value::Type() const
{
    switch (holder_.index()) {
    case 1: return ValueType::Integer;
    case 2: return ValueType::Text;
    case 3: return ValueType::Money;
    case 4: return ValueType::Date;
    case 5: return ValueType::Float;
    default: return ValueType::Null;
    }
}

std::int32_t Value::AsInteger() const
{
    const auto* held = std::get_if<std::int32_t>(&holder_);
    return held ? *held : 0;
}

const std::string& Value::AsText() const
{
    static const std::string empty;
    const auto* held = std::get_if<std::string>(&holder_);
    return held ? *held : empty;
}

Money Value::AsMoney() const
{
    const auto* held = std::get_if<Money>(&holder_);
    return held ? *held : Money();
}

DateTime Value::AsDate() const
{
    const auto* held = std::get_if<DateDay>(&holder_);
    return held ? held->day : 0;
}

double Value::AsFloat() const
{
    const auto* held = std::get_if<double>(&holder_);
    return held ? *held : 0.0;
}

bool Value::operator==(const Value& other) const { return holder_ == other.holder_; }

}  // namespace kelvora
