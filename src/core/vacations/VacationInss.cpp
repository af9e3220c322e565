#include "vacations/VacationInss.h"

#include <algorithm>

#include "common/Rounding.h"
#include "common/TaxCalculations.h"

namespace kelvora {

std::vector<VacationMonthDays> VacationMonths(DateTime start, int days, Money base)
{
    std::vector<VacationMonthDays> months;
    if (days <= 0) return months;
    start = DateOnly(start);
    int left = days;
    DateTime day = start;
    while (left > 0) {
        VacationMonthDays m;
        m.year = YearOf(day);
        m.month = MonthOf(day);
        m.days = std::min(left, DaysInMonth(m.year, m.month) - DayOf(day) + 1);
        months.push_back(m);
        left -= m.days;
        day += m.days;
    }
    Money given;
    for (std::size_t i = 0; i + 1 < months.size(); ++i) {
        months[i].base = CentRoundedQuotient(base * months[i].days, days);
        given = given + months[i].base;
    }
    months.back().base = base - given;
    return months;
}

Money SalaryOutsideVacation(Money monthSalary, int year, int month, int vacationDays)
{
    const int daysInMonth = DaysInMonth(year, month);
    const int outside = std::max(0, daysInMonth - vacationDays);
    if (outside == daysInMonth) return monthSalary;
    return CentRoundedQuotient(monthSalary * outside, daysInMonth);
}

VacationMonthINSS VacationINSSOfMonth(const TaxTables& tables, Money salaryPart, Money vacationPart)
{
    VacationMonthINSS r;
    r.salaryPart = salaryPart;
    r.vacationPart = vacationPart;
    Money total = salaryPart + vacationPart;
    r.onTotal = INSSValue(tables, total);
    Money alone = salaryPart;
    r.onSalary = INSSValue(tables, alone);
    r.vacationShare = r.onTotal - r.onSalary;
    return r;
}

}  // namespace kelvora
