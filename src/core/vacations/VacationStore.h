#pragma once

#include "vacations/VacationRecord.h"

namespace kelvora {

class AppContext;

// Stores the vacation `record` of the current employee (a new row when `isNew`, else over the
// row of its ID) and its type-91 occurrence as one unit: both tables are written, or, when any
// step or write fails, both are put back as they were, in memory and on disk, and false is
// returned (the data module has shown the write failure). A new record gets its ID only when
// stored, so a second try stores one row, not two.
bool StoreVacationWithOccurrence(AppContext& context, VacationRecord& record, bool isNew);

}  // namespace kelvora
