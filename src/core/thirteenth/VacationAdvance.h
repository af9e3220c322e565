#pragma once

#include <functional>
#include <optional>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class AppContext;

// The thirteenth's advance paid with a vacation of the year: the vacation's first day and its
// ADIANT13 (reais).
struct VacationAdvance {
    DateTime start = 0;
    Money amount;
};

// How the thirteenth salary learns whether a vacation of a year carried the advance.
using VacationAdvanceLookup = std::function<std::optional<VacationAdvance>(int year)>;

// The lookup over the vacations of the current employee (the vacation's own query).
VacationAdvanceLookup VacationAdvanceOfYear(AppContext& context);

}  // namespace kelvora
