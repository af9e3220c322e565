#include "agenda/DueDates.h"

#include <algorithm>

#include "common/Calendar.h"
#include "thirteenth/ThirteenthDates.h"

namespace kelvora {

namespace {

// Competence 2015-06: LC 150 fixed day 7 for the salary.
constexpr int kDaySevenFromYear = 2015;
constexpr int kDaySevenFromMonth = 6;

// A working day for the salary under the CLT: Monday to Saturday, holidays excluded.
bool IsSalaryWorkingDay(DateTime day)
{
    const CalendarDate d = DecodeDate(day);
    if (DayOfWeek(day) == 1) return false;
    if (IsFixedHoliday(d.year, d.month, d.day)) return false;
    return !(GoodFriday(d.year) == MonthDay{d.month, d.day});
}

}  // namespace

DateTime SalaryDueDate(int year, int month)
{
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    if (year > kDaySevenFromYear || (year == kDaySevenFromYear && month >= kDaySevenFromMonth))
        return PreviousBusinessDay(EncodeDate(nextYear, nextMonth, 7));
    DateTime day = EncodeDate(nextYear, nextMonth, 1);
    for (int counted = 0;; day += 1) {
        if (IsSalaryWorkingDay(day) && ++counted == 5) return day;
    }
}

DateTime ThirteenthFirstDueDate(int year) { return PreviousBusinessDay(FirstInstalmentLimit(year)); }

DateTime ThirteenthSecondDueDate(int year) { return PreviousBusinessDay(SecondInstalmentLimit(year)); }

DateTime VacationNoticeDueDate(DateTime vacationStart) { return PreviousBusinessDay(DateOnly(vacationStart) - 30); }

DateTime VacationPaymentDueDate(DateTime vacationStart) { return PreviousBusinessDay(DateOnly(vacationStart) - 2); }

DateTime IncomeStatementDueDate(int year)
{
    return PreviousBusinessDay(EncodeDate(year + 1, 2, DaysInMonth(year + 1, 2)));
}

Rate GuideLateFine(int daysLate)
{
    if (daysLate <= 0) return Rate();
    const Rate perDay = Rate::PercentHundredths(33);
    const std::int64_t scaled = std::min(perDay.Scaled() * daysLate, Rate::Percent(20).Scaled());
    return Rate::FromScaled(scaled);
}

}  // namespace kelvora
