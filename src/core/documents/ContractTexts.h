#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// Texts made from the contract's fields, shared by the documents and the work-card annotations.

// The occupation title without its code: `CARGO` from its 11th character ("5121-05 - EMPREGADO
// DOMÉSTICO" gives "EMPREGADO DOMÉSTICO"); empty when the value is 10 characters or shorter.
std::string OccupationTitle(const std::string& cargo);

// The occupation code: the first 7 characters of `CARGO` ("5121-05").
std::string OccupationCode(const std::string& cargo);

// "R$ 1.234,56 (um mil duzentos e trinta e quatro reais e cinquenta e seis centavos)".
std::string SalaryInFull(Money salary);

// A count of days in words: "quarenta e cinco".
std::string NumberInWords(int number);

// A number of days with its words, as the contract and the work card write a term:
// "45 (quarenta e cinco) dias".
std::string DaysInWordsText(int days);

// A date as the contract and the work card write it: "05 de MARÇO de 2011".
std::string ContractDateText(DateTime date);

// The first `count` characters (not bytes) of UTF-8 text, and the text after them.
std::string FirstCharacters(const std::string& text, std::size_t count);
std::string CharactersFrom(const std::string& text, std::size_t count);

}  // namespace kelvora
