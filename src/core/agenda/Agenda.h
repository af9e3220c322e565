#pragma once

#include <vector>

#include "agenda/EmployeeFacts.h"
#include "agenda/Obligation.h"
#include "common/ConfiguredRates.h"
#include "common/Legislation.h"

namespace kelvora {

// The employer's calendar.
struct AgendaRequest {
    DateTime from = 0;   // first day listed
    DateTime to = 0;     // last day listed
    DateTime today = 0;  // decides what is overdue
};

// How far back the calendar looks for what is overdue: older gaps, a vacation owed for years
// included, are listed by the check of the contract.
inline constexpr int kOverdueLookBackMonths = 12;

// The obligations of every employee due from `from` to `to`, and those already overdue (due
// before today in the last kOverdueLookBackMonths months and not kept, as the records show),
// most urgent first: overdue items, then by date. Dates follow the law of their month or date
// in `law`. Pure.
std::vector<Obligation> BuildAgenda(const std::vector<EmployeeFacts>& employees, const Legislation& law,
                                    const ConfiguredRates& rates, const AgendaRequest& request);

}  // namespace kelvora
