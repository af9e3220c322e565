#include "vacations/VacationCalculation.h"

#include <algorithm>

#include "common/Calendar.h"
#include "common/DaySalary.h"
#include "common/Rounding.h"
#include "common/TaxCalculations.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora {

namespace {

Money WithThird(Money amount)
{
    return CentRoundedQuotient(amount * 4, 3);
}

}  // namespace

std::string DoublePayMessage(int doubleDays)
{
    if (doubleDays < 1) return {};
    if (doubleDays == 1) return "Um dia pago em dobro";
    return std::to_string(doubleDays) + " dias pagos em dobro";
}

VacationDayCounts VacationDays(DateTime start, DateTime concessionEnd, int restDays, int soldDays)
{
    VacationDayCounts c;
    // Of the window from the start (rest, then the sold days), the last b days lie after the
    // concession end: the sold days first, then the last days of rest.
    const int b = DaysBeyondConcession(restDays + soldDays, concessionEnd, start);
    c.soldDoubleDays = std::min(b, soldDays);
    c.soldSingleDays = soldDays - c.soldDoubleDays;
    c.doubleDays = b - c.soldDoubleDays;
    c.singleDays = restDays - c.doubleDays;
    return c;
}

VacationDayCounts VacationDays(DateTime start, DateTime concessionEnd, bool abono)
{
    return VacationDays(start, concessionEnd, abono ? 20 : 30, abono ? 10 : 0);
}

DateTime VacationPaymentDate(DateTime start)
{
    return PreviousWorkingDay(DateOnly(start) - 2);
}

VacationAmounts CalculateVacationAmounts(const VacationInputs& in)
{
    VacationAmounts a;
    a.soldDays = in.abono ? in.dueDays / 3 : 0;
    a.dias = in.restDays > 0 ? in.restDays : in.dueDays - a.soldDays;
    const Money s = in.salary;
    const VacationDayCounts counts = VacationDays(in.start, in.concessionEnd, a.dias, a.soldDays);
    a.singleDays = counts.singleDays;
    a.doubleDays = counts.doubleDays;
    a.soldSingleDays = counts.soldSingleDays;
    a.soldDoubleDays = counts.soldDoubleDays;

    // The habitual variable pay is part of the vacation's remuneration, of the sold days too (CLT
    // arts. 142 §5 and 143). The thirteenth's advance paid with it stays half the salary's
    // twelfths: the second instalment settles the thirteenth's variable part.
    a.variablePay = in.variablePay;
    a.remuneration = s + in.variablePay.Monthly();
    const Money r = a.remuneration;
    const Money p = SalaryOfDays(r, a.singleDays);
    a.dobro = SalaryOfDays(r, a.doubleDays);
    a.ferias = p + a.dobro * 2;
    if (in.abono) a.abono = WithThird(SalaryOfDays(r, a.soldDoubleDays) * 2 + SalaryOfDays(r, a.soldSingleDays));
    a.umTerco = CentRoundedQuotient(a.ferias, 3);
    if (in.advance13) a.adiant13 = CentRoundedQuotient(s * in.thirteenthMonths, 24);

    // The second half of the double days and the abono are outside the INSS base.
    a.baseInss = WithThird(p + a.dobro);
    // The vacation pay and its third belong to the months of the days enjoyed (RPS art. 214 §14).
    a.inssMonths = VacationMonths(in.start, a.dias, a.baseInss);
    for (const VacationMonthDays& m : a.inssMonths) {
        const VacationMonthInput* month = nullptr;
        for (const VacationMonthInput& candidate : in.months) {
            if (candidate.year == m.year && candidate.month == m.month) month = &candidate;
        }
        const TaxTables& tables = month ? month->tables : in.tables;
        const Money salary = month ? month->salary : s;
        const VacationMonthINSS share =
            VacationINSSOfMonth(tables, SalaryOutsideVacation(salary, m.year, m.month, m.days), m.base);
        a.inssByMonth.push_back(share);
        a.inss = a.inss + share.vacationShare;
    }

    a.baseIrpf = a.ferias + a.umTerco;
    if (in.abonoIncomeTaxed) a.baseIrpf = a.baseIrpf + a.abono;
    // The vacation's tax is computed apart from the month's pay, by the monthly table and rules
    // of the month it is paid (simplified discount from 2023-05, the reduction of Lei 15.270/2025
    // from payments of 2026).
    a.incomeTax = MonthlyIncomeTax(in.tables, in.rules, a.baseIrpf, a.inss, in.dependants);
    a.irpf = a.incomeTax.tax;

    a.descontos = a.inss + a.irpf;
    a.liquido = a.adiant13 + a.ferias + a.umTerco + a.abono - a.inss - a.irpf;
    if (in.semInss) a.liquido = a.liquido + a.inss;
    return a;
}

}  // namespace kelvora
