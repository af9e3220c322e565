#pragma once

#include <string>

namespace kelvora {

// Writes an amount in Portuguese words with currency and fraction names, for receipts:
// "1292,00" -> "um mil duzentos e noventa e dois reais " (the words end with a blank when there
// are no cents), "15,07" -> "quinze reais e sete centavos", "0,50" -> "cinquenta centavos",
// "1500,00" -> "um mil e quinhentos reais ". One thousand is "um mil", as cheques write it; the
// spelling is that of the 2009 orthographic agreement (no diaeresis). Millions and above are
// written as "um milhão de reais", "um milhão e duzentos mil reais",
// "dois bilhões e cem milhões de reais".
//
// Setting the number or any of the four names recomputes Extenso.
class TExtenso {
public:
    // The currency and fraction names, singular and plural.
    const std::string& Moeda() const { return moeda_; }
    const std::string& PluralMoeda() const { return pluralMoeda_; }
    const std::string& Fracao() const { return fracao_; }
    const std::string& PluralFracao() const { return pluralFracao_; }
    void SetMoeda(const std::string& name);
    void SetPluralMoeda(const std::string& name);
    void SetFracao(const std::string& name);
    void SetPluralFracao(const std::string& name);

    // A non-negative amount with digits and a decimal comma, no thousands separators ("1234,5",
    // "12"). It is kept with exactly two decimals: missing decimals are zeros, extra ones are cut
    // ("5,999" -> "5,99"); a missing integer part is 0 (",50" -> "0,50").
    const std::string& Numero() const { return numero_; }
    void SetNumero(const std::string& number);

    // The words; empty for zero and for a number text that is not digits with a comma.
    const std::string& Extenso() const { return extenso_; }

private:
    void Recompute();

    std::string moeda_ = "Real";
    std::string pluralMoeda_ = "Reais";
    std::string fracao_ = "centavo";
    std::string pluralFracao_ = "centavos";
    std::string numero_ = "0,00";
    std::string extenso_;
};

// A whole count in words, without blanks around: 10 -> "dez", 14 -> "quatorze", 21 -> "vinte e
// um"; zero or less -> "zero".
std::string CountInWords(long long count);

}  // namespace kelvora
