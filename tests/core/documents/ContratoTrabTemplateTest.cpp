#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "documents/DocumentService.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

// The installed hiring contract, filled for a contract with or without an experience term, for
// an employee and an employer of the sexes given (empty: not known).
std::string FilledContract(const std::string& experiencia, const std::string& employeeSex = "",
                           const std::string& employerSex = "")
{
    test::TempFolder folder;
    const std::filesystem::path installed =
        std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos/ContratoTrab.html";
    std::filesystem::create_directories(folder.Path() / "modelos");
    std::filesystem::copy_file(installed, folder.Path() / "modelos/ContratoTrab.html");

    CommonDocumentData data;
    data.employer.nome = "ANA & FILHOS";
    data.employer.cpf = "52998224725";
    data.employer.cidade = "CAMPINAS";
    data.employee.nome = "MARIA";
    data.employee.sexo = employeeSex;
    data.employer.sexo = employerSex;
    data.contract.experiencia = experiencia;
    data.contract.salario = Money::FromCents(54500);
    data.contract.admissao = EncodeDate(2011, 3, 1);
    data.contract.cargo = "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS";
    data.contract.diasExp = 90;
    data.contract.experience = ParseExperienceTerm(experiencia, "90 dias (45 + 45)");
    data.today = EncodeDate(2011, 3, 1);
    DocumentService documents(folder.Path(), folder.Path(), [data] { return data; });
    const DocumentService::Page page = documents.ShowDocument("modelos\\ContratoTrab.html");
    EXPECT_TRUE(page.ok) << page.error;
    EXPECT_EQ(page.file.filename(), "Documento.html");
    std::string text;
    for (const std::string& line : documents.Lines()) text += line + "\n";
    return text;
}

}  // namespace

TEST(ContratoTrabTemplateTest, EveryPlaceholderOfTheInstalledContractIsFilled)
{
    for (const char* experiencia : {"S", "N"}) {
        const std::string text = FilledContract(experiencia);
        std::smatch left;
        EXPECT_FALSE(std::regex_search(text, left, std::regex("\\{[A-Za-z_]+\\}")))
            << experiencia << ": " << left.str();
        EXPECT_NE(text.find("ANA &amp; FILHOS"), std::string::npos);
        EXPECT_NE(text.find("EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS"), std::string::npos);
        EXPECT_NE(text.find("R$ 545,00 (quinhentos e quarenta e cinco reais)"), std::string::npos);
        EXPECT_NE(text.find("01 de MARÇO de 2011"), std::string::npos);
    }
}

TEST(ContratoTrabTemplateTest, TheExperienceClauseOnlyInAnExperienceContract)
{
    const std::string experience = FilledContract("S");
    EXPECT_NE(experience.find("DA EXPERIÊNCIA"), std::string::npos);
    EXPECT_NE(experience.find("pelo prazo de <b>45 (quarenta e cinco) dias</b>"), std::string::npos);
    EXPECT_NE(experience.find("<b>14 de ABRIL de 2011</b>, podendo ser prorrogado automaticamente por mais "
                              "45 (quarenta e cinco) dias."),
              std::string::npos);
    const std::string plain = FilledContract("N");
    EXPECT_EQ(plain.find("DA EXPERIÊNCIA"), std::string::npos);
    EXPECT_EQ(plain.find("FIM01"), std::string::npos);
    EXPECT_NE(plain.find("DA REMUNERAÇÃO"), std::string::npos);
}

TEST(ContratoTrabTemplateTest, ClausesAreNumberedInOrderWithOrWithoutTheExperienceClause)
{
    for (const auto& [experiencia, count] : {std::pair{"S", 8}, std::pair{"N", 7}}) {
        const std::string text = FilledContract(experiencia);
        std::vector<std::string> numbers;
        const std::regex heading("CLÁUSULA ([^ ]+) - ");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator(); ++it)
            numbers.push_back((*it)[1]);
        std::vector<std::string> expected;
        for (int n = 1; n <= count; ++n) expected.push_back(std::to_string(n) + "ª");
        EXPECT_EQ(numbers, expected) << experiencia;
    }
}

// The contract speaks of each party in the form of that party's sex, and in the neutral form when
// the record does not say it.
TEST(ContratoTrabTemplateTest, EachPartyIsNamedInTheFormOfItsSex)
{
    struct Case {
        const char* employeeSex;
        const char* employerSex;
        std::vector<const char*> present;
    };
    const Case cases[] = {
        {"FEM.", "MASC.",
         {"denominado <b>EMPREGADOR</b>, e de outro lado", "\nportadora da Carteira de Trabalho",
          "portador da Carteira de Identidade", "inscrita no CPF", "residente e domiciliada em",
          "denominada <b>EMPREGADA</b>", "A EMPREGADA prestará ao EMPREGADOR", "endereço do EMPREGADOR",
          "admissão da EMPREGADA", "São assegurados à EMPREGADA", "<br>MARIA<br>EMPREGADA</td>"}},
        {"MASCULINO", "FEMININO",
         {"portadora da Carteira de Identidade", "inscrita no CPF sob o nº 529.982.247-25",
          "denominada <b>EMPREGADORA</b>", "portador da Carteira de Trabalho", "denominado <b>EMPREGADO</b>",
          "O EMPREGADO prestará à EMPREGADORA", "A EMPREGADORA descontará", "contribuição previdenciária do EMPREGADO",
          "casa; a EMPREGADORA, a anotar", "<br>ANA &amp; FILHOS<br>EMPREGADORA</td>"}},
        {"", "",
         {"portador(a) da Carteira de Identidade", "portador(a) da Carteira de Trabalho",
          "O(A) EMPREGADO(A) prestará ao(à) EMPREGADOR(A)", "denominado(a) <b>EMPREGADO(A)</b>",
          "<br>MARIA<br>EMPREGADO(A)</td>"}},
    };
    for (const Case& c : cases) {
        const std::string text = FilledContract("N", c.employeeSex, c.employerSex);
        for (const char* expected : c.present)
            EXPECT_NE(text.find(expected), std::string::npos) << c.employeeSex << "/" << c.employerSex << ": " << expected;
        EXPECT_EQ(text.find("{D:"), std::string::npos);
        EXPECT_EQ(text.find("{E:"), std::string::npos);
        const bool known = *c.employeeSex != '\0';
        EXPECT_EQ(text.find("(A)") == std::string::npos, known) << c.employeeSex;
        EXPECT_EQ(text.find("(a)") == std::string::npos, known) << c.employeeSex;
    }
}
