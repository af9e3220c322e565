#include "worktime/WorkPay.h"

#include "common/DaySalary.h"
#include "common/Rounding.h"
#include "worktime/WorkPayUnits.h"

namespace kelvora {

namespace {

long HourUnits(int dayMinutes, int nightMinutes)
{
    return 7L * dayMinutes + 8L * nightMinutes;
}

}  // namespace

WorkPayUnits WorkPayUnitsOf(const WorkTimeHours& h)
{
    WorkPayUnits u;
    u.overtime50 = 30 * HourUnits(h.overtime50 - h.overtime50Night, h.overtime50Night);
    u.overtime100 = 40 * HourUnits(h.overtime100 - h.overtime100Night, h.overtime100Night);
    // 20 % of the night hour on the normal hour, on the hour at 1,5 and on the hour at 2.
    u.night = 8 * (4L * h.night + 6L * h.overtime50Night + 8L * h.overtime100Night);
    u.travel = 35L * h.travel;
    u.missing = 140L * h.missing;
    return u;
}

namespace {

Money Amount(const WorkPayInput& in, long units, long extraFactor = 1, long extraDivisor = 1)
{
    if (units == 0) return Money();
    return CentRoundedQuotient(in.salary * units * extraFactor, kWorkPayUnitsPerMinute * in.divisorMinutes * extraDivisor);
}

}  // namespace

WorkTimePay ComputeWorkTimePay(const WorkPayInput& in)
{
    WorkTimePay pay;
    if (in.divisorMinutes <= 0) return pay;
    const WorkPayUnits u = WorkPayUnitsOf(in.hours);
    pay.overtime50 = Amount(in, u.overtime50);
    pay.overtime100 = Amount(in, u.overtime100);
    pay.nightPremium = Amount(in, u.night);
    pay.travelPremium = Amount(in, u.travel);
    pay.missingHours = Amount(in, u.missing);
    const long variable = u.Variable(in.twelveByThirtySix);
    if (in.days.businessDays > 0) pay.dsrReflection = Amount(in, variable, in.days.restDays, in.days.businessDays);
    pay.dsrLost = SalaryOfDays(in.salary, in.restDaysLost);
    return pay;
}

Money BankHoursPay(Money salary, int divisorMinutes, int minutes)
{
    WorkPayInput in;
    in.salary = salary;
    in.divisorMinutes = divisorMinutes;
    in.hours.overtime50 = minutes;
    return ComputeWorkTimePay(in).overtime50;
}

Money DsrReflection(Money variablePay, const MonthRestDays& days)
{
    if (days.businessDays <= 0) return Money();
    return CentRoundedQuotient(variablePay * days.restDays, days.businessDays);
}

}  // namespace kelvora
