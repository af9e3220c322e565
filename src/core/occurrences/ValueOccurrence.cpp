#include "occurrences/ValueOccurrence.h"

#include "app/AppContext.h"
#include "occurrences/OccurrenceTypes.h"
#include "registration/LawChecks.h"

namespace kelvora {

ValueConclusion ConcludeValueOccurrence(AppContext& context)
{
    Cursor& row = context.DM.tblOCORRENCIAS;
    const CursorState state = row.State();
    if (state != CursorState::Edit && state != CursorState::Insert) return ValueConclusion::Unchanged;
    const Money amount = row.AsMoney("VALOR");
    if (amount.IsZero()) {
        row.Cancel();
        return ValueConclusion::Discarded;
    }
    if (amount < Money()) {
        context.messages.ShowMsg("Valor inválido");
        return ValueConclusion::KeepOpen;
    }
    if (row.IsNull("DATA")) {
        context.messages.ShowMsg("Informe a data.");
        return ValueConclusion::KeepOpen;
    }
    const bool salaryChange = row.AsInteger("TIPO") == kSalaryChange;
    const DateTime date = row.AsDate("DATA");
    const CursorResult posted = row.Post();
    if (!posted) {
        context.messages.ShowMsg(posted.message);
        return ValueConclusion::KeepOpen;
    }
    if (salaryChange) WarnBelowMinimumWage(context, amount, date);
    return ValueConclusion::Stored;
}

void CancelValueOccurrence(AppContext& context)
{
    context.DM.tblOCORRENCIAS.Cancel();
}

}  // namespace kelvora
