#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

// The messages of the date checks of the thirteenth-salary window, in the order they are shown.
// An empty list accepts the date. `year` is the selected year, `admission` the admission date
// (0 when unknown).

// The first instalment is paid from February to November of the year, not before the admission.
// A date of another year gives only the year's message.
std::vector<std::string> FirstInstalmentDateRefusals(DateTime date, int year, DateTime admission);

// The second instalment is paid in December of the year up to the 20th, not before the
// admission; every failing rule gives its message.
std::vector<std::string> SecondInstalmentDateRefusals(DateTime date, int year, DateTime admission);

// The last day the law allows for each instalment, shown beside an empty date field.
DateTime FirstInstalmentLimit(int year);   // 30 November
DateTime SecondInstalmentLimit(int year);  // 20 December
// The day to pay the second instalment by: 20 December, or the working day before it when it is
// a Sunday or a holiday.
DateTime SecondInstalmentPayBy(int year);

}  // namespace kelvora
