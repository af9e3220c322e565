#include "payroll/MonthTaxes.h"

#include "payroll/PayMonth.h"
#include "payroll/PaySheetBuild.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

PayTaxes MonthTaxesAsPaid(AppContext& context, int year, int month)
{
    PayMonth payMonth = PrepareMonth(context, year, month);
    StoredPaySheet sheet = LoadPaySheet(context, payMonth.key);
    // As paid: the working time the stored sheet kept, else the month's record.
    if (sheet.stored) payMonth.workTime = sheet.workTime;
    else ReadMonthWorkTime(context, payMonth);
    PayLines lines = sheet.stored ? sheet.lines : BuildSheetLines(payMonth);
    return CalculateTaxes(context, payMonth, lines, sheet.deductINSS, false);
}

}  // namespace kelvora
