#pragma once

#include <optional>

#include "common/DateTime.h"

namespace kelvora {

class AppContext;

// The first occurrence found sharing a day with a range.
struct OccurrenceOverlap {
    bool found = false;
    DateTime firstSharedDay = 0;  // the later of the range's start and the occurrence's start; 0 when not found
    int type = -1;                // the occurrence's TIPO; -1 when not found
};

// The first occurrence of the current employee, in date order, of type 21, 31, 32 or 60, or of
// type 91 produced by another vacation than `excludedVacationId` (its IDFER), that shares at
// least one day with the inclusive range start..end. An occurrence without DATA_FIM lasts one
// day. The registration passes kNoExcludedVacation; a vacation being edited passes its own ID.
OccurrenceOverlap FindOccurrenceOverlap(AppContext& context, DateTime start, DateTime end,
                                        std::optional<int> excludedVacationId);

}  // namespace kelvora
