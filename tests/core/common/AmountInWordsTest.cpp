#include <gtest/gtest.h>

#include "common/AmountInWords.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(AmountInWords, ReceiptAmounts)
{
    struct Case { const char* amount; const char* words; };
    const Case cases[] = {
        {"1292", "um mil duzentos e noventa e dois reais"},
        {"1", "um real"},
        {"1,5", "um real e cinquenta centavos"},
        {"15,07", "quinze reais e sete centavos"},
        {"1500", "um mil e quinhentos reais"},
        {"2100", "dois mil e cem reais"},
        {"1400,55", "um mil e quatrocentos reais e cinquenta e cinco centavos"},
        {"0", ""},
        {"0,0049", ""},           // "%.2f" gives 0,00
        {"0,005", "um centavo"},  // "%.2f" rounds half away from zero
        {"1200000", "um milhão e duzentos mil reais"},
        {"2000000", "dois milhões de reais"},
        {"1000000", "um milhão de reais"},
        {"-0,01", "<-- valor negativo -->"},
        {"-0,0001", "<-- valor negativo -->"},
        {"-1500", "<-- valor negativo -->"},
        {"922337203685477,5807",
         "novecentos e vinte e dois trilhões trezentos e trinta e sete bilhões duzentos e três "
         "milhões seiscentos e oitenta e cinco mil quatrocentos e setenta e sete reais e "
         "cinquenta e oito centavos"},
    };
    for (const Case& c : cases) EXPECT_EQ(AmountInWords(M(c.amount)), c.words) << c.amount;
}
