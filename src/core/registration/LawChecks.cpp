#include "registration/LawChecks.h"

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "common/Formats.h"

namespace kelvora {

std::optional<std::string> MinimumAgeRefusal(std::optional<DateTime> birth, DateTime day, int minimumAge)
{
    if (!birth) return "A data de nascimento precisa ser informada";
    if (day >= IncMonth(DateOnly(*birth), minimumAge * 12)) return std::nullopt;
    if (minimumAge == 16) return "A contratação de menores de 16 anos de idade é proibida por lei";
    return "A contratação de menores de " + std::to_string(minimumAge)
           + " anos para o trabalho doméstico é proibida por lei (Lei Complementar 150/2015 e "
             "Decreto 6.481/2008). Confira a data de nascimento.";
}

std::optional<std::string> MinimumWageWarning(Money salary, DateTime day, Money minimumWage)
{
    if (minimumWage.IsZero() || salary >= minimumWage) return std::nullopt;
    return "Atenção: o salário de R$ " + FormatMoneyN(salary) + " é menor que o salário mínimo nacional "
           "em vigor em " + DateText(day) + " (R$ " + FormatMoneyN(minimumWage) + ").\n"
           "Para jornada integral, o salário não pode ser menor que o mínimo (ou que o piso do seu "
           "estado, quando maior). O registro foi salvo; corrija o valor se for o caso.";
}

bool RefuseUnderageAdmission(AppContext& context, std::optional<DateTime> birth, DateTime admission)
{
    if (!birth) return false;  // the employee record asks for it
    const auto refusal = MinimumAgeRefusal(birth, admission, LoadLawAt(context, admission).minimumAge);
    if (!refusal) return false;
    context.messages.ShowMsg("Na data de admissão (" + DateText(admission) + ") o(a) empregado(a) não tinha a "
                             "idade mínima.\n" + *refusal);
    return true;
}

void WarnBelowMinimumWage(AppContext& context, Money salary, DateTime day)
{
    if (const auto warning = MinimumWageWarning(salary, day, LoadLawAt(context, day).minimumWage))
        context.messages.ShowMsg(*warning);
}

}  // namespace kelvora
