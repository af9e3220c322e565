/*
 * Turns a prepared PayMonth into the day-based lines of a new sheet. Each partial amount is the
 * salary prorated over the month's days.
 */
#include "payroll/PaySheetBuild.h"

#include "common/Rounding.h"

namespace kelvora {

namespace {

// The salary for `days` of the month.
Money DaysOfSalary(const PayMonth& month, int days)
{
    // Example: salary 1.500,00, 20 days, 30-day month gives 1.500,00 × 20 ÷ 30 = 1.000,00.
    return CentRoundedQuotient(month.salary * days, month.daysInMonth);
}

}  // namespace

PayLines BuildSheetLines(const PayMonth& month)
{
    PayLines lines = EmptyPayLines();
    PayLine& salary = lines[kLinePSAL];
    // A full month pays the salary itself with PARAM1 0, so the legend shows no day count.
    if (month.paidDays < month.daysInMonth) {
        salary.value = DaysOfSalary(month, month.paidDays);
        salary.param1 = month.paidDays;
    } else {
        salary.value = month.salary;
    }
    lines[kLinePDFR].value = month.vacationDifference;
    const int certificateDays = month.counts.medicalCertificateDays;
    // With no certificate or absence days, those lines stay zero with PARAM1 0.
    if (certificateDays > 0) {
        lines[kLinePATM].value = DaysOfSalary(month, certificateDays);
        lines[kLinePATM].param1 = certificateDays;
    }
    lines[kLineDADS].value = month.advances;
    const int absenceDays = month.counts.absenceDays;
    if (absenceDays > 0) {
        lines[kLineDFLT].value = DaysOfSalary(month, absenceDays);
        lines[kLineDFLT].param1 = absenceDays;
    }
    return lines;
}

}  // namespace kelvora
