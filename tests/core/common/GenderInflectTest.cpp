#include <gtest/gtest.h>

#include "common/GenderInflect.h"

using namespace kelvora;

TEST(GenderInflect, FeminineFormForWomenOnly)
{
    struct Case { const char* sexo; const char* word; const char* result; };
    const Case cases[] = {
        {"F", "EMPREGADO", "EMPREGADA"},
        {"F", "Empregado", "Empregada"},
        {"F", "EMPREGADOR", "EMPREGADORA"},
        {"F", "Empregador", "Empregadora"},
        {"F", "técnico", "técnica"},
        {"Feminino", "empregado", "empregada"},  // the first letter decides
        {"F", "CONTRATANTE", "CONTRATANTE"},
        {"F", "Empregado(a)", "Empregado(a)"},
        {"F", "", ""},
        {"M", "EMPREGADO", "EMPREGADO"},
        {"M", "Empregador", "Empregador"},
        {"", "EMPREGADOR", "EMPREGADOR"},
    };
    for (const Case& c : cases) EXPECT_EQ(GenderInflect(c.sexo, c.word), c.result) << c.sexo << " " << c.word;
}

TEST(GenderedText, TheFormOfAKnownSexTheNeutralOtherwise)
{
    struct Case { const char* sexo; const char* neutral; const char* result; };
    const Case cases[] = {
        {"FEM.", "O(A) EMPREGADO(A)", "A EMPREGADA"},
        {"MASC.", "O(A) EMPREGADO(A)", "O EMPREGADO"},
        {"FEMININO", "portador(a)", "portadora"},
        {"MASCULINO", "portador(a)", "portador"},
        {"FEM.", "ao(à) EMPREGADOR(A)", "à EMPREGADORA"},
        {"MASC.", "ao(à) EMPREGADOR(A)", "ao EMPREGADOR"},
        {"FEM.", "do(a) EMPREGADO(A)", "da EMPREGADA"},
        {"FEM.", "Prezado(a) Sr(a).", "Prezada Sra."},
        {"MASC.", "Prezado(a) Sr(a).", "Prezado Sr."},
        {"FEM.", "inscrito(a) no CPF", "inscrita no CPF"},
        {"FEM.", "sem parênteses", "sem parênteses"},
        {"FEM.", "aberto(a", "aberto(a"},  // an unclosed parenthesis stays as written
        {"", "O(A) EMPREGADO(A)", "O(A) EMPREGADO(A)"},
        {"NÃO INFORMADO", "portador(a)", "portador(a)"},
        {"f", "portador(a)", "portador(a)"},  // the record's items are upper case; anything else is not known
    };
    for (const Case& c : cases) EXPECT_EQ(GenderedText(c.sexo, c.neutral), c.result) << c.sexo << " " << c.neutral;
}
