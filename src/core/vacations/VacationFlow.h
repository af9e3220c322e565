#pragma once

#include "vacations/VacationCalculation.h"
#include "vacations/VacationRecord.h"

namespace kelvora {

class AppContext;

// Gathers the inputs of a vacation of the current employee: the salary at the start, the
// thirteenth's months of the start's year, the dependants, the tables and salary of each month of
// the days enjoyed and the payment month's law and tables (VacationInputsFrom over the records).
VacationInputs GatherVacationInputs(AppContext& context, const VacationRecord& record, DateTime concessionEnd);

// CalculateVacation: the record's SALARIO and amounts from a fresh calculation; the record must
// have a start. Returns the calculation (with its per-month INSS and IRRF steps).
VacationAmounts CalculateVacation(AppContext& context, VacationRecord& record, DateTime concessionEnd);

// The type-91 occurrence of the vacation `record` (with its ID), in memory: the old one of the
// same vacation is removed without a question, the new one covers start..start + DIAS − 1. The
// caller writes the table (StoreVacationWithOccurrence).
bool PutVacationOccurrence(AppContext& context, const VacationRecord& record);

// Removes, without a question, every occurrence of the current employee produced by the vacation
// `vacationId`. Written to the file.
bool DeleteVacationOccurrences(AppContext& context, int vacationId);

}  // namespace kelvora
