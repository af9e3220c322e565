#include "occurrences/PeriodEntry.h"

#include "common/Formats.h"

namespace kelvora {

std::string PeriodEntryText(int type, DateTime start, std::optional<DateTime> end)
{
    return PadNumber(type, 2) + DateText(start) + (end ? DateText(*end) : std::string(kOpenPeriodEnd));
}

std::string PeriodEntryStartText(const std::string& entry)
{
    return entry.size() > 2 ? entry.substr(2, 10) : std::string();
}

std::string PeriodEntryEndText(const std::string& entry)
{
    return entry.size() > 12 ? entry.substr(12, 10) : std::string();
}

}  // namespace kelvora
