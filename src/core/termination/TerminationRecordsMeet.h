#pragma once

#include <set>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"
#include "termination/TerminationResult.h"

namespace kelvora {

class AppContext;

// Where the termination meets the other records of the current employee: the vacations booked
// and the thirteenth-salary instalments recorded, as they stand at the separation.

// A vacation record (tblFERIAS) of the current employee.
struct BookedVacation {
    int id = 0;          // ID
    int period = 0;      // PER_AQUIS
    DateTime start = 0;  // DATAINI
    int days = 30;       // DIAS
};

// The vacations of the current employee that begin after `day`, as held (saved or not).
std::vector<BookedVacation> VacationsBeginningAfter(AppContext& context, DateTime day);

// The question asked for a vacation booked to begin after the separation: it can no longer be
// taken, its period is paid at the termination.
std::string BookedVacationQuestion(const BookedVacation& vacation, DateTime separation);

// Deletes the vacation `id` with its occurrences, without the deletion question, and writes both
// tables. The message says what failed.
bool CancelBookedVacation(AppContext& context, int id, std::string& message);

// The thirteenth-salary instalments of `year` recorded for the current employee: the first paid
// with a vacation of the year, or recorded with its date, and the second with the INSS and IRRF
// withheld with it. Nothing is asked; an instalment keeps its recorded date.
ThirteenthPaidBefore RecordedThirteenthInstalments(AppContext& context, int year);

// The question asked for an instalment recorded with a date after the separation.
std::string LateInstalmentQuestion(int instalment, DateTime date, DateTime separation);

// Asks, for each vacation beginning after `separation`, whether to cancel it (and cancels it on
// "Sim"); returns the ids of every such vacation, cancelled or not: none can be taken after the
// contract ends, so their days stay owed.
std::set<int> SettleVacationsAfter(AppContext& context, DateTime separation);

// The instalments of `year` paid before the termination: an instalment dated after `separation`
// counts only when the user answers that it was paid.
ThirteenthPaidBefore SettleThirteenthInstalments(AppContext& context, int year, DateTime separation);

}  // namespace kelvora
