#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Rate.h"

namespace kelvora {

// The dates of the household employer's obligations that no other rule of the program computes,
// moved to business days as the law moves them.

// The salary of competence `month` of `year`: from competence 2015-06 by day 7 of the following
// month (LC 150 art. 35), earlier when day 7 is not a business day; before, by the fifth business
// day of the following month, Saturdays counted (CLT art. 459).
DateTime SalaryDueDate(int year, int month);

// The thirteenth's instalments: 30 November and 20 December, earlier when not a business day.
DateTime ThirteenthFirstDueDate(int year);
DateTime ThirteenthSecondDueDate(int year);

// The vacation notice, 30 days before the first day of rest, and its payment, 2 days before:
// earlier when that day is not a business day.
DateTime VacationNoticeDueDate(DateTime vacationStart);
DateTime VacationPaymentDueDate(DateTime vacationStart);

// The yearly statement of income and withheld tax of `year`: the last business day of February
// of the following year.
DateTime IncomeStatementDueDate(int year);

// The fine of a collection guide paid `daysLate` days late: 0,33 % a day, at most 20 %
// (LC 150 art. 35 §§ 1–2); interest comes on top.
Rate GuideLateFine(int daysLate);

}  // namespace kelvora
