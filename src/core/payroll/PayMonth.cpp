/*
 * Gathers the facts one month's pay sheet is computed from for the current employee and computes
 * the vacation difference. PrepareMonth fills a PayMonth from the occurrence grid, the advance and
 * absence sums, the salary history and the vacations found in the month, and leaves tblFOLHA
 * filtered to that month. ReadMonthWorkTime is called separately on a prepared month, because it
 * needs the month's salary and reads the time record.
 */
#include "payroll/PayMonth.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "payroll/SumAdvancesAndAbsences.h"
#include "worktime/EmployeeWorkTime.h"

namespace kelvora {

std::string PayMonth::SalaryLabel() const
{
    return "Salário Base: " + FormatMoneyN(salary);
}

Money VacationDifference(Money salary, int year, int month, const std::optional<PayVacation>& begins,
                         const std::optional<PayVacation>& ends)
{
    // A vacation beginning in the month takes precedence: when both exist, the ending one is
    // ignored and the whole positive rise is paid.
    if (begins) {
        const Money rise = salary - begins->salario;
        return rise > Money() ? rise : Money();
    }
    // The zero-days guard also keeps the proportion below from dividing by zero.
    if (!ends || ends->dias <= 0) return Money();
    const Money rise = salary - ends->salario;
    if (rise <= Money()) return Money();
    // The vacation days inside this month: up to the day of the last vacation day. A vacation
    // whose return day is the 1st ended in the month before, and has no day here.
    const DateTime lastDay = ends->LastDay();
    if (YearOf(lastDay) != year || MonthOf(lastDay) != month) return Money();
    // Example: rise 300,00, last vacation day the 10th, 30 vacation days gives 300,00 × 10 ÷ 30 =
    // 100,00.
    return CentRoundedQuotient(rise * DayOf(lastDay), ends->dias);
}

PayMonth PrepareMonth(AppContext& context, int year, int month)
{
    PayMonth m;
    m.year = year;
    m.month = month;
    m.key = CompetenceKey(year, month);
    m.competenceText = PadNumber(month, 2) + "/" + PadNumber(year, 4);
    context.guideCompetence = m.competenceText;
    // Example: 12/2010 gives 201101 and 03/2011 gives 201104.
    m.nextMonthNumber = month == 12 ? (year + 1) * 100 + 1 : year * 100 + month + 1;
    m.panelText = " " + MonthNames[month] + "/" + PadNumber(year, 4);
    m.daysInMonth = DaysInMonth(year, month);

    OccurrenceYear grid(context);
    m.counts = grid.MonthOccurrenceSummary(year, month);
    m.marker = "O";
    if (m.counts.hasLeave) m.marker += "X";
    if (m.counts.absenceDays > 0) m.marker += "X";

    const AdvancesAndAbsences sums = SumAdvancesAndAbsences(context, month, year);
    // The grid's count stays in force; the message only reports the mismatch.
    if (sums.absences != m.counts.absenceDays) context.messages.PlainMessage("ERRO INTERNO 1733");
    m.advances = sums.advances;

    m.salary = context.selection.SalaryAtDate(EncodeDate(year, month, m.daysInMonth));

    m.vacationBegins = FindVacationBeginning(context, year, month);
    m.vacationEnds = FindVacationEnding(context, year, month);
    if (m.vacationBegins) m.vacationSalary = m.vacationBegins->salario;
    else if (m.vacationEnds) m.vacationSalary = m.vacationEnds->salario;
    m.vacationDifference = VacationDifference(m.salary, year, month, m.vacationBegins, m.vacationEnds);

    // Absence days count as paid so that PSAL pays them and line DFLT debits them again in
    // BuildSheetLines.
    m.paidDays = m.counts.ordinaryDays + m.counts.absenceDays;

    // Comes last, leaving tblFOLHA restricted to this employee and month for the caller.
    context.selection.FilterPayLines(m.key);
    return m;
}

void ReadMonthWorkTime(AppContext& context, PayMonth& month)
{
    const MonthWorkTime work =
        WorkTimeOfMonth(context.DM, context.selection.CurrentEmployee, month.salary, month.year, month.month);
    month.workTime = WorkTimePayLines(work);
    // The error is kept only when a time record exists.
    month.workTimeError = work.recorded ? work.error : std::string();
}

}  // namespace kelvora
