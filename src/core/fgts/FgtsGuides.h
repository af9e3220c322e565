#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MonthLaw.h"
#include "common/Legislation.h"
#include "fgts/GfipMonth.h"
#include "fgts/GfipSelection.h"

namespace kelvora {

class AppContext;

// The issue of the FGTS window (TfGuias): the competence confirmed by the month prompt, the
// employee selection, then the guide of the month: the GFIP up to 2015-09, the FGTS statement of
// the single guide from 2015-10. The fillers of both documents are registered on construction and
// keep what they need alive by themselves.
class FgtsGuides {
public:
    explicit FgtsGuides(AppContext& context);

    // What the selection offers for a competence.
    struct Selection {
        GfipCompetence competence;
        bool singleGuide = false;          // from 2015-10: the statement instead of the GFIP
        std::vector<GfipEntry> entries;    // the list of TfSelDomGfip, sorted
    };

    // The competence confirmed by the prompt becomes the window's competence. A malformed one shows
    // kMalformedCompetenceMessage and gives none; for a single-guide month the explanation is shown
    // before the list is made.
    std::optional<Selection> Begin(const std::string& competenceText);

    // What to show after the selection: the template to show with the document code already set,
    // or nothing (no entry checked; or `error` set: the line template could not be read).
    struct Issue {
        std::string templatePath;  // empty: nothing to show
        std::string error;
    };
    Issue Prepare(const Selection& selection);

private:
    struct State {
        Selection selection;
        MonthLaw law;  // the competence's tables and law
        std::string lineTemplate;
    };
    AppContext& context_;
    std::shared_ptr<State> state_;
};

}  // namespace kelvora
