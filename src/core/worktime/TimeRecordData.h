#pragma once

#include <map>
#include <vector>

#include "data/Table.h"
#include "worktime/TimeRecordMonth.h"

namespace kelvora {

class TDM;

// The time record of a month between the data folder and the window.

// A leave, medical certificate, unjustified absence or vacation of the employee.
struct OccurrencePeriod {
    DateTime start = 0;
    DateTime end = 0;  // kOpenEnd for a leave without an end
    int type = 0;
};
inline constexpr DateTime kOpenEnd = 1e9;

// The employee's periods in order of their start. A leave without an end runs on; vacations come
// from their occurrences and, for a vacation saved without one, from tblFERIAS (DATAINI and DIAS).
std::vector<OccurrencePeriod> OccurrencePeriodsOf(const Table& occurrences, const Table& vacations, int employeeId);

// The days of the month the periods cover, by day of the month → occurrence type; later periods
// are drawn over earlier ones.
std::map<int, int> DaysOfMonthIn(const std::vector<OccurrencePeriod>& periods, int year, int month);

// The two together for one month.
std::map<int, int> OccurrenceDaysOfMonth(const Table& occurrences, const Table& vacations, int employeeId,
                                         int year, int month);

// The contract's admission and its termination (a termination row with its reason), 0 when none.
struct ContractDates {
    DateTime admission = 0;
    DateTime contractEnd = 0;
};
ContractDates ContractDatesOf(TDM& dm, int employeeId);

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
