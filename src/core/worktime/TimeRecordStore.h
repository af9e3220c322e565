#pragma once

#include <map>
#include <vector>

#include "data/Cursor.h"
#include "data/Table.h"
#include "worktime/MonthHours.h"

namespace kelvora {

class TDM;

// The time record is kept in tblPONTO ("Ponto.xml"): one row per day of a recorded month with the
// day's clock times (ENTRADA, INTERVALO, RETORNO, SAIDA, ENTRADA2, SAIDA2 as "hh:mm", empty when
// not worked), VIAGEM "S" for a day in travel and FOLGA "S" for a Sunday or holiday worked against
// another day off. A month is recorded when it has rows; every day of it is then stored.

// The recorded days of the month, keyed by the day of the month (a day without times is absent,
// as not worked); none when the month was never recorded. `excused` is never set here: leaves
// and absences come from the occurrences.
std::optional<std::map<int, RecordedDay>> ReadTimeRecordMonth(const Cursor& tblPONTO, int employeeId, int year,
                                                              int month);

// Every recorded month of the employee from `firstMonth` to `lastMonth` (both counted as
// year × 12 + month − 1), keyed by that number, in one pass over the rows.
std::map<int, std::map<int, RecordedDay>> ReadTimeRecordMonths(const Table& rows, int employeeId, int firstMonth,
                                                               int lastMonth);

// The same through the cursor, whose order (ID_DOM;DATA) leads straight to the employee's rows:
// the cost is that of the months read, not of the whole record.
std::map<int, std::map<int, RecordedDay>> ReadTimeRecordMonths(const Cursor& tblPONTO, int employeeId, int firstMonth,
                                                               int lastMonth);

// The months the employee has a record for, as year × 12 + month − 1, in order.
std::vector<int> RecordedMonths(const Table& rows, int employeeId);

// Replaces the month's rows by one per day of the month (the days of `days` with their times, the
// rest empty) and writes the table. False when the write failed (the user was told; the old file
// is whole).
bool SaveTimeRecordMonth(TDM& dm, int employeeId, int year, int month, const std::map<int, RecordedDay>& days);

// Removes the month's rows and writes the table: the month is no longer recorded.
bool DeleteTimeRecordMonth(TDM& dm, int employeeId, int year, int month);

}  // namespace kelvora
