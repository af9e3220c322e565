#include "data/Value.h"

namespace kelvora {

Value Value::Text(std::string utf8)
{
    Value value(ValueType::Text);
    value.bits_.text = new SharedText{{1}, std::move(utf8)};
    return value;
}

Value Value::Date(DateTime day)
{
    Value value(ValueType::Date);
    value.bits_.real = DateOnly(day);
    return value;
}

bool Value::operator==(const Value& other) const
{
    if (type_ != other.type_) return false;
    switch (type_) {
    case ValueType::Null: return true;
    case ValueType::Integer: return bits_.integer == other.bits_.integer;
    case ValueType::Money: return bits_.money == other.bits_.money;
    case ValueType::Date:
    case ValueType::Float: return bits_.real == other.bits_.real;  // as doubles: NaN is unequal
    case ValueType::Text: return bits_.text == other.bits_.text || bits_.text->text == other.bits_.text->text;
    }
    return false;
}

const std::string& Value::EmptyText()
{
    static const std::string empty;
    return empty;
}

}  // namespace kelvora
