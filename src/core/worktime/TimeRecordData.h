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

// Said over a month before the law made the household time record and its hours due (LC 150,
// from June 2015): the record can be kept, but the pay of that month takes none of its hours.
inline constexpr const char* kTimeRecordBeforeTheLaw =
    "Este mês é anterior à Lei Complementar 150 (junho de 2015): o controle de ponto pode ser "
    "registrado, mas as horas extras, noturnas e de viagem não entram no pagamento do mês.";

// Stores the month as it stands. False when a day is unusable (the record's `error` says which)
// or the write failed (the user was told; the old file is whole). Once stored, the hour bank's
// balance is read again.
bool StoreTimeRecordMonth(TDM& dm, int employeeId, TimeRecordMonth& record);

}  // namespace kelvora
