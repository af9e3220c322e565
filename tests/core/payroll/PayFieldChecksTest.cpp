#include <gtest/gtest.h>

#include "payroll/PayFieldChecks.h"
#include "payroll/PayLines.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(PayFieldChecks, TypingAcceptsDigitsOneCommaAndTwoDecimalsAtTheEnd)
{
    struct Case { const char* text; int caret; int selStart; int selLength; char key; bool accepted; };
    const Case cases[] = {
        {"", 0, 0, 0, '5', true},
        {"12", 2, 0, 0, ',', true},
        {"12,5", 4, 0, 0, ',', false},    // one comma only
        {"12,5", 4, 0, 0, '0', true},
        {"12,50", 5, 0, 0, '1', false},   // a third decimal
        {"12,50", 0, 0, 0, '1', true},    // before the comma it is a bigger amount
        {"12,50", 5, 3, 2, '9', true},    // replacing the decimals
        {"12,50", 5, 2, 1, ',', true},    // replacing the comma itself
        {"12,50", 5, 0, 0, '\b', true},
        {"12", 2, 0, 0, 'a', false},
        {"12", 2, 0, 0, '-', false},
        {"1", 1, 0, 0, '.', true},        // thousands points in the whole part, as in every money field
        {"1.500,5", 7, 0, 0, '.', false}, // never among the decimals
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptsMoneyKey(c.text, c.caret, c.selStart, c.selLength, c.key), c.accepted)
            << c.text << " key " << c.key;
    }
}

TEST(PayFieldChecks, TheVoucherLimitIsSixPercentToTheNearestCent)
{
    EXPECT_EQ(VoucherLimit(M("1500")), M("90"));
    EXPECT_EQ(VoucherLimit(M("545")), M("32,70"));
    EXPECT_EQ(VoucherLimit(M("1234,56")), M("74,07"));
    EXPECT_EQ(VoucherLimitMessage(M("90")),
              "Valor do desconto de vale-transportes inválido.\nO valor está limitado a 6% do "
              "salário base. No caso o valor máximo é igual a 90,00");
    const std::array<std::string, 3> note = VoucherNote(M("1500"));
    EXPECT_EQ(note[0], "Vale Transporte");
    EXPECT_EQ(note[1], "Desconto limitado a 6% do salário do mês.");
    EXPECT_EQ(note[2], "Neste mês o máximo é: 6% * 1.500,00 = 90,00");
}

TEST(PayLines, TheLegendNamesTheDaysOfTheDayLinesOnly)
{
    PayLines lines = EmptyPayLines();
    EXPECT_EQ(ShownLegend(kLinePSAL, lines[kLinePSAL]), "Salário base");
    lines[kLinePSAL].param1 = 21;
    EXPECT_EQ(ShownLegend(kLinePSAL, lines[kLinePSAL]), "Salário base  (21 dias)");
    lines[kLinePATM].param1 = 1;
    EXPECT_EQ(ShownLegend(kLinePATM, lines[kLinePATM]), "Atestado médico  (um dia)");
    lines[kLineDFLT].param1 = 2;
    EXPECT_EQ(ShownLegend(kLineDFLT, lines[kLineDFLT]), "Faltas  (2 dias)");
    lines[kLineDADS].param1 = 3;  // not a line of days
    EXPECT_EQ(ShownLegend(kLineDADS, lines[kLineDADS]), "Adiantamento salarial");
    EXPECT_EQ(lines[kLinePEX1].legendText, "");
    EXPECT_STREQ(PayLineKindOf(kLineDEX2).code, "DEX2");
}
