#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// The first day a household employer could opt into FGTS: 10/02/2000.
DateTime FirstFgtsOptionDate();

// The message that refuses an FGTS option date, or nothing when the date is accepted: a missing
// date, a date before 10/02/2000, a date before the admission (date parts compared).
std::optional<std::string> FgtsOptionDateRefusal(std::optional<DateTime> optionDate,
                                                 std::optional<DateTime> admission);

// FGTS is due for the month `month` of `year`: always when the law of the month makes it mandatory
// (from 2015-10); otherwise when the contract's COM_FGTS is "S" and its DATA_FGTS (0 when empty)
// is before the first day of the following month, so an option of 15 March covers March.
bool FgtsCoversMonth(const std::string& comFgts, DateTime dataFgts, int year, int month, bool mandatory);

// The first day on which FGTS is mandatory for a contract admitted on `admission` and in force
// until `end` (none: still in force), looking no later than `today`: the admission when the law of
// its month already makes FGTS mandatory (from 2015-10), else the first day of the first month
// while the contract is in force in which it does. Nothing when FGTS never became mandatory for it
// (an optional FGTS: the option window asks).
std::optional<DateTime> MandatoryFgtsSince(DateTime admission, std::optional<DateTime> end, DateTime today,
                                           const std::function<bool(int year, int month)>& mandatoryInMonth);

// Why the option window shows FGTS ticked and fixed: "Desde a competência 10/2015 ... a partir de 01/10/2015."
std::string MandatoryFgtsText(DateTime since);

// "Valor inválido"
extern const std::string kInvalidBalanceMessage;

// The FGTS balance typed in the balance prompt (digits, thousands points and a decimal comma):
// none when the text is empty, is not a number (a point out of place included), or is below -1.
std::optional<Money> ReadFgtsBalance(const std::string& text);

// True for the characters the balance field lets through: digits, "," and the thousands ".".
bool IsFgtsBalanceCharacter(char c);

}  // namespace kelvora
