#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "documents/DocumentService.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

// An installed template filled for an employee and an employer of the sexes given (empty: not
// known), as the document viewer gets it.
std::string FilledTemplate(const std::string& name, const std::string& employeeSex, const std::string& employerSex)
{
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "modelos");
    std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos" / name,
                               folder.Path() / "modelos" / name);
    CommonDocumentData data;
    data.employer.nome = "JOSE";
    data.employee.nome = "MARIA";
    data.employee.sexo = employeeSex;
    data.employer.sexo = employerSex;
    data.today = EncodeDate(2011, 3, 1);
    DocumentService documents(folder.Path(), folder.Path(), [data] { return data; });
    const DocumentService::Page page = documents.ShowDocument("modelos\\" + name);
    EXPECT_TRUE(page.ok) << name << ": " << page.error;
    std::string text;
    for (const std::string& line : documents.Lines()) text += line + "\n";
    return text;
}

// Words of a template said of one party: the employee ('D') or the employer ('E').
struct Words {
    char party;
    const char* feminine;
    const char* masculine;
    const char* neutral;
};

struct Template {
    const char* name;
    std::vector<Words> words;
};

const Words kEmployeeHeading{'D', "<b>Empregada:</b>", "<b>Empregado:</b>", "<b>Empregado(a):</b>"};
const Words kEmployerHeading{'E', "<b>Empregadora:</b>", "<b>Empregador:</b>", "<b>Empregador(a):</b>"};
const Words kEmployeeSignature{'D', ">Empregada</td>", ">Empregado</td>", ">Empregado(a)</td>"};
const Words kEmployerSignature{'E', ">Empregadora</td>", ">Empregador</td>", ">Empregador(a)</td>"};
const Words kEmployeeLine{'D', "Empregada: <b>MARIA", "Empregado: <b>MARIA", "Empregado(a): <b>MARIA"};
const Words kEmployerLine{'E', "Empregadora: <b>JOSE", "Empregador: <b>JOSE", "Empregador(a): <b>JOSE"};
const Words kGreeting{'D', "Prezada Sra. MARIA,", "Prezado Sr. MARIA,", "Prezado(a) Sr(a). MARIA,"};
const Words kEmployeeSigns{'D', "Assinatura da empregada", "Assinatura do empregado", "Assinatura do(a) empregado(a)"};
const Words kEmployeeCopy{'D', "via - Empregada", "via - Empregado", "via - Empregado(a)"};
const Words kEmployerCopy{'E', "via - Empregadora", "via - Empregador", "via - Empregador(a)"};

const Template kTemplates[] = {
    {"AdiantSalarial.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
    {"AvisoDemissao.html",
     {kGreeting, kEmployeeHeading, kEmployerSignature, kEmployeeSignature,
      {'E', "por decisão da empregadora,", "por decisão do empregador,", "por decisão do(a) empregador(a),"}}},
    {"AvisoFerias.html", {kEmployeeHeading, kEmployerHeading, kEmployerSignature, kEmployeeSignature}},
    {"AvisoPrevioEmp.html",
     {kGreeting, kEmployerHeading, kEmployerSignature, kEmployeeSignature,
      {'E', "por decisão da empregadora de", "por decisão do empregador de", "por decisão do(a) empregador(a) de"}}},
    {"CTPS_Devolucao.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
    {"CTPS_Entrega.html", {kEmployeeHeading, kEmployerHeading, kEmployerSignature}},
    {"ComunicadoJustaCausa.html",
     {kGreeting, kEmployerHeading, kEmployeeSignature,
      {'D', "Se a empregada se recusar", "Se o empregado se recusar", "Se o(a) empregado(a) se recusar"}}},
    {"DemonstrativoDAE.html", {kEmployeeLine, kEmployerLine}},
    {"DemonstrativoDAERescisao.html", {kEmployeeLine, kEmployerLine}},
    {"DemonstrativoFGTS.html", {kEmployerLine}},
    {"Dependentes.html",
     {kEmployeeHeading, kEmployerHeading, kEmployeeSignature,
      {'E', "comunicarei à empregadora qualquer", "comunicarei ao empregador qualquer",
       "comunicarei ao(à) empregador(a) qualquer"}}},
    {"FolhaPonto.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature, kEmployerSignature}},
    {"GPS_prev.html",
     {{'E', "Empregadora: JOSE", "Empregador: JOSE", "Empregador(a): JOSE"},
      {'D', "PASEP da empregada. O valor inclui a contribuição da empregada",
       "PASEP do empregado. O valor inclui a contribuição do empregado",
       "PASEP do(a) empregado(a). O valor inclui a contribuição do(a) empregado(a)"},
      {'E', "e a da empregadora.", "e a do empregador.", "e a do(a) empregador(a)."}}},
    {"GRFC4.html",
     {{'D', "<b>Empregada doméstica</b>", "<b>Empregado doméstico</b>", "<b>Empregado(a) doméstico(a)</b>"},
      {'D', "vinculada da trabalhadora.", "vinculada do trabalhador.", "vinculada do(a) trabalhador(a)."}}},
    {"Historico.html", {kEmployeeHeading, kEmployerHeading}},
    {"MemoriaCalculo.html", {kEmployeeLine, kEmployerLine}},
    {"MemoriaCalculoDecimo.html", {kEmployeeLine, kEmployerLine}},
    {"MemoriaCalculoFerias.html", {kEmployeeLine, kEmployerLine}},
    {"MemoriaRescisao.html", {kEmployeeLine, kEmployerLine}},
    {"PedeDemissao_comAVP.html", {kEmployerHeading, kEmployeeSignature, kEmployerSignature}},
    {"PedeDemissao_dispAVP.html",
     {kEmployerHeading, kEmployeeSignature,
      {'E', "De acordo: a empregadora dispensa", "De acordo: o empregador dispensa",
       "De acordo: o(a) empregador(a) dispensa"},
      {'E', ">Empregadora, de acordo", ">Empregador, de acordo", ">Empregador(a), de acordo"}}},
    {"PedeDemissao_semAVP.html", {kEmployerHeading, kEmployeeSignature, kEmployerSignature}},
    {"ReciboAdiantDecTerc.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSigns, kEmployeeCopy, kEmployerCopy}},
    {"ReciboDecTerc.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSigns, kEmployeeCopy, kEmployerCopy}},
    {"ReciboFerias.html",
     {kEmployeeHeading, kEmployerHeading,
      {'D', "MARIA (empregada)", "MARIA (empregado)", "MARIA (empregado(a))"},
      {'D', "2ª via - empregada", "2ª via - empregado", "2ª via - empregado(a)"},
      {'E', "1ª via - empregadora", "1ª via - empregador<", "1ª via - empregador(a)"}}},
    {"ReciboSalario.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSigns, kEmployeeCopy, kEmployerCopy}},
    {"ReciboValeTransporteDinheiro.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
    {"ReciboValeTransportes.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
    {"ReqAbonoPecun.html",
     {kEmployeeHeading, kEmployerHeading, kEmployeeSignature, kEmployerSignature,
      {'D', "</b>, empregada doméstica de", "</b>, empregado doméstico de", "</b>, empregado(a) doméstico(a) de"}}},
    {"Solic13Salario.html",
     {kEmployeeHeading, kEmployeeSigns, kEmployeeCopy, kEmployerCopy,
      {'E', "<b>À empregadora:</b>", "<b>Ao empregador:</b>", "<b>Ao(À) empregador(a):</b>"},
      {'E', "JOSE (empregadora)", "JOSE (empregador)", "JOSE (empregador(a))"}}},
    {"TRCT_g.html",
     {{'D', "da trabalhadora acima qualificada, nos termos", "do trabalhador acima qualificado, nos termos",
       "do(a) trabalhador(a) acima qualificado(a), nos termos"},
      {'D', "dando a trabalhadora quitação", "dando o trabalhador quitação", "dando o(a) trabalhador(a) quitação"},
      {'D', "<b>Empregada doméstica</b>", "<b>Empregado doméstico</b>", "<b>Empregado(a) doméstico(a)</b>"}}},
    {"ValeTransporte_Nao_Opcao.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
    {"ValeTransporte_Opcao.html", {kEmployeeHeading, kEmployerHeading, kEmployeeSignature}},
};

bool HasNeutralForm(const std::string& text)
{
    for (const char* neutral : {"(a)", "(A)", "(à)", "(À)"})
        if (text.find(neutral) != std::string::npos) return true;
    return false;
}

}  // namespace

// Every document names the employee and the employer in the form of each one's sex: a female
// employee with a male employer, the other way round, and the neutral form when the records do
// not say the sex.
TEST(GenderedTemplatesTest, EachPartyIsNamedInTheFormOfItsSex)
{
    enum class Form { feminine, masculine, neutral };
    struct Parties {
        const char* employeeSex;
        const char* employerSex;
        Form employee;
        Form employer;
    };
    const Parties parties[] = {{"FEM.", "MASC.", Form::feminine, Form::masculine},
                               {"MASCULINO", "FEMININO", Form::masculine, Form::feminine},
                               {"", "", Form::neutral, Form::neutral}};
    for (const Template& t : kTemplates) {
        for (const Parties& p : parties) {
            const std::string text = FilledTemplate(t.name, p.employeeSex, p.employerSex);
            const std::string label = std::string(t.name) + " " + p.employeeSex + "/" + p.employerSex;
            EXPECT_EQ(text.find("{D:"), std::string::npos) << label;
            EXPECT_EQ(text.find("{E:"), std::string::npos) << label;
            if (p.employee != Form::neutral) EXPECT_FALSE(HasNeutralForm(text)) << label;
            for (const Words& w : t.words) {
                const Form form = w.party == 'D' ? p.employee : p.employer;
                const char* expected = form == Form::feminine ? w.feminine
                                       : form == Form::masculine ? w.masculine
                                                                 : w.neutral;
                EXPECT_NE(text.find(expected), std::string::npos) << label << ": " << expected;
            }
        }
    }
}

// The contract check lists many employees, so its column stays neutral; its employer is named
// in the form of her sex.
TEST(GenderedTemplatesTest, TheContractCheckKeepsItsListOfEmployeesNeutral)
{
    const std::string text = FilledTemplate("ConferirContrato.html", "MASC.", "FEM.");
    EXPECT_NE(text.find("Empregadora: <b>JOSE"), std::string::npos);
    EXPECT_NE(text.find("<b>Empregado(a)</b>"), std::string::npos);
}
