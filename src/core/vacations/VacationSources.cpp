#include "vacations/VacationSources.h"

#include "vacations/VacationInss.h"

namespace kelvora {

VacationInputs VacationInputsFrom(const VacationRecord& record, DateTime concessionEnd, const VacationSources& sources)
{
    VacationInputs in;
    in.start = DateOnly(record.start);
    in.concessionEnd = concessionEnd;
    in.abono = record.abono;
    in.advance13 = record.advance13;
    in.semInss = record.semInss;
    in.dueDays = sources.dueDays;
    in.restDays = record.dias;
    in.salary = sources.salaryAt(in.start);
    in.dependants = sources.dependants;
    if (sources.variablePay) in.variablePay = sources.variablePay(record.period, in.salary);
    if (in.advance13) in.thirteenthMonths = sources.thirteenthMonths(YearOf(in.start));
    const int restDays = record.dias > 0 ? record.dias : in.dueDays - (in.abono ? in.dueDays / 3 : 0);
    for (const VacationMonthDays& m : VacationMonths(in.start, restDays, Money())) {
        in.months.push_back({m.year, m.month, sources.tablesOf(m.year, m.month),
                             sources.salaryAt(EncodeDate(m.year, m.month, DaysInMonth(m.year, m.month)))});
    }
    const DateTime paid = VacationPaymentDate(in.start);
    in.tables = sources.tablesOf(YearOf(paid), MonthOf(paid));
    in.rules = sources.rulesOf(YearOf(paid), MonthOf(paid));
    in.abonoIncomeTaxed = sources.rulesOf(YearOf(in.start), MonthOf(in.start)).abonoIncomeTaxed;
    return in;
}

}  // namespace kelvora
