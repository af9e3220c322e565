#pragma once

#include <vector>

#include "worktime/WorkedSpans.h"

namespace kelvora {

// Night work is work between 22:00 and 05:00 (LC 150 art. 14). The night hour lasts 52 min 30 s,
// so a clock minute at night is worth 60/52,5 = 8/7 of a minute: 7 clock hours are 8 night hours.
// The conversion stays a fraction here; the pay multiplies by 8 and divides by 7 in its single
// rounding.

// The stretches of the night period that can touch a day's spans (the spans start within the
// first day and end before the third). With `extension`, a day at work at 22:00 that goes on
// past 05:00 has its work after 05:00 counted as night as well (TST Súmula 60 II); a 12×36
// shift has no such extension (LC 150 art. 10 §1).
std::vector<WorkedSpan> NightStretches(const std::vector<WorkedSpan>& spans, bool extension);

// Minutes of `spans` inside `stretches`.
int MinutesWithin(const std::vector<WorkedSpan>& spans, const std::vector<WorkedSpan>& stretches);

// The night hours of `clockMinutes` of night work, in seconds, to the nearest second: for the
// screens only (420 clock minutes → 28 800 s, exactly 8 hours).
long ReducedNightSeconds(int clockMinutes);

}  // namespace kelvora
