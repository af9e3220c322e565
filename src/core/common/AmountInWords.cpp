#include "common/AmountInWords.h"

#include "common/Extenso.h"
#include "common/Formats.h"

namespace kelvora {

std::string AmountInWords(Money amount)
{
    if (amount < Money()) return "<-- valor negativo -->";
    TExtenso words;
    words.SetMoeda("real");
    words.SetPluralMoeda("reais");
    words.SetFracao("centavo");
    words.SetPluralFracao("centavos");
    words.SetNumero(FormatMoneyF(amount, 2));
    return Trim(words.Extenso());
}

}  // namespace kelvora
