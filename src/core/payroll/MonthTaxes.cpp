#include "payroll/MonthTaxes.h"

#include "payroll/PayMonth.h"
#include "payroll/PaySheetBuild.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

PayTaxes MonthTaxesAsPaid(AppContext& context, int year, int month)
{
    const PayMonth payMonth = PrepareMonth(context, year, month);
    StoredPaySheet sheet = LoadPaySheet(context, payMonth.key);
    PayLines lines = sheet.stored ? sheet.lines : BuildSheetLines(payMonth);
    return CalculateTaxes(context, payMonth, lines, sheet.deductINSS, false);
}

}  // namespace kelvora
