#include "occurrences/OccurrenceOverlap.h"

#include <algorithm>

#include "app/AppContext.h"
#include "occurrences/OccurrenceScan.h"
#include "occurrences/OccurrenceTypes.h"

namespace kelvora {

OccurrenceOverlap FindOccurrenceOverlap(AppContext& context, DateTime start, DateTime end,
                                        std::optional<int> excludedVacationId)
{
    OccurrenceOverlap overlap;
    Cursor& rows = EmployeeOccurrences(context);
    for (; !rows.Eof(); rows.Next()) {
        const int type = rows.AsInteger("TIPO");
        if (!IsGridType(type)) continue;
        if (type == kVacation && rows.AsInteger("IDFER") == excludedVacationId) continue;
        const DateTime first = rows.AsDate("DATA");
        // Rows come by start date: none after this one can reach back into the range.
        if (first > end) break;
        const DateTime last = rows.IsNull("DATA_FIM") ? first : DateOnly(rows.AsDate("DATA_FIM"));
        const DateTime shared = std::max(first, start);
        if (shared <= std::min(last, end)) {
            overlap.found = true;
            overlap.firstSharedDay = shared;
            overlap.type = type;
            return overlap;
        }
    }
    return overlap;
}

}  // namespace kelvora
