#pragma once

#include "common/Money.h"
#include "worktime/DayKind.h"

namespace kelvora {

// The month's hours the pay is computed from, in clock minutes. Each total includes its night
// part; night minutes are turned into night hours (× 60/52,5) inside the pay.
struct WorkTimeHours {
    int overtime50 = 0;        // overtime at 50 % (paid in the month)
    int overtime50Night = 0;   // of which at night
    int overtime100 = 0;       // Sundays and holidays not compensated, paid double
    int overtime100Night = 0;  // of which at night
    int night = 0;             // night work within the schedule
    int travel = 0;            // worked in travel
    int missing = 0;           // scheduled and not worked, not compensated
};

struct WorkPayInput {
    Money salary;                   // the month's salary
    int divisorMinutes = 220 * 60;  // DivisorMinutes: hour value = salary ÷ divisor
    WorkTimeHours hours;
    MonthRestDays days;             // RestDaysOfMonth, for the DSR reflection
    bool twelveByThirtySix = false; // the pay already includes the rest days: only the night
                                    // premium reflects on them
    int restDaysLost = 0;           // RestDaysLost of the month's unjustified absences
};

// The month's working-time pay. Each amount is one chain from the salary, rounded once to the
// cent: the hour value is never rounded on the way.
struct WorkTimePay {
    Money overtime50;     // hour × 1,5 × hours (night hours reduced)
    Money overtime100;    // hour × 2 × hours
    Money nightPremium;   // 20 % of the hour actually paid (normal, × 1,5, × 2) × night hours
    Money travelPremium;  // hour × 0,25 × travel hours: the normal hour is in the salary
    Money dsrReflection;  // the variable pay ÷ business days × rest days
    Money missingHours;   // hour × hours missing (a debit)
    Money dsrLost;        // salary ÷ 30 × rest days lost (a debit)

    Money Credits() const { return overtime50 + overtime100 + nightPremium + travelPremium + dsrReflection; }
    Money Debits() const { return missingHours + dsrLost; }
};

WorkTimePay ComputeWorkTimePay(const WorkPayInput& input);

// Hours of the hour bank paid as overtime at 50 %: its balance at the termination, at the hour
// value of that date (LC 150 art. 2 §6), or the hours not compensated within a year.
Money BankHoursPay(Money salary, int divisorMinutes, int minutes);

// The DSR reflection of a variable amount already known: amount ÷ business days × rest days,
// rounded once.
Money DsrReflection(Money variablePay, const MonthRestDays& days);

}  // namespace kelvora
