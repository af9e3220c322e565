#pragma once

#include "common/Money.h"

namespace kelvora {

// The pay of `days` days of the monthly `salary`: the day's salary is the month's ÷ 30 whatever
// the month's length (LC 150/2015 art. 2 §3; CLT art. 64), to the nearest cent; 30 days are the
// whole salary.
Money SalaryOfDays(Money salary, int days);

}  // namespace kelvora
