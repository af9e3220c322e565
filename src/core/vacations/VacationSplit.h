#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

// The vacation of one acquisition period may be taken in up to two periods of rest, one of them
// of at least 14 consecutive days, from this date on (LC 150/2015 art. 17 §2); before it, in one.
DateTime SplitVacationsFrom();  // 02/06/2015
inline constexpr int kSplitParts = 2;
inline constexpr int kLongestPartMinimum = 14;

// One period of rest already recorded for an acquisition period (a row of tblFERIAS).
struct VacationPart {
    int id = 0;              // ID
    DateTime start = 0;      // DATAINI
    int restDays = 0;        // DIAS: days of rest
    int soldDays = 0;        // the days sold with it (the abono), 0 without
};

// Days of the period's entitlement that the parts use: rest plus sold days.
int DaysUsed(const std::vector<VacationPart>& parts);

// A new or edited period of rest of an acquisition period that earns `dueDays`, checked against
// the other parts recorded for it (`others`, the edited one left out): the message refusing it,
// or none. `soldDays` are the abono's days (a third of the days due) when it is asked for.
std::optional<std::string> VacationPartRefusal(const std::vector<VacationPart>& others, int dueDays, DateTime start,
                                               int restDays, int soldDays);

}  // namespace kelvora
