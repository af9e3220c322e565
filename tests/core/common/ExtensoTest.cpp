#include <gtest/gtest.h>

#include "common/Extenso.h"

using namespace kelvora;

namespace {

// The converter as the main window sets it up.
TExtenso MainWindowExtenso()
{
    TExtenso extenso;
    extenso.SetMoeda("real");
    extenso.SetPluralMoeda("reais");
    extenso.SetFracao("centavo");
    extenso.SetPluralFracao("centavos");
    return extenso;
}

struct Case { const char* number; const char* words; };

void ExpectWords(const Case* begin, const Case* end)
{
    TExtenso extenso = MainWindowExtenso();
    for (const Case* c = begin; c != end; ++c) {
        extenso.SetNumero(c->number);
        EXPECT_EQ(extenso.Extenso(), c->words) << c->number;
    }
}

}  // namespace

TEST(Extenso, DefaultsAtCreation)
{
    TExtenso extenso;
    EXPECT_EQ(extenso.Moeda(), "Real");
    EXPECT_EQ(extenso.PluralMoeda(), "Reais");
    EXPECT_EQ(extenso.Fracao(), "centavo");
    EXPECT_EQ(extenso.PluralFracao(), "centavos");
    EXPECT_EQ(extenso.Numero(), "0,00");
    EXPECT_EQ(extenso.Extenso(), "");
    extenso.SetNumero("2,01");
    EXPECT_EQ(extenso.Extenso(), "dois Reais e um centavo");
}

TEST(Extenso, WordsOfTheReceipts)
{
    // Blanks exactly as written: a trailing one when there are no cents.
    const Case cases[] = {
        {"1292,00", "um mil duzentos e noventa e dois reais "},
        {"1,00", "um real "},
        {"1,01", "um real e um centavo"},
        {"0,50", "cinquenta centavos"},
        {"0,01", "um centavo"},
        {"100,00", "cem reais "},
        {"101,00", "cento e um reais "},
        {"1045,00", "um mil e quarenta e cinco reais "},
        {"2100,00", "dois mil e cem reais "},
        {"21000,00", "vinte e um mil reais "},
        {"100000,00", "cem mil reais "},
        {"15,07", "quinze reais e sete centavos"},
    };
    ExpectWords(std::begin(cases), std::end(cases));
}

TEST(Extenso, WordsBelowOneMillion)
{
    const Case cases[] = {
        {"2,00", "dois reais "},
        {"1,99", "um real e noventa e nove centavos"},
        {"10,10", "dez reais e dez centavos"},
        {"11,11", "onze reais e onze centavos"},
        {"19,19", "dezenove reais e dezenove centavos"},
        {"20,20", "vinte reais e vinte centavos"},
        {"0,05", "cinco centavos"},
        {"0,10", "dez centavos"},
        {"0,14", "quatorze centavos"},
        {"55,55", "cinquenta e cinco reais e cinquenta e cinco centavos"},
        {"110,00", "cento e dez reais "},
        {"200,00", "duzentos reais "},
        {"345,00", "trezentos e quarenta e cinco reais "},
        {"100,01", "cem reais e um centavo"},
        {"1000,00", "um mil reais "},
        {"1001,00", "um mil e um reais "},
        {"1100,00", "um mil e cem reais "},
        {"1234,56", "um mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {"10000,00", "dez mil reais "},
        {"10500,00", "dez mil e quinhentos reais "},
        {"123456,78",
         "cento e vinte e três mil quatrocentos e cinquenta e seis reais e setenta e oito centavos"},
        {"999999,99",
         "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
    };
    ExpectWords(std::begin(cases), std::end(cases));
}

TEST(Extenso, AndJoinsTheThousandsToARoundHundred)
{
    // "e" after "mil" when what follows is a round hundred or below one hundred; none when the
    // hundreds carry tens or units ("um mil quatrocentos e cinquenta"). "um mil" stays.
    const Case cases[] = {
        {"1500,00", "um mil e quinhentos reais "},
        {"1400,00", "um mil e quatrocentos reais "},
        {"2100,00", "dois mil e cem reais "},
        {"1900,00", "um mil e novecentos reais "},
        {"1500,50", "um mil e quinhentos reais e cinquenta centavos"},
        {"100100,00", "cem mil e cem reais "},
        {"999900,00", "novecentos e noventa e nove mil e novecentos reais "},
        {"1050,00", "um mil e cinquenta reais "},
        {"1450,00", "um mil quatrocentos e cinquenta reais "},
        {"1101,00", "um mil cento e um reais "},
        {"2000,00", "dois mil reais "},
        {"200000,00", "duzentos mil reais "},
        {"1000500,00", "um milhão e quinhentos reais "},
        {"2201500,00", "dois milhões duzentos e um mil e quinhentos reais "},
    };
    ExpectWords(std::begin(cases), std::end(cases));
}

TEST(Extenso, FiftyIsWrittenWithoutTheDiaeresis)
{
    const Case cases[] = {
        {"50,00", "cinquenta reais "},
        {"55,00", "cinquenta e cinco reais "},
        {"0,55", "cinquenta e cinco centavos"},
        {"150,00", "cento e cinquenta reais "},
        {"50000,00", "cinquenta mil reais "},
    };
    ExpectWords(std::begin(cases), std::end(cases));
}

TEST(Extenso, MillionsAndAbove)
{
    const Case cases[] = {
        {"1000000,00", "um milhão de reais "},
        {"2000000,00", "dois milhões de reais "},
        {"1200000,00", "um milhão e duzentos mil reais "},
        {"1000000,50", "um milhão de reais e cinquenta centavos"},
        {"1000001,00", "um milhão e um reais "},
        {"1000300,00", "um milhão e trezentos reais "},
        {"1045000,00", "um milhão e quarenta e cinco mil reais "},
        {"1001000,00", "um milhão e um mil reais "},
        {"1200300,00", "um milhão duzentos mil e trezentos reais "},
        {"2345678,90",
         "dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais e "
         "noventa centavos"},
        {"21000000,00", "vinte e um milhões de reais "},
        {"100000000,00", "cem milhões de reais "},
        {"101000000,01", "cento e um milhões de reais e um centavo"},
        {"1000000000,00", "um bilhão de reais "},
        {"2001000000,00", "dois bilhões e um milhão de reais "},
        {"2100000000,00", "dois bilhões e cem milhões de reais "},
        {"2100000500,00", "dois bilhões cem milhões e quinhentos reais "},
        {"1000000000000,00", "um trilhão de reais "},
        {"922337203685477,58",
         "novecentos e vinte e dois trilhões trezentos e trinta e sete bilhões duzentos e três "
         "milhões seiscentos e oitenta e cinco mil quatrocentos e setenta e sete reais e "
         "cinquenta e oito centavos"},
        {"999999999999999999,00",
         "novecentos e noventa e nove quatrilhões novecentos e noventa e nove trilhões novecentos "
         "e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e noventa e nove "
         "mil novecentos e noventa e nove reais "},
        {"1000000000000000000,00", ""},  // past the named classes
    };
    ExpectWords(std::begin(cases), std::end(cases));
}

TEST(Extenso, NumeroIsNormalisedToTwoDecimals)
{
    struct NumberCase { const char* given; const char* kept; const char* words; };
    const NumberCase cases[] = {
        {"5", "5,00", "cinco reais "},
        {"5,0", "5,00", "cinco reais "},
        {"5,5", "5,50", "cinco reais e cinquenta centavos"},
        {"5,999", "5,99", "cinco reais e noventa e nove centavos"},  // cut, not rounded
        {"0,00", "0,00", ""},
        {"0", "0,00", ""},
        {"000,00", "000,00", ""},
        {"0001045,00", "0001045,00", "um mil e quarenta e cinco reais "},
        {",50", "0,50", "cinquenta centavos"},
        {"-5,00", "-5,00", ""},
        {"abc", "abc,00", ""},
        {"1,2,3", "1,2,", ""},
    };
    TExtenso extenso = MainWindowExtenso();
    for (const NumberCase& c : cases) {
        extenso.SetNumero(c.given);
        EXPECT_EQ(extenso.Numero(), c.kept) << c.given;
        EXPECT_EQ(extenso.Extenso(), c.words) << c.given;
    }
}

TEST(Extenso, ChangingANameRecomputesTheWords)
{
    TExtenso extenso = MainWindowExtenso();
    extenso.SetNumero("1,01");
    extenso.SetMoeda("dólar");
    EXPECT_EQ(extenso.Extenso(), "um dólar e um centavo");
    extenso.SetFracao("cent");
    EXPECT_EQ(extenso.Extenso(), "um dólar e um cent");
    extenso.SetNumero("2,02");
    extenso.SetPluralMoeda("dólares");
    EXPECT_EQ(extenso.Extenso(), "dois dólares e dois centavos");
    extenso.SetPluralFracao("cents");
    EXPECT_EQ(extenso.Extenso(), "dois dólares e dois cents");
    EXPECT_EQ(extenso.Numero(), "2,02");
}

TEST(Extenso, CountsInWords)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "zero"}, {1, "um"}, {2, "dois"}, {8, "oito"}, {10, "dez"}, {14, "quatorze"}, {16, "dezesseis"},
        {18, "dezoito"}, {20, "vinte"}, {21, "vinte e um"}, {30, "trinta"}, {100, "cem"}, {1045, "um mil e quarenta e cinco"}};
    for (const auto& [count, words] : cases) EXPECT_EQ(CountInWords(count), words) << count;
}
