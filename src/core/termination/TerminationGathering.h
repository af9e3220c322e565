#pragma once

#include "termination/TerminationFlow.h"
#include "termination/TerminationResult.h"

namespace kelvora {

class AppContext;

// The facts of the current employee the termination window's pages depend on (sex, experience
// contract, admission), from the selected rows.
TerminationPeople TerminationPeopleOf(AppContext& context);

// Reads everything the calculation needs for `record` from the tables of the current employee:
// the contract, the salary at the separation, the vacation periods at the position date, the
// absences and advances of the separation month, the thirteenth advance already paid; loads the
// tax tables and the law of the separation's month and the termination law of the dismissal date
// (their problems are shown once). Where the records meet it asks (through the message
// interface): whether to cancel a vacation booked to begin after the separation (its period is
// paid either way), and whether a thirteenth instalment dated after the separation was paid.
// With `ask` false nothing is asked nor changed: such a vacation stays booked (its days are
// owed) and such an instalment counts as paid; what is taxed stays the same either way.
TerminationInputs GatherTerminationInputs(AppContext& context, const TerminationRecord& record, bool ask = true);

// Gathers and calculates; shows the calculation's error message when it stops.
TerminationResult CalculateStoredTermination(AppContext& context, const TerminationRecord& record);

}  // namespace kelvora
