#include "worktime/VariablePayAverage.h"

#include <numeric>

#include "common/Rounding.h"
#include "worktime/WorkPayUnits.h"

namespace kelvora {

namespace {

void AddHours(WorkTimeHours& sum, const WorkTimeHours& h)
{
    sum.overtime50 += h.overtime50;
    sum.overtime50Night += h.overtime50Night;
    sum.overtime100 += h.overtime100;
    sum.overtime100Night += h.overtime100Night;
    sum.night += h.night;
    sum.travel += h.travel;
    sum.missing += h.missing;
}

// The paid-rest reflection of the months, averaged: Σ (variable of the month ÷ business days ×
// rest days) ÷ months, each month's variable in hour units. The months' business days differ, so
// the sum is carried over their least common multiple and the amount rounded once.
Money RestReflection(const VariablePayAverageInput& in, long denominator)
{
    long common = 1;
    for (const VariablePayMonth& m : in.months) {
        if (m.restReflects && m.days.businessDays > 0) common = std::lcm(common, static_cast<long>(m.days.businessDays));
    }
    long units = 0;
    for (const VariablePayMonth& m : in.months) {
        if (!m.restReflects || m.days.businessDays <= 0) continue;
        const long variable = WorkPayUnitsOf(m.hours).Variable(in.twelveByThirtySix);
        units += variable * m.days.restDays * (common / m.days.businessDays);
    }
    if (units == 0) return Money();
    return CentRoundedShare(in.salary, Money::FromScaled(units), Money::FromScaled(denominator * common));
}

}  // namespace

bool RestReflectsOnAverages(int year, int month)
{
    return year * 12 + month >= 2023 * 12 + 4;
}

VariablePayMonth MakeVariablePayMonth(int year, int month, bool recorded, const WorkTimeHours& hours)
{
    VariablePayMonth m;
    m.year = year;
    m.month = month;
    m.recorded = recorded;
    if (recorded) m.hours = hours;
    m.days = RestDaysOfMonth(year, month);
    m.restReflects = RestReflectsOnAverages(year, month);
    return m;
}

bool VariablePayAverage::Any() const
{
    const WorkTimeHours& t = totals;
    return t.overtime50 > 0 || t.overtime100 > 0 || t.night > 0 || t.travel > 0;
}

VariablePayAverage AverageVariablePay(const VariablePayAverageInput& in)
{
    VariablePayAverage a;
    a.basis = in;
    for (const VariablePayMonth& m : in.months) AddHours(a.totals, m.hours);
    a.totals.missing = 0;  // hours missing are the month's debit, never part of an average
    if (in.months.empty() || in.monthsDivisor <= 0 || in.divisorMinutes <= 0 || in.salary <= Money()) return a;

    const WorkPayUnits u = WorkPayUnitsOf(a.totals);
    const long denominator = kWorkPayUnitsPerMinute * in.divisorMinutes * in.monthsDivisor;
    const auto amount = [&](long units) {
        return units == 0 ? Money() : CentRoundedQuotient(in.salary * units, denominator);
    };
    a.overtime50 = amount(u.overtime50);
    a.overtime100 = amount(u.overtime100);
    a.nightPremium = amount(u.night);
    a.travelPremium = amount(u.travel);
    a.restReflection = RestReflection(in, denominator);
    return a;
}

}  // namespace kelvora
