#pragma once

#include <string>

#include "common/Money.h"

namespace kelvora {

// Money texts typed by the user: decimal comma, "." as thousands separator (ignored), optional
// sign and exponent ("1,5e3"), blanks around.

// Reads `text` exactly as a decimal number into `value`, rounded to four decimals with a tie
// going to the even last digit. An empty text and a text that is no number both read as 0 with
// success. Returns false (and `value` 0) only when the number does not fit in Money.
bool ParseMoney(const std::string& text, Money& value);

// The value ParseMoney reads, whether or not it fit.
Money MoneyValue(const std::string& text);

// True when the text, without its thousands points and outer blanks, is digits, optionally a
// comma and more digits. ",50", "12," and "" pass; a sign, a second comma or a letter fails.
bool IsMoneyText(const std::string& text);

}  // namespace kelvora
