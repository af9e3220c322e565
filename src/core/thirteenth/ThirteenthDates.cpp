#include "thirteenth/ThirteenthDates.h"

#include "common/Calendar.h"
#include "common/Formats.h"

namespace kelvora {

namespace {

std::string WrongYear(int year) { return "Data inválida - Ano deve ser " + std::to_string(year); }

std::string BeforeAdmission(DateTime admission) { return "Data anterior à admissão (" + DateText(admission) + ")"; }

bool IsBeforeAdmission(DateTime date, DateTime admission)
{
    return admission != 0 && DateOnly(date) < DateOnly(admission);
}

}  // namespace

DateTime FirstInstalmentLimit(int year) { return EncodeDate(year, 11, 30); }

DateTime SecondInstalmentLimit(int year) { return EncodeDate(year, 12, 20); }

DateTime SecondInstalmentPayBy(int year) { return PreviousWorkingDay(SecondInstalmentLimit(year)); }

std::vector<std::string> FirstInstalmentDateRefusals(DateTime date, int year, DateTime admission)
{
    if (YearOf(date) != year) return {WrongYear(year)};
    std::vector<std::string> refusals;
    if (IsBeforeAdmission(date, admission)) refusals.push_back(BeforeAdmission(admission));
    const int month = MonthOf(date);
    if (month == 1 || month == 12)
        refusals.push_back("Data inválida - Primeira parcela deve ser paga entre Fevereiro e Novembro");
    return refusals;
}

std::vector<std::string> SecondInstalmentDateRefusals(DateTime date, int year, DateTime admission)
{
    std::vector<std::string> refusals;
    if (YearOf(date) != year) refusals.push_back(WrongYear(year));
    if (IsBeforeAdmission(date, admission)) refusals.push_back(BeforeAdmission(admission));
    const DateTime day = DateOnly(date);
    if (day < EncodeDate(year, 12, 1) || day > SecondInstalmentLimit(year))
        refusals.push_back("Data inválida - O pagamento da segunda parcela deve acontecer em dezembro, até o dia 20.");
    return refusals;
}

}  // namespace kelvora
