#include "app/ContractRules.h"

#include <cstdlib>

#include "common/Formats.h"

namespace kelvora {

namespace {

// The integer a trimmed text reads as, or 0 when it is not one.
int IntegerOrZero(const std::string& text)
{
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    return *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

ExperienceTerm ParseExperienceTerm(const std::string& experiencia, const std::string& prazo)
{
    ExperienceTerm term;
    if (experiencia != "S") return term;
    const auto blank = prazo.find(' ');
    const auto open = prazo.find('(');
    const auto plus = prazo.find('+');
    const auto close = prazo.find(')');
    term.totalDays = IntegerOrZero(blank == std::string::npos ? prazo : prazo.substr(0, blank));
    if (blank == std::string::npos || open == std::string::npos || plus == std::string::npos
        || close == std::string::npos) {
        term.firstPeriod = term.totalDays;
        return term;
    }
    if (plus > open) term.firstPeriod = IntegerOrZero(prazo.substr(open + 1, plus - open - 1));
    if (close > plus) term.secondPeriod = IntegerOrZero(prazo.substr(plus + 1, close - plus - 1));
    return term;
}

std::optional<std::string> ExperienceReminderText(DateTime admission, int totalDays, DateTime today)
{
    const DateTime end = admission + (totalDays - 1);
    if (end < today) return std::nullopt;
    const long days = static_cast<long>(end - today);
    if (days == 0) return "Este contrato de experiência termina HOJE !!!";
    if (days == 1) return "Este contrato de experiência vai terminar AMANHÃ !!!";
    if (days == 2) return "Este contrato de experiência vai terminar dentro de 2 dias";
    return std::nullopt;
}

DateTime ContractLockDate(DateTime terminationDate, const std::string& codMotivo)
{
    const int code = IntegerOrZero(codMotivo);
    const bool workedNotice = code == 11 || code == 21 || code == 91;
    return workedNotice ? terminationDate + 30 : terminationDate;
}

std::string ContractLockedMessage(DateTime lockDate)
{
    return "Este contrato foi rescindido no dia " + DateText(lockDate) + "\n"
           + "Após essa data, nenhuma alteração nos dados é admitida";
}

std::string AdmissionDateMessage(DateTime admission)
{
    return "Data inválida! Anterior à admissão [" + DateText(admission) + "]";
}

std::optional<std::string> TaskAccessRefusal(const TaskAccessFacts& facts)
{
    if (facts.employerId <= 0 || facts.employeeId <= 0)
        return "Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o empregado.\n"
               "Os dois primeiros botões dão acesso a essas funções.";
    if (!facts.contractFilled) return "O contrato ainda não está preenchido.";
    if (!facts.admissao)
        return "A data de admissão do empregado não foi informada.\nVerifique o contrato!";
    if (facts.now < *facts.admissao)
        return "A data de admissão do empregado é posterior a data atual (do computador)\n"
               "Verifique o contrato!";
    if (!facts.salaryFilled)
        return "O salário do empregado não foi informada.\nVerifique o contrato!";
    if (YearOf(*facts.admissao) < 1960)
        return "O ano de admissão é anterior a 1960! Verifique o contrato.";
    return std::nullopt;
}

}  // namespace kelvora
