#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class Cursor;
class Messages;

// What the validation of a hiring contract looks at.
struct ContractFacts {
    std::optional<DateTime> admissao;  // ADMISSAO; none when not filled in
    std::string salaryText;            // the salary edit's text, as shown ("R$ 1.234,56")
    std::string experiencia;           // EXPERIENCIA: "S" = experience contract
    std::string prazo;                 // PRAZO: the experience term text; empty = none chosen
    std::optional<int> diasExp;        // DIASEXP: days of the experience term; none = not set
    std::string tipoEstab;             // TIPOESTAB; empty = not filled in
    std::string cargo;                 // CARGO: "5121-05 - EMPREGADO ..."; empty = not chosen
};

// The contract's facts, with the salary as the window's salary edit shows it.
ContractFacts ReadContractFacts(const Cursor& contract, const std::string& salaryText);

// The salary a salary text stands for: every "R$" prefix and the thousands points removed, the
// rest read as a decimal-comma number (a text that is no number reads as 0).
Money SalaryFromText(const std::string& text);

// The refusal of a typed salary that is no amount ("mil reais", "1.50"), naming what was typed
// and how to type it; nothing for an amount, "R$" prefix allowed. Letters must never become a
// silent salary of zero.
std::optional<std::string> SalaryTextRefusal(const std::string& text);

// The message of the first rule the contract breaks, in this order: admission missing, admission
// before 1950, salary below 0,01, admission before 1960, experience term over 90 days, an
// experience contract without a term, establishment type missing, occupation not of the groups
// 5, 6 or 7 of the classification. Nothing when the contract is acceptable.
std::optional<std::string> ContractRefusal(const ContractFacts& facts);

// ContractRefusal, shown with ShowMsg when there is one; returns the message or "".
std::string ValidateContract(const ContractFacts& facts, Messages& messages);

}  // namespace kelvora
