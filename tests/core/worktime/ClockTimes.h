#pragma once

#include <optional>

#include "worktime/WorkedSpans.h"

namespace kelvora::test {

// "HH:MM" as minutes of the day, or nothing when the text is not a time.
inline std::optional<int> T(const char* text) { return ClockMinutes(text); }

// A day's clock times, the second shift optional.
inline DayClockTimes Times(std::optional<int> entry, std::optional<int> breakStart, std::optional<int> breakEnd,
                           std::optional<int> exit, std::optional<int> secondEntry = {},
                           std::optional<int> secondExit = {})
{
    DayClockTimes times;
    times.entry = entry;
    times.breakStart = breakStart;
    times.breakEnd = breakEnd;
    times.exit = exit;
    times.secondEntry = secondEntry;
    times.secondExit = secondExit;
    return times;
}

}  // namespace kelvora::test
