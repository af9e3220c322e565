#include "vacations/VacationSplit.h"

#include "common/Formats.h"

namespace kelvora {

DateTime SplitVacationsFrom()
{
    return EncodeDate(2015, 6, 2);
}

int DaysUsed(const std::vector<VacationPart>& parts)
{
    int used = 0;
    for (const VacationPart& part : parts) used += part.restDays + part.soldDays;
    return used;
}

std::optional<std::string> VacationPartRefusal(const std::vector<VacationPart>& others, int dueDays, DateTime start,
                                               int restDays, int soldDays)
{
    const int left = dueDays - DaysUsed(others);
    if (restDays < 1) return "Informe quantos dias de descanso terão estas férias.";
    if (DateOnly(start) < SplitVacationsFrom()) {
        if (!others.empty() || restDays + soldDays != dueDays)
            return "Férias iniciadas antes de 02/06/2015 são gozadas de uma só vez: " + std::to_string(dueDays - soldDays)
                   + " dias de descanso.";
        return std::nullopt;
    }
    if (static_cast<int>(others.size()) >= kSplitParts)
        return "As férias deste período aquisitivo já foram divididas em dois períodos; a lei não permite um "
               "terceiro (LC 150/2015, art. 17, § 2º).";
    if (soldDays > 0) {
        for (const VacationPart& part : others) {
            if (part.soldDays > 0)
                return "O abono pecuniário deste período aquisitivo já foi concedido com as férias iniciadas em "
                       + DateText(part.start) + ".";
        }
    }
    if (restDays + soldDays > left)
        return "Restam apenas " + std::to_string(left) + " dia(s) de férias deste período aquisitivo; "
               + std::to_string(restDays + soldDays) + " dia(s) é mais do que o devido.";
    const int restLeftAfter = left - restDays - soldDays;
    if (others.empty() && restLeftAfter == 0) return std::nullopt;  // taken in one period: no split
    if (!others.empty() && restLeftAfter > 0)
        return "O segundo período de férias deve completar os " + std::to_string(left - soldDays)
               + " dias de descanso que restam: a lei não permite um terceiro período.";
    // One of the (at most two) periods has 14 days or more: this one, the other already taken,
    // or the rest still to take in one period.
    bool longEnough = restDays >= kLongestPartMinimum || restLeftAfter >= kLongestPartMinimum;
    for (const VacationPart& part : others) longEnough = longEnough || part.restDays >= kLongestPartMinimum;
    if (!longEnough)
        return "Um dos dois períodos de férias deve ter pelo menos " + std::to_string(kLongestPartMinimum)
               + " dias corridos (LC 150/2015, art. 17, § 2º).";
    return std::nullopt;
}

}  // namespace kelvora
