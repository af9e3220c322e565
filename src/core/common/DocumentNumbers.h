#pragma once

#include <optional>
#include <string>

namespace kelvora {

// Brazilian document numbers: the CPF of a person, the NIT/PIS of a worker, the postal code CEP.

// The characters "0".."9" of `text`, in order.
std::string DigitsOnly(const std::string& text);

// "ddd.ddd.ddd-dd" from the digits of `text`, left-padded with zeros to eleven; digits past the
// eleventh are dropped. Empty when `text` has no digit ("123" gives "000.000.001-23").
std::string FormatCPF(const std::string& text);

// True when the CPF check digits (modulus 11) fit the first nine digits. Points, hyphens and
// slashes are ignored; any other non-digit among the first nine characters makes it false.
// An empty text is false (fields accept an empty CPF before asking), and so is every number of
// one repeated digit ("0", "111.111.111-11"), whose check digits fit but which no one has.
bool CheckCPF(const std::string& text);

// "ddddd-ddd" for a text of exactly eight characters; any other text comes back unchanged.
std::string FormatCEP(const std::string& text);

// The NIT/PIS check digit (modulus 11, weights 3298765432) of the first ten characters: "0".."9",
// or "-" when the text has nine characters or fewer. No value when one of the first ten
// characters is not a digit.
std::optional<char> NITCheckDigit(const std::string& text);

// True only for exactly eleven characters whose eleventh is the check digit of the first ten.
// Separators are not removed, so "123.45678.90-1" is refused; letters make it false.
bool CheckNIT(const std::string& text);

// A NIT/PIS as the record keeps it: its digits when the text holds only digits and the
// separators people write between them (points, hyphens, slashes, blanks), so "120.34567.89-9"
// is kept as "12034567899" and CheckNIT and FormatNIT read it; any other text comes back
// unchanged, for the check to refuse.
std::string StoredNIT(const std::string& text);

// "d.ddd.ddd.ddd-d" for a document page, left-padded with zeros to eleven characters; characters
// past the eleventh are dropped. The result is HTML: an empty text gives "&nbsp;" (so the table
// cell keeps its height) and any markup character in the text is escaped.
std::string FormatNIT(const std::string& text);

}  // namespace kelvora
