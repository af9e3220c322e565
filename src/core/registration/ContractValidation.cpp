#include "registration/ContractValidation.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/MoneyInput.h"
#include "data/Cursor.h"

namespace kelvora {

namespace {

void EraseAll(std::string& text, const std::string& part)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

ContractFacts ReadContractFacts(const Cursor& contract, const std::string& salaryText)
{
    ContractFacts facts;
    if (!contract.IsNull("ADMISSAO")) facts.admissao = contract.AsDate("ADMISSAO");
    facts.salaryText = salaryText;
    facts.experiencia = contract.AsText("EXPERIENCIA");
    facts.prazo = contract.AsText("PRAZO");
    if (!contract.IsNull("DIASEXP")) facts.diasExp = contract.AsInteger("DIASEXP");
    facts.tipoEstab = contract.AsText("TIPOESTAB");
    facts.cargo = contract.AsText("CARGO");
    return facts;
}

namespace {

std::string WithoutCurrencySign(const std::string& text)
{
    std::string plain = text;
    EraseAll(plain, "R$ ");
    EraseAll(plain, "R$");
    return plain;
}

}  // namespace

Money SalaryFromText(const std::string& text)
{
    return MoneyValue(WithoutCurrencySign(text));
}

std::optional<std::string> SalaryTextRefusal(const std::string& text)
{
    if (IsMoneyText(WithoutCurrencySign(text))) return std::nullopt;
    return "Salário inválido: \"" + Trim(text)
           + "\" não é um valor em reais.\nDigite só o número, por exemplo 1.518,00.";
}

std::optional<std::string> ContractRefusal(const ContractFacts& facts)
{
    const Money salary = SalaryFromText(facts.salaryText);
    if (!facts.admissao) return "A data de admissão deve ser informada!";
    const int year = YearOf(*facts.admissao);
    if (year <= 1949) return "Data de admissão inválida! (Anterior a 1950)";
    if (salary < Money::FromCents(1)) return "Salário inválido!";
    if (year <= 1959) return "Data de admissão inválida";
    const bool experience = facts.experiencia == "S";
    if (experience && facts.diasExp.value_or(0) > 90)
        return "Prazo do contrato de experiência superior a 90 dias";
    // Without a term the work card's clause and the end-of-experience reminder would read
    // "0 dias"; the term is asked for like the other facts.
    if (experience && Trim(facts.prazo).empty())
        return "O prazo do contrato de experiência deve ser informado!";
    if (Trim(facts.tipoEstab).empty()) return "Tipo de estabelecimento deve ser informado!";
    const char group = facts.cargo.empty() ? 'X' : facts.cargo.front();
    if (group != '5' && group != '6' && group != '7') return "Cargo inválido!";
    return std::nullopt;
}

std::string ValidateContract(const ContractFacts& facts, Messages& messages)
{
    const auto refusal = ContractRefusal(facts);
    if (!refusal) return {};
    messages.ShowMsg(*refusal);
    return *refusal;
}

}  // namespace kelvora
