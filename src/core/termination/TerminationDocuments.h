#pragma once

#include "termination/TerminationDocumentState.h"

namespace kelvora {

class AppContext;

// The FGTS termination guide's inputs besides the calculation, gathered before it is requested:
// the balance the window asked (`state.fgtsBalance`), the previous month's remuneration when the
// separation is after the 7th and the user answers that it is collected here (the question is
// asked now), the contract's option date and the rates.
GrfcInputs GatherGrfcInputs(AppContext& context, const TerminationDocumentState& state);

// Registers with the document service the fillers of the termination window's documents ("AVP",
// "CB_JustaCausa", "CB_TRCT", "CB_GPS_RESCISAO", "CB_DARF_RESCISAO", "CB_GRFC"), each reading
// `state`. The window calls this once, when it is created, and keeps `state` alive and current.
void RegisterTerminationDocumentFillers(AppContext& context, TerminationDocumentState& state);

}  // namespace kelvora
