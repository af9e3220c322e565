#include "thirteenth/VacationAdvance.h"

#include "vacations/ThirteenthAdvanceQueries.h"

namespace kelvora {

VacationAdvanceLookup VacationAdvanceOfYear(AppContext& context)
{
    return [&context](int year) -> std::optional<VacationAdvance> {
        const auto found = VacationWithThirteenthAdvance(context, year, kNoVacationExcluded);
        if (!found) return std::nullopt;
        return VacationAdvance{found->start, found->adiant13};
    };
}

}  // namespace kelvora
