#pragma once

#include <optional>
#include <string>

#include "common/Money.h"

namespace kelvora {

// Money texts typed by the user: decimal comma, "." as thousands separator, optional sign and
// exponent ("1,5e3"), blanks around. A point must separate groups of three digits in the whole
// part ("1.500" is one thousand five hundred, "1.234.567,89"); a text with a point out of place
// ("1.50", "15.00,00", "1..500") is no number, so it is never read a hundred or a thousand times
// off. Table files are not typed text: their reader has its own number format.

// The text without blanks around and without its thousands points; nothing when a point is out
// of place. Other characters are left for the reader to judge ("abc" comes back as it is).
std::optional<std::string> MoneyTextWithoutThousands(const std::string& text);

// Reads `text` exactly as a decimal number into `value`, rounded to four decimals with a tie
// going to the even last digit. An empty text and a text that is no number both read as 0 with
// success. Returns false (and `value` 0) only when the number does not fit in Money.
bool ParseMoney(const std::string& text, Money& value);

// The value ParseMoney reads, whether or not it fit.
Money MoneyValue(const std::string& text);

// True when the text, without its thousands points and outer blanks, is digits, optionally a
// comma and more digits. ",50", "12," and "" pass; a sign, a second comma, a letter or a point
// out of place fails.
bool IsMoneyText(const std::string& text);

}  // namespace kelvora
