#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class AppContext;

// The refusal of an employee who, on `day`, is younger than `minimumAge` (the law's minimum age on
// that day); none when old enough. A missing birth date is refused too. The message names the
// rule: 16 years until June 2008, 18 since the Decreto 6.481/2008 (and LC 150/2015).
std::optional<std::string> MinimumAgeRefusal(std::optional<DateTime> birth, DateTime day, int minimumAge);

// The warning for a full-time monthly salary below the national minimum wage in force on `day`
// (`minimumWage`; zero when unknown gives no warning). The save goes on: the law allows a lower
// salary for part-time work.
std::optional<std::string> MinimumWageWarning(Money salary, DateTime day, Money minimumWage);

// The same two checks with the law of the context's rules file: the employee's birth date
// against the admission, the salary against the minimum wage of its date. Each shows its message.
bool RefuseUnderageAdmission(AppContext& context, std::optional<DateTime> birth, DateTime admission);
void WarnBelowMinimumWage(AppContext& context, Money salary, DateTime day);

}  // namespace kelvora
