#pragma once

#include <vector>

#include "common/Money.h"
#include "worktime/DayKind.h"
#include "worktime/WorkPay.h"

namespace kelvora {

// The average of habitual variable pay (overtime, night premium, travel pay and their paid-rest
// reflection) that enters the vacation pay, the thirteenth and the termination. By TST Súmula 347
// the average is of the hours actually worked, valued at the hour value of the day the item is
// paid: the sum of each kind's hours over the reference months, divided by the months the rule
// divides by, times the hour value (salary at payment ÷ divisor) and the kind's factor, rounded
// once per kind.

// One reference month.
struct VariablePayMonth {
    int year = 0, month = 0;
    bool recorded = false;     // the month has a time record; a month without one counts as no hours
    WorkTimeHours hours;       // the hours the month paid (MonthWorkTime::payable)
    MonthRestDays days;        // the month's calendar, for the paid-rest reflection
    bool restReflects = false; // the month's paid-rest reflection enters the average
};

// The paid rest increased by habitual overtime reflects on vacation, thirteenth, notice and FGTS
// for overtime worked from 20/03/2023 (TST IRR Tema 9, OJ 394 of SBDI-1 as rewritten). A month
// counts from the first whole month after that date, April 2023: the record keeps the month's
// totals, not which of March's hours came after the 20th.
bool RestReflectsOnAverages(int year, int month);

// The reference month `year`/`month` with its hours, its calendar and whether its paid-rest
// reflection counts.
VariablePayMonth MakeVariablePayMonth(int year, int month, bool recorded, const WorkTimeHours& hours);

struct VariablePayAverageInput {
    std::vector<VariablePayMonth> months;  // the reference months, oldest first
    int monthsDivisor = 12;                // what the sum of the months is divided by
    Money salary;                          // the salary at the payment date
    int divisorMinutes = 220 * 60;         // DivisorMinutes of the contract: hour value = salary ÷ divisor
    bool twelveByThirtySix = false;        // the pay includes the rest days: only the night premium reflects
};

struct VariablePayAverage {
    VariablePayAverageInput basis;  // what the average was taken from (the Memória lists it)
    WorkTimeHours totals;           // the sum of each kind's minutes over the months
    Money overtime50;               // average hours × hour value × 1,5
    Money overtime100;              // average hours × hour value × 2
    Money nightPremium;             // average night hours (reduced) × hour value × 0,2 (on the hour paid)
    Money travelPremium;            // average travel hours × hour value × 0,25
    Money restReflection;           // the average of the months' paid-rest reflection, same hour value

    // The monthly amount the average adds to the salary.
    Money Monthly() const { return overtime50 + overtime100 + nightPremium + travelPremium + restReflection; }
    // Some variable hour was worked in the reference months: only then is the average shown.
    bool Any() const;
};

// The average; without months, without a divisor or without a salary it is empty (zero).
VariablePayAverage AverageVariablePay(const VariablePayAverageInput& input);

}  // namespace kelvora
