#pragma once

namespace kelvora {

class AppContext;

// How "Concluir" of the value window TfDetalheOcorr ended.
enum class ValueConclusion {
    Stored,     // the new or edited row was posted: close with OK
    Discarded,  // the amount was zero: the new row or the edit was dropped silently; close with OK
    Unchanged,  // nothing was pending: close with OK
    KeepOpen,   // refused with a message (no date, a negative amount, a failed post): stay open
};

// "Concluir" (and Esc) on the current row of tblOCORRENCIAS, after the focused field's text was
// stored in its field: a zero amount is never stored (the insert or edit is cancelled); otherwise
// the pending row is posted. A row without a date or with a negative amount is refused with a
// message and stays in edit, so what was typed is not lost and no salary below zero is stored.
ValueConclusion ConcludeValueOccurrence(AppContext& context);

// "Cancelar": drops a pending insert or edit.
void CancelValueOccurrence(AppContext& context);

}  // namespace kelvora
