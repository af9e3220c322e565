#pragma once

#include "worktime/WorkPay.h"

namespace kelvora {

// Every working-time amount is salary × K ÷ (140 × divisor in minutes): K counts the amount in
// 1/8400 of the hour value, the common denominator of 1,5 × 1/60, 2 × 1/60, 0,2 × 1/52,5 and
// 0,25 × 1/60. A night minute is 8/7 of a day minute. Kept as whole numbers so that a chain of
// hours (a month, or the sum of months an average is taken over) is rounded only once.
inline constexpr long kWorkPayUnitsPerMinute = 140;

struct WorkPayUnits {
    long overtime50 = 0, overtime100 = 0, night = 0, travel = 0, missing = 0;

    // What reflects on the paid rest: every variable kind, or only the night premium when the pay
    // already includes the rest days (12×36).
    long Variable(bool twelveByThirtySix) const
    {
        return twelveByThirtySix ? night : overtime50 + overtime100 + night + travel;
    }
};

WorkPayUnits WorkPayUnitsOf(const WorkTimeHours& hours);

}  // namespace kelvora
