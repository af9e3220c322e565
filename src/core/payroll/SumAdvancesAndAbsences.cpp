#include "payroll/SumAdvancesAndAbsences.h"

#include "app/AppContext.h"
#include "occurrences/OccurrenceScan.h"
#include "occurrences/OccurrenceTypes.h"

namespace kelvora {

AdvancesAndAbsences SumAdvancesAndAbsences(AppContext& context, int month, int year)
{
    AdvancesAndAbsences sum;
    Cursor& rows = EmployeeOccurrences(context);
    for (; !rows.Eof(); rows.Next()) {
        const DateTime date = rows.AsDate("DATA");
        if (YearOf(date) != year || MonthOf(date) != month) continue;
        const int type = rows.AsInteger("TIPO");
        if (type == kUnjustifiedAbsence) ++sum.absences;
        else if (type == kSalaryAdvance) sum.advances += rows.AsMoney("VALOR");
    }
    return sum;
}

}  // namespace kelvora
