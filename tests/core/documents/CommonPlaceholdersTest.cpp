#include <gtest/gtest.h>

#include "common/DateTime.h"
#include "documents/CommonPlaceholders.h"

using namespace kelvora;

namespace {

CommonDocumentData SampleData()
{
    CommonDocumentData data;
    data.employer.nome = "Ana & Filhos <Ltda>";
    data.employer.cpf = "11144477735";
    data.employer.cidade = "Recife";
    data.employer.cep = "50030230";
    data.employee.nome = "MARIA DA SILVA";
    data.employee.ctps = "12345";
    data.employee.ctpsSerie = "001";
    data.employee.ctpsUf = "PE";
    data.employee.pisPasep = "12345678919";
    data.employee.dataNasc = EncodeDate(1980, 2, 3);
    data.contract.salario = Money::FromReais(1292);
    data.contract.admissao = EncodeDate(2011, 3, 1);
    data.contract.experiencia = "S";
    data.contract.cargo = "5121-05 - EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS";
    data.contract.cidade = "Olinda";
    data.contract.diasExp = 90;
    data.today = EncodeDate(2011, 7, 5);
    data.currentSalary = Money::FromCents(150000);
    return data;
}

std::string Fill(const std::string& line, const CommonDocumentData& data)
{
    DocumentLines lines = {line};
    FillCommonPlaceholders(lines, data);
    return JoinLines(lines);
}

}  // namespace

TEST(CommonPlaceholders, FillsTokensInEitherLetterCaseAndEscapesData)
{
    const CommonDocumentData data = SampleData();
    struct Case { const char* templ; const char* filled; };
    const Case cases[] = {
        {"{D_Nome}|{D_NOME}|{d_nome}", "MARIA DA SILVA|MARIA DA SILVA|{d_nome}"},
        {"{E_Nome}", "Ana &amp; Filhos &lt;Ltda&gt;"},
        {"{D_CTPS}", "No. 12345  Série: 001 (PE)"},
        {"{D_CTPS_SERIE}/{D_CTPS_UF}", "001/PE"},
        {"{E_CPF} {ECEP}", "111.444.777-35 50030-230"},
        {"{D_NITPIS}|{FmtNITPIS}|{D_NIT}|{D_PIS}", "12345678919|1.234.567.891-9||12345678919"},
        {"{HOJE} {DataHoje}", "05/07/2011 5 de julho de 2011"},
        {"{D_AtSal}", "1.500,00"},
        {"{C_SalarioFull}", "R$ 1.292,00 (um mil duzentos e noventa e dois reais)"},
        {"{C_AdmissaoExt}|{C_Admissao}|{DATA}", "01 de MARÇO de 2011|01/03/2011|01/03/2011"},
        {"{C_Cargo}", "EMPREGADO DOMÉSTICO NOS SERVIÇOS GERAIS"},
        {"{C_Dias} {LOCAL} {Local}", "90 Olinda Recife"},
        {"{D_Nasc}", "03/02/1980"},
        {"{NaoExiste}", "{NaoExiste}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.templ, data), c.filled) << c.templ;
}

TEST(CommonPlaceholders, EmployerIdentificationPrefersTheCei)
{
    struct Case { const char* cei; const char* cpf; const char* ident; const char* kind; const char* ceiText; };
    const Case cases[] = {
        {"123456789012", "11144477735", "123456789012", "CEI", "123456789012"},  // twelve digits kept
        {"", "11144477735", "111.444.777-35", "CPF", ""},
        {"", "", "", "CPF", ""},
        {"12345678901", "", "12345678901", "CEI", "123.456.789-01"},  // eleven digits grouped
        {"12.345.67890/12", "", "12.345.67890/12", "CEI", "12.345.67890/12"},
    };
    for (const Case& c : cases) {
        CommonDocumentData data = SampleData();
        data.employer.cei = c.cei;
        data.employer.cpf = c.cpf;
        EXPECT_EQ(Fill("{E_Ident}|{E_Doc}|{D_Ident}|{D_Doc}|{E_CEI}", data),
                  std::string(c.ident) + "|" + c.kind + "|" + c.ident + "|" + c.kind + "|" + c.ceiText)
            << c.cei << "/" << c.cpf;
    }
}

TEST(CommonPlaceholders, MissingContractValues)
{
    CommonDocumentData data = SampleData();
    data.contract.admissao.reset();
    data.contract.salario.reset();
    data.contract.diasExp.reset();
    data.employee.pisPasep.clear();
    data.employee.dataNasc.reset();
    EXPECT_EQ(Fill("{C_AdmissaoExt}|{DATA}|{C_Dias}|{FmtNITPIS}|{D_NITPIS}|{D_Nasc}", data),
              "#-- Não informada --#|||&nbsp;||");
    EXPECT_EQ(Fill("{C_SalarioFull}", data), "R$ 0,00 ()");
}

TEST(CommonPlaceholders, ExperienceBlockGoesWithoutAnExperienceContract)
{
    const DocumentLines templ = {"A", "x INI01 x", "B", "C", "y FIM01 y", "D"};
    struct Case { const char* experiencia; DocumentLines result; };
    const Case cases[] = {
        {"N", {"A", "x INI01 x", "D"}},
        {"", {"A", "x INI01 x", "D"}},
        {"S", templ},
    };
    for (const Case& c : cases) {
        CommonDocumentData data = SampleData();
        data.contract.experiencia = c.experiencia;
        DocumentLines lines = templ;
        FillCommonPlaceholders(lines, data);
        EXPECT_EQ(lines, c.result) << c.experiencia;
    }
}

TEST(CommonPlaceholders, FimWithoutIniRemovesEverythingAboveIt)
{
    DocumentLines lines = {"A", "B", "FIM01", "C"};
    RemoveExperienceBlock(lines, false);
    EXPECT_EQ(lines, DocumentLines({"C"}));
}

TEST(CommonPlaceholders, TheExperienceTermInTheWordsOfTheWorkCard)
{
    struct Case { const char* prazo; const char* filled; };
    const Case cases[] = {
        {"90 dias (30 + 60)", "30 (trinta) dias|30 de MARÇO de 2011|, podendo ser prorrogado "
                              "automaticamente por mais 60 (sessenta) dias"},
        {"30 dias", "30 (trinta) dias|30 de MARÇO de 2011|"},
        {"", "||"},  // no term: nothing to say
    };
    for (const Case& c : cases) {
        CommonDocumentData data = SampleData();
        data.contract.experience = ParseExperienceTerm("S", c.prazo);
        EXPECT_EQ(Fill("{C_ExpDias}|{C_ExpFim}|{C_ExpProrrogacao}", data), c.filled) << c.prazo;
    }
    CommonDocumentData noAdmission = SampleData();
    noAdmission.contract.admissao.reset();
    noAdmission.contract.experience = ParseExperienceTerm("S", "30 dias");
    EXPECT_EQ(Fill("{C_ExpFim}", noAdmission), "");
}
