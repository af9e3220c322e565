#pragma once

#include "termination/TerminationDocumentState.h"
#include "termination/TerminationPages.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// Which template each document button of the termination window opens.

// A document to request: its code and its template.
struct TerminationDocumentChoice {
    const char* code;
    const char* templatePath;
};

// "Carta": on page "OutrosMot" the just-cause communication; on page "APedido" the resignation
// letter of the box checked (1 worked, 2 discounted, 3 waived; no template without a box);
// elsewhere the dismissal notice, worked when page "aviso" has its worked-notice box checked,
// else paid.
TerminationDocumentChoice TerminationLetterOf(TerminationPage page, bool workedNoticeBox, int resignationBox);

// The GPS and FGTS buttons: from competence 2015-10 of the separation (`result.singleGuide`) the
// statement of the guides; before, the GPS and the GRFC. The DARF keeps its own page.
const char* TerminationGpsTemplate(const TerminationResult& result);
const char* TerminationFgtsGuideTemplate(const TerminationResult& result);

}  // namespace kelvora
