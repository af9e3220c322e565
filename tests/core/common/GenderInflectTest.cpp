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
