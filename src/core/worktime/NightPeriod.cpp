/*
 * Finds the night minutes of a day's spans, counted from 00:00 of the day and past 1440 into the
 * next, and converts night minutes to reduced seconds for display.
 */
#include "worktime/NightPeriod.h"

#include <algorithm>

namespace kelvora {

namespace {

constexpr int kDay = 24 * 60;
constexpr int kNightStart = 22 * 60;
constexpr int kNightLength = 7 * 60;

}  // namespace

std::vector<WorkedSpan> NightStretches(const std::vector<WorkedSpan>& spans, bool extension)
{
    std::vector<WorkedSpan> stretches;
    // The night before the first day (00:00–05:00), the first night and the second night.
    for (int day = -1; day <= 1; ++day) {
        WorkedSpan night{day * kDay + kNightStart, day * kDay + kNightStart + kNightLength};
        const bool atNightStart = std::any_of(spans.begin(), spans.end(), [&](const WorkedSpan& span) {
            return span.start <= night.start && night.start < span.end;
        });
        // Testing atNightStart first keeps spans.back() from running on empty spans. Example: one
        // span 22:00–07:00 stretches the first night to 07:00, giving 540 night minutes instead of
        // 420.
        if (extension && atNightStart && spans.back().end > night.end) night.end = spans.back().end;
        stretches.push_back(night);
    }
    return stretches;
}

int MinutesWithin(const std::vector<WorkedSpan>& spans, const std::vector<WorkedSpan>& stretches)
{
    int total = 0;
    for (const WorkedSpan& span : spans) {
        for (const WorkedSpan& stretch : stretches) {
            total += std::max(0, std::min(span.end, stretch.end) - std::max(span.start, stretch.start));
        }
    }
    return total;
}

long ReducedNightSeconds(int clockMinutes)
{
    // clock minutes × 60 s × 8/7, half up.
    const long numerator = static_cast<long>(clockMinutes) * 480;
    // Adding 3 before dividing by 7 rounds to the nearest second: 1 minute is 480, giving 69 s.
    return (numerator + 3) / 7;
}

}  // namespace kelvora
