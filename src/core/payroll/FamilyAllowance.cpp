#include "payroll/FamilyAllowance.h"

#include <algorithm>

#include "common/Rounding.h"

namespace kelvora {

namespace {

int MonthNumber(int year, int month)
{
    return year * 12 + month - 1;
}

int MonthNumber(DateTime day)
{
    return MonthNumber(YearOf(day), MonthOf(day));
}

// The band's quota for `remuneration`; zero above every limit.
Money QuotaFor(const FamilyAllowanceLaw& law, Money remuneration)
{
    if (!law.InForce()) return Money();
    if (remuneration <= law.limit) return law.quota;
    if (law.quota2 > Money() && remuneration <= law.limit2) return law.quota2;
    return Money();
}

}  // namespace

bool ChildEligible(const FamilyChild& child, int year, int month)
{
    if (!child.certificateDate) return false;
    const int competence = MonthNumber(year, month);
    return MonthNumber(*child.certificateDate) <= competence && MonthNumber(child.birthDate) <= competence
           && competence <= MonthNumber(child.birthDate) + 14 * 12;
}

FamilyAllowance FamilyAllowanceOfMonth(const FamilyAllowanceLaw& law, const std::vector<FamilyChild>& children,
                                       const FamilyAllowanceMonth& month)
{
    FamilyAllowance result;
    result.daysInMonth = DaysInMonth(month.year, month.month);
    const DateTime first = EncodeDate(month.year, month.month, 1);
    const DateTime last = EncodeDate(month.year, month.month, result.daysInMonth);
    const DateTime from = month.admission ? std::max(first, DateOnly(*month.admission)) : first;
    const DateTime to = month.dismissal ? std::min(last, DateOnly(*month.dismissal)) : last;
    result.days = to < from ? 0 : static_cast<int>(to - from) + 1;
    result.quota = QuotaFor(law, month.remuneration);
    if (result.quota.IsZero() || result.days == 0) return result;

    for (const FamilyChild& child : children) {
        if (ChildEligible(child, month.year, month.month)) result.children.push_back(child.name);
    }
    result.quotas = static_cast<int>(result.children.size());
    result.perChild = result.Proportional() ? CentRoundedQuotient(result.quota * result.days, result.daysInMonth)
                                            : result.quota;
    result.total = result.perChild * result.quotas;
    return result;
}

std::string FamilyAllowanceQuotas(const FamilyAllowance& allowance)
{
    return std::to_string(allowance.quotas) + (allowance.quotas == 1 ? " cota" : " cotas");
}

std::string FamilyAllowanceLegend(const FamilyAllowance& allowance)
{
    return "Salário-família  (" + FamilyAllowanceQuotas(allowance) + ")";
}

}  // namespace kelvora
