#include <gtest/gtest.h>

#include "registration/ContractValidation.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;

namespace {

// A contract that passes every rule; each case changes what it tests.
ContractFacts Acceptable()
{
    ContractFacts facts;
    facts.admissao = EncodeDate(2011, 3, 1);
    facts.salaryText = "R$ 545,00";
    facts.experiencia = "N";
    facts.tipoEstab = "RESIDÊNCIA";
    facts.cargo = "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS";
    return facts;
}

}  // namespace

TEST(ContractValidationTest, RulesInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<void(ContractFacts&)> change;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"acceptable", [](ContractFacts&) {}, std::nullopt},
        {"no admission, bad salary", [](ContractFacts& f) { f.admissao.reset(); f.salaryText = ""; },
         "A data de admissão deve ser informada!"},
        {"1949, valid salary", [](ContractFacts& f) { f.admissao = EncodeDate(1949, 12, 31); },
         "Data de admissão inválida! (Anterior a 1950)"},
        {"1949, bad salary",
         [](ContractFacts& f) { f.admissao = EncodeDate(1949, 6, 1); f.salaryText = "0"; },
         "Data de admissão inválida! (Anterior a 1950)"},
        {"1950s, valid salary", [](ContractFacts& f) { f.admissao = EncodeDate(1955, 1, 1); },
         "Data de admissão inválida"},
        {"1950s, bad salary",
         [](ContractFacts& f) { f.admissao = EncodeDate(1959, 12, 31); f.salaryText = "R$ 0,00"; },
         "Salário inválido!"},
        {"1960 is accepted", [](ContractFacts& f) { f.admissao = EncodeDate(1960, 1, 1); },
         std::nullopt},
        {"salary of one cent", [](ContractFacts& f) { f.salaryText = "0,01"; }, std::nullopt},
        {"salary below one cent", [](ContractFacts& f) { f.salaryText = "0,009"; },
         "Salário inválido!"},
        {"salary not a number", [](ContractFacts& f) { f.salaryText = "abc"; },
         "Salário inválido!"},
        {"negative salary", [](ContractFacts& f) { f.salaryText = "-100"; }, "Salário inválido!"},
        {"experience of 91 days",
         [](ContractFacts& f) { f.experiencia = "S"; f.prazo = "90 dias"; f.diasExp = 91; },
         "Prazo do contrato de experiência superior a 90 dias"},
        {"experience of 90 days",
         [](ContractFacts& f) { f.experiencia = "S"; f.prazo = "90 dias"; f.diasExp = 90; },
         std::nullopt},
        {"91 days without experience", [](ContractFacts& f) { f.diasExp = 91; }, std::nullopt},
        {"experience without a term",
         [](ContractFacts& f) { f.experiencia = "S"; f.prazo = " "; f.tipoEstab = ""; },
         "O prazo do contrato de experiência deve ser informado!"},
        {"no establishment", [](ContractFacts& f) { f.tipoEstab = "  "; f.cargo = ""; },
         "Tipo de estabelecimento deve ser informado!"},
        {"no occupation", [](ContractFacts& f) { f.cargo = ""; }, "Cargo inválido!"},
        {"caretaker (6)", [](ContractFacts& f) { f.cargo = "6220-05 - CASEIRO"; }, std::nullopt},
        {"driver (7)", [](ContractFacts& f) { f.cargo = "7823-05 - MOTORISTA PARTICULAR"; },
         std::nullopt},
        {"group 4", [](ContractFacts& f) { f.cargo = "4110-10 - ASSISTENTE"; }, "Cargo inválido!"},
        {"group 8", [](ContractFacts& f) { f.cargo = "8"; }, "Cargo inválido!"},
    };
    for (const Case& c : cases) {
        ContractFacts facts = Acceptable();
        c.change(facts);
        EXPECT_EQ(ContractRefusal(facts), c.expected) << c.name;
    }
}

TEST(ContractValidationTest, TheSalaryIsReadWithoutTheCurrencyPrefixAndThousandsPoints)
{
    EXPECT_EQ(SalaryFromText("R$ 1.234,56"), Money::FromCents(123456));
    EXPECT_EQ(SalaryFromText("R$ R$ 2.000"), Money::FromReais(2000));
    EXPECT_EQ(SalaryFromText("R$1.000,5"), Money::FromCents(100050));
    EXPECT_EQ(SalaryFromText("545"), Money::FromReais(545));
    EXPECT_EQ(SalaryFromText(""), Money());
    EXPECT_EQ(SalaryFromText("quinhentos"), Money());
    EXPECT_EQ(SalaryFromText("R$ 1.500"), Money::FromReais(1500));
    // Points out of place read as no number, which the contract check refuses as "Salário
    // inválido!", never as a salary a hundred times off.
    EXPECT_EQ(SalaryFromText("R$ 1.50"), Money());
    EXPECT_EQ(SalaryFromText("15.00,00"), Money());
}

TEST(ContractValidationTest, ATypedSalaryThatIsNoAmountIsRefusedNamingWhatWasTyped)
{
    for (const char* amount : {"R$ 1.234,56", "1518", "R$1.000,5", "", "  1.518,00 "})
        EXPECT_EQ(SalaryTextRefusal(amount), std::nullopt) << amount;
    EXPECT_EQ(SalaryTextRefusal("mil reais"),
              "Salário inválido: \"mil reais\" não é um valor em reais.\n"
              "Digite só o número, por exemplo 1.518,00.");
    for (const char* noAmount : {"R$ abc", "1.50", "15.00,00", "-100", "1518 reais", "12,5,0"})
        EXPECT_NE(SalaryTextRefusal(noAmount), std::nullopt) << noAmount;
}

TEST(ContractValidationTest, ValidateShowsTheRefusalAndReturnsIt)
{
    test::ScriptedMessages messages;
    ContractFacts facts = Acceptable();
    EXPECT_EQ(ValidateContract(facts, messages), "");
    EXPECT_TRUE(messages.Texts().empty());
    facts.cargo = "1";
    EXPECT_EQ(ValidateContract(facts, messages), "Cargo inválido!");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cargo inválido!"});
}
