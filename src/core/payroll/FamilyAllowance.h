#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Legislation.h"
#include "common/Money.h"

namespace kelvora {

// One child (or one treated as a child by law) of the employee, as the children table keeps it.
struct FamilyChild {
    std::string name;
    DateTime birthDate = 0;                   // date only
    std::optional<DateTime> certificateDate;  // the day the birth certificate was handed over;
                                              // none: not handed over yet, so no quota
};

// The month the quotas are paid for, and what decides them.
struct FamilyAllowanceMonth {
    int year = 0;
    int month = 0;                        // 1..12
    Money remuneration;                   // reais: the remuneration that would be due for the whole
                                          // month (salary, vacation difference, less absences); the
                                          // thirteenth and the vacation third stay out
    std::optional<DateTime> admission;    // the contract's admission; days before it get no quota
    std::optional<DateTime> dismissal;    // the contract's last day; days after it get no quota
};

// The quotas of a month.
struct FamilyAllowance {
    int quotas = 0;            // eligible children
    Money quota;               // reais: the band's whole quota (zero when the remuneration is above
                               // every limit or the law gives none)
    int days = 0;              // days of contract in the month
    int daysInMonth = 0;       // the calendar month's days
    Money perChild;            // reais: the quota for `days` (the whole quota in a whole month)
    Money total;               // reais: perChild × quotas; a credit outside every base
    std::vector<std::string> children;  // the names of the eligible children

    bool Proportional() const { return days < daysInMonth; }
};

// A child is eligible in a month when the certificate was handed over in that month or before and
// the month is not after the month of the 14th birthday (the quota ends the month after it).
bool ChildEligible(const FamilyChild& child, int year, int month);

// The salário-família of a month under `law`: one quota per eligible child when the month's
// remuneration is within the limit (the second band's quota between the two limits), proportional
// to the contract's days in the admission and dismissal months (quota × days ÷ the month's calendar
// days, to the nearest cent, per child). Nothing when the law gives no quota in the month. Pure:
// the pay sheet, the termination and the command line call it.
FamilyAllowance FamilyAllowanceOfMonth(const FamilyAllowanceLaw& law, const std::vector<FamilyChild>& children,
                                       const FamilyAllowanceMonth& month);

// The number of quotas in words: "1 cota", "2 cotas".
std::string FamilyAllowanceQuotas(const FamilyAllowance& allowance);

// The legend of the credit on the pay sheet and the receipt: "Salário-família  (2 cotas)".
std::string FamilyAllowanceLegend(const FamilyAllowance& allowance);

}  // namespace kelvora
