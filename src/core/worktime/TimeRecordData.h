#pragma once

#include <map>

#include "data/Table.h"
#include "worktime/TimeRecordMonth.h"

namespace kelvora {

class TDM;

// The time record of a month between the data folder and the window.

// The days of the month covered by the employee's leaves, medical certificates, unjustified
// absences and vacations, by day of the month → occurrence type. Later periods are drawn over
// earlier ones; a leave without an end runs to the end of the month. Vacations come from their
// occurrences and, for a vacation saved without one, from tblFERIAS (DATAINI and DIAS).
std::map<int, int> OccurrenceDaysOfMonth(const Table& occurrences, const Table& vacations, int employeeId,
                                         int year, int month);

// Everything the month is built from: the contract's schedule, the stored record, the
// occurrences, the contract's admission and termination, and the hour bank's stored balance.
TimeRecordSources GatherTimeRecordSources(TDM& dm, int employeeId, int year, int month);

TimeRecordMonth LoadTimeRecordMonth(TDM& dm, int employeeId, int year, int month);

// Stores the month as it stands. False when a day is unusable (the record's `error` says which)
// or the write failed (the user was told; the old file is whole). Once stored, the hour bank's
// balance is read again.
bool StoreTimeRecordMonth(TDM& dm, int employeeId, TimeRecordMonth& record);

}  // namespace kelvora
