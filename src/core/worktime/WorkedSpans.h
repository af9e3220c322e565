#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvora {

// A stretch of work in minutes counted from the midnight that opens the day's first entry; a
// shift that crosses midnight ends past 1440.
struct WorkedSpan {
    int start = 0;
    int end = 0;  // after start
    int Minutes() const { return end - start; }
};

// The clock times typed for one day, each in minutes after midnight (0..1439). A day without
// work has no entry. The break and the second shift are optional, each as a pair.
struct DayClockTimes {
    std::optional<int> entry, breakStart, breakEnd, exit;
    std::optional<int> secondEntry, secondExit;
};

// The day's stretches of work in order. Each time is later than the one before it; a time
// earlier on the clock is on the next day (a night shift), and the whole day stays within 24
// hours. An empty `error` and the spans, or the reason in Portuguese and no spans.
struct DaySpans {
    std::vector<WorkedSpan> spans;
    std::string error;
};
DaySpans SpansOfDay(const DayClockTimes& times);

// "07:30" or "7:30" → 450; nothing for any other text ("24:00", "7h30", "07:60").
std::optional<int> ClockMinutes(const std::string& text);

int WorkedMinutes(const std::vector<WorkedSpan>& spans);

}  // namespace kelvora
