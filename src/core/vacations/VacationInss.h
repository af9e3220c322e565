#pragma once

#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"
#include "common/TaxTables.h"

namespace kelvora {

// The vacation days that fall in one calendar month, with the share of the vacation's INSS base
// that belongs to that month (the vacation pay and its third belong to the month of the days
// enjoyed).
struct VacationMonthDays {
    int year = 0;
    int month = 0;           // 1..12
    int days = 0;            // vacation days in this month
    Money base;              // reais: this month's part of BASEINSS, split by days
};

// The months of the days `start`..`start + days − 1`, in order, with BASEINSS `base` split by
// days: each month but the last gets base × its days ÷ days (cent-rounded), the last the rest, so
// the parts add up to the base.
std::vector<VacationMonthDays> VacationMonths(DateTime start, int days, Money base);

// The salary of a month for the days not on vacation, as the monthly pay counts it when nothing
// else happens in the month: salary × (days in month − vacation days) ÷ days in month.
Money SalaryOutsideVacation(Money monthSalary, int year, int month, int vacationDays);

// The employee's INSS of one month that holds vacation days, the table applied once to the
// month's total (salary part + vacation part, capped at the ceiling).
struct VacationMonthINSS {
    Money salaryPart;    // reais: the salary of the days not on vacation
    Money vacationPart;  // reais: the vacation's INSS base of the month
    Money onTotal;       // INSS on salaryPart + vacationPart
    Money onSalary;      // INSS on salaryPart alone
    Money vacationShare; // onTotal − onSalary: what the vacation adds, withheld by its receipt
};
VacationMonthINSS VacationINSSOfMonth(const TaxTables& tables, Money salaryPart, Money vacationPart);

}  // namespace kelvora
