#pragma once

#include "termination/TerminationDocumentState.h"

namespace kelvora {

class AppContext;

// Registers with the document service the fillers of the termination window's documents ("AVP",
// "CB_JustaCausa", "CB_TRCT", "CB_GPS_RESCISAO", "CB_DARF_RESCISAO", "CB_GRFC"), each reading
// `state`. The window calls this once, when it is created, and keeps `state` alive and current.
void RegisterTerminationDocumentFillers(AppContext& context, TerminationDocumentState& state);

}  // namespace kelvora
