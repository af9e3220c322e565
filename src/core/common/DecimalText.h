#pragma once

#include <string>

namespace kelvora {

// Exact readers of plain decimal numbers as the program's files write them: an optional sign,
// digits and a decimal comma ("7,65", "-10", "0,12"; a point is taken as well), no thousands
// separators. The double is the one nearest to the decimal value: the digits are divided once by a
// power of ten, so no second rounding creeps in. False, leaving `value` alone, for anything else.
bool ReadDecimalText(const std::string& text, double& value);

// A percentage as a fraction: "7,65" gives the double nearest to 0,0765.
bool ReadPercentText(const std::string& text, double& fraction);

}  // namespace kelvora
