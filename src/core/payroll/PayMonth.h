#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Money.h"
#include "occurrences/OccurrenceYear.h"
#include "payroll/PayVacation.h"
#include "payroll/ExtraPayLines.h"

namespace kelvora {

class AppContext;

// Everything the pay sheet of one competence month is computed from, read when the month is
// selected and again before every build or check.
struct PayMonth {
    int year = 0;
    int month = 0;                 // 1..12
    std::string key;               // "2011-03": MES of the sheet's rows and the tax tables' key
    std::string competenceText;    // "03/2011": the competence of the collection guides
    int nextMonthNumber = 0;       // the following month as yyyymm (201104; 201101 after 12/2010)
    std::string panelText;         // " MARÇO/2011": the month panel (leading blank)
    int daysInMonth = 0;
    Money salary;                  // reais: SalaryAtDate of the month's last day
    MonthOccurrenceCounts counts;  // the month's days on the occurrence grid
    std::string marker;            // "O", then "X" for a leave, then "X" for absences
    Money advances;                // reais: the month's salary advances (line DADS)
    std::optional<PayVacation> vacationBegins;  // the vacation beginning in the month, if any
    std::optional<PayVacation> vacationEnds;    // the vacation whose return day is in the month
    Money vacationSalary;          // reais: SALARIO of the vacation found; zero without one
    Money vacationDifference;      // reais: line PDFR
    int paidDays = 0;              // ordinary days + absence days
    // The month's working time as its pay takes it: the amounts of the time record
    // (ReadMonthWorkTime) or of the stored sheet's rows; none without either.
    std::vector<ExtraPayLine> workTime;
    std::string workTimeError;     // the record has a day that cannot be read: none of it is paid

    // "Salário Base: 1.500,00".
    std::string SalaryLabel() const;
    // The marker is stored (and the occurrence button is yellow) when it has two or three letters.
    bool MarkerDue() const { return marker.size() > 1; }
};

// Prepares `month` of `year` for the current employee: day counts from the occurrence grid, the
// advances, the salary at the month's last day, the vacation beginning or ending in the month
// and the vacation difference; restricts tblFOLHA to the employee and month. When the advance
// and absence records disagree with the grid's absence days, shows the plain message
// "ERRO INTERNO 1733" and goes on with the grid's counts.
PayMonth PrepareMonth(AppContext& context, int year, int month);

// The month's working time from its time record, at the month's salary. Apart from PrepareMonth:
// the record can be half a million rows, read by the pay window once per month shown, while the
// checks of stored sheets take the amounts their rows kept.
void ReadMonthWorkTime(AppContext& context, PayMonth& month);

// The vacation difference of a month: with a vacation beginning in the month, the whole salary
// rise (S - V) when positive; with one ending in it, the rise in proportion to the vacation days
// that fall in the month (last vacation day of the month ÷ vacation days).
Money VacationDifference(Money salary, int year, int month, const std::optional<PayVacation>& begins,
                         const std::optional<PayVacation>& ends);

}  // namespace kelvora
