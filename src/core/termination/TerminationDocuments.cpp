#include "termination/TerminationDocuments.h"

#include "app/AppContext.h"

namespace kelvora {

// The fillers of the termination documents are written beside the templates; until they are,
// the window's document buttons find no filler and the viewer shows the template unfilled.
void RegisterTerminationDocumentFillers(AppContext& context, TerminationDocumentState& state)
{
    (void)context;
    (void)state;
}

}  // namespace kelvora
