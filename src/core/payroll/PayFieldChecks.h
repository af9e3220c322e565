#pragma once

#include <array>
#include <string>

#include "common/Money.h"

namespace kelvora {

// The pay window's messages and notes.
inline constexpr const char* kInvalidValue = "Valor inválido";
inline constexpr const char* kMissingLegend = "Preencha uma descrição para a legenda no campo indicado";

// The yellow note of the INSS-deduction box, four lines.
inline constexpr std::array<const char*, 4> kINSSDeductionNote = {
    "O empregador pode espontaneamente fazer o recolhimento ",
    "integral do INSS, pagando a sua parte na contribuição e a ",
    "parte do empregado também. Para proceder assim, desmarque ",
    "esta caixa.",
};

// The most the transport voucher may take from the pay: 6 % of the month's salary, to the cent.
Money VoucherLimit(Money salary);

// A stored sheet older than the data, naming its month ("03/2011"):
// "É necessário refazer o contracheque de 03/2011!".
std::string SheetStaleMessage(const std::string& competenceText);

// The refusal of a voucher above the limit:
// "Valor do desconto de vale-transportes inválido.\nO valor está limitado a 6% do salário base.
// No caso o valor máximo é igual a 90,00".
std::string VoucherLimitMessage(Money limit);

// The yellow note shown on entering the voucher field: "Vale Transporte", "Desconto limitado a 6%
// do salário do mês." and "Neste mês o máximo é: 6% * 1.500,00 = 90,00".
std::array<std::string, 3> VoucherNote(Money salary);

// Typing in a money field: digits, "." in the whole part, one "," and backspace ('\b') are
// accepted; a further digit typed at the end, once two decimals follow the comma, is refused.
// `caret` is the insertion point; `selectionStart` and `selectionLength` the text the key
// replaces (length 0: none).
bool AcceptsMoneyKey(const std::string& text, int caret, int selectionStart, int selectionLength,
                     char key);

}  // namespace kelvora
