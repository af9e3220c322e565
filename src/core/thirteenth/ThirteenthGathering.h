#pragma once

#include <optional>

#include "common/DateTime.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "thirteenth/VacationAdvance.h"

namespace kelvora {

class AppContext;

// The inputs of the year's thirteenth from the tables: the months of the occurrence grid, the
// salaries in force, the vacation's advance, the employee's dependants.
ThirteenthInputs GatherThirteenthInputs(AppContext& context, int year, const std::optional<VacationAdvance>& advance,
                                        const std::optional<DateTime>& first, const std::optional<DateTime>& second,
                                        bool withoutINSS);

}  // namespace kelvora
