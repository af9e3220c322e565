#include "thirteenth/VacationAdvance.h"

namespace kelvora {

// Waiting for the vacation's own query (VacationWithThirteenthAdvance): until it is merged no
// vacation is seen to carry the advance.
VacationAdvanceLookup VacationAdvanceOfYear(AppContext&)
{
    return [](int) -> std::optional<VacationAdvance> { return std::nullopt; };
}

}  // namespace kelvora
