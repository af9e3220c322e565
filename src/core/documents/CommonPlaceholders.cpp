#include "documents/CommonPlaceholders.h"

#include <utility>
#include <vector>

#include "common/DocumentNumbers.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/GenderInflect.h"
#include "documents/ContractTexts.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using Step = std::pair<const char*, PlaceholderValue>;

PlaceholderValue D(std::string text) { return PlaceholderValue::Data(std::move(text)); }

std::string WorkCardText(const CommonDocumentData::Employee& e)
{
    return "No. " + e.ctps + "  Série: " + e.ctpsSerie + " (" + e.ctpsUf + ")";
}

std::string AdmissionInWords(const CommonDocumentData::Contract& c)
{
    if (!c.admissao) return "#-- Não informada --#";
    return ContractDateText(*c.admissao);
}

// The first period of the experience term and its last day; empty without a term.
std::string ExperienceDays(const CommonDocumentData::Contract& c)
{
    return c.experience.firstPeriod > 0 ? DaysInWordsText(c.experience.firstPeriod) : std::string();
}

std::string ExperienceEnd(const CommonDocumentData::Contract& c)
{
    if (!c.admissao || c.experience.firstPeriod <= 0) return {};
    return ContractDateText(*c.admissao + c.experience.firstPeriod - 1);
}

std::string ExperienceExtension(const CommonDocumentData::Contract& c)
{
    if (c.experience.secondPeriod <= 0) return {};
    return ", podendo ser prorrogado automaticamente por mais "
           + DaysInWordsText(c.experience.secondPeriod);
}

// Every "{D:text}" (with prefix "{D:") in `text` replaced by the text in the form of `sexo`.
void FillGenderedWords(std::string& text, const std::string& prefix, const std::string& sexo)
{
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) return;
        const std::string words = GenderedText(sexo, text.substr(at + prefix.size(), end - at - prefix.size()));
        text.replace(at, end + 1 - at, words);
        at += words.size();
    }
}

}  // namespace

std::string EmployerCeiText(const std::string& cei)
{
    const bool elevenDigits = cei.size() == 11 && DigitsOnly(cei) == cei;
    return elevenDigits ? FormatCPF(cei) : cei;
}

void FillCommonPlaceholders(DocumentLines& lines, const CommonDocumentData& data)
{
    const auto& emp = data.employer;
    const auto& dom = data.employee;
    const auto& con = data.contract;

    std::string ident;
    std::string identKind = "CPF";
    if (!emp.cei.empty()) {
        ident = emp.cei;
        identKind = "CEI";
    } else if (!emp.cpf.empty()) {
        ident = FormatCPF(emp.cpf);
    }
    const std::string nitOrPis = dom.nit.empty() ? dom.pisPasep : dom.nit;
    const std::string admission = con.admissao ? DateText(*con.admissao) : std::string();

    const std::vector<Step> steps = {
        {"{E_Nome}", D(emp.nome)},
        {"{E_Nac}", D(emp.nac)},
        {"{E_EstCivil}", D(emp.estCivil)},
        {"{E_RG_ORGAO}", D(emp.orgaoRg)},
        {"{E_RG_UF}", D(emp.ufRg)},
        {"{E_RG}", D(emp.rg)},
        {"{E_CPF}", D(FormatCPF(emp.cpf))},
        {"{E_CEI}", D(EmployerCeiText(emp.cei))},
        {"{E_Ident}", D(ident)},
        {"{E_Doc}", D(identKind)},
        {"{E_End}", D(emp.endereco)},
        {"{E_Bairro}", D(emp.bairro)},
        {"{E_Cidade}", D(emp.cidade)},
        {"{E_Fone}", D(emp.telefone)},
        {"{ECEP}", D(FormatCEP(emp.cep))},
        {"{EU}", D(emp.uf)},
        {"{Eu}", D(emp.uf)},
        {"{D_Nome}", D(dom.nome)},
        {"{D_Nac}", D(dom.nac)},
        {"{D_EstCivil}", D(dom.estCivil)},
        {"{D_CTPS}", D(WorkCardText(dom))},
        {"{D_CPF}", D(FormatCPF(dom.cpf))},
        {"{D_Ident}", D(ident)},
        {"{D_Doc}", D(identKind)},
        {"{D_NITPIS}", D(nitOrPis)},
        {"{D_End}", D(dom.endereco)},
        {"{D_Bairro}", D(dom.bairro)},
        {"{D_Cidade}", D(dom.cidade)},
        {"{Du}", D(dom.uf)},
        {"{DU}", D(dom.uf)},
        {"{D_NIT}", D(dom.nit)},
        {"{D_PIS}", D(dom.pisPasep)},
        {"{DCEP}", D(FormatCEP(dom.cep))},
        {"{D_CEP}", D(FormatCEP(dom.cep))},
        {"{D_Nasc}", D(dom.dataNasc ? DateText(*dom.dataNasc) : std::string())},
        {"{FmtNITPIS}", PlaceholderValue::Html(FormatNIT(nitOrPis))},  // HTML: "&nbsp;" when empty
        {"{HOJE}", D(DateText(data.today))},
        {"{D_NOME}", D(dom.nome)},
        {"{D_NAC}", D(dom.nac)},
        {"{D_ESTCIVIL}", D(dom.estCivil)},
        {"{D_CTPS_SERIE}", D(dom.ctpsSerie)},
        {"{D_CTPS_UF}", D(dom.ctpsUf)},
        {"{D_ENDERECO}", D(dom.endereco)},
        {"{D_BAIRRO}", D(dom.bairro)},
        {"{D_CIDADE}", D(dom.cidade)},
        {"{D_Mae}", D(dom.nomeMae)},
        {"{LOCAL}", D(con.cidade)},
        {"{Local}", D(emp.cidade)},
        {"{DataHoje}", D(LongDateText(data.today))},
        {"{D_AtSal}", D(FormatMoneyN(data.currentSalary))},
        {"{C_SalarioFull}", D(SalaryInFull(con.salario.value_or(Money())))},
        {"{C_AdmissaoExt}", D(AdmissionInWords(con))},
        {"{C_Admissao}", D(admission)},
        {"{DATA}", D(admission)},
        {"{C_TipoEstab}", D(con.tipoEstab)},
        {"{C_Dias}", D(con.diasExp ? std::to_string(*con.diasExp) : std::string())},
        {"{C_Cargo}", D(OccupationTitle(con.cargo))},
        {"{C_ExpDias}", D(ExperienceDays(con))},
        {"{C_ExpFim}", D(ExperienceEnd(con))},
        {"{C_ExpProrrogacao}", D(ExperienceExtension(con))},
    };

    RemoveExperienceBlock(lines, con.experiencia == "S");
    NumberClauses(lines);
    std::string text = JoinLines(lines);
    FillGenderedWords(text, "{D:", dom.sexo);
    FillGenderedWords(text, "{E:", emp.sexo);
    for (const auto& [token, value] : steps) ReplacePlaceholder(text, token, value);
    lines = SplitLines(text);
}

}  // namespace kelvora
