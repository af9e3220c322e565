#include "occurrences/OccurrenceScan.h"

#include "app/AppContext.h"

namespace kelvora {

namespace {

constexpr const char* kOccurrenceOrder = "ID_DOM;DATA;TIPO";

}  // namespace

Cursor& EmployeeOccurrences(AppContext& context)
{
    Cursor& occurrences = context.DM.tblOCORRENCIAS;
    // The selection sets this order when an employee is chosen; set here too so a scan never
    // depends on which window ran last.
    if (occurrences.IndexFieldNames() != kOccurrenceOrder)
        occurrences.SetIndexFieldNames(kOccurrenceOrder);
    context.selection.FilterOccurrences(-1);
    return occurrences;
}

}  // namespace kelvora
