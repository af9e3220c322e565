#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"

namespace kelvora {

// An entry of the year grid's PeriodList: the type in two digits, the start date "dd/mm/yyyy",
// then the end date "dd/mm/yyyy" or " ---?---" for a period without end ("3101/03/201128/06/2011").
// Readers cut it at fixed places: characters 1-2 type, 3-12 start, 13-22 end.
std::string PeriodEntryText(int type, DateTime start, std::optional<DateTime> end);

// The open-period mark that stands in place of the end date.
inline constexpr const char* kOpenPeriodEnd = " ---?---";

// Characters 3-12 (the start date) and 13-22 (the end date or " ---?---"); empty when the entry is
// too short (entry 0, the empty entry).
std::string PeriodEntryStartText(const std::string& entry);
std::string PeriodEntryEndText(const std::string& entry);

}  // namespace kelvora
