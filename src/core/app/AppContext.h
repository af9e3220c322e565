#pragma once

#include "app/AppPaths.h"
#include "app/MonthLaw.h"
#include "app/QuietableMessages.h"
#include "app/Selection.h"
#include "common/Calendar.h"
#include "common/Clock.h"
#include "common/ConfiguredRates.h"
#include "common/Messages.h"
#include "common/TaxTables.h"
#include "data/TDM.h"
#include "documents/DocumentService.h"

namespace kelvora {

// The program-wide state, made once by main (and by each test over its own folder) and handed
// to every window: the data module, the selection and contract state, the tax tables, the
// holiday cache, the document service, with the clock and the message interface they share.
class AppContext {
public:
    AppContext(AppPaths paths, const Clock& clock, Messages& messages);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The start: checks the data folder and opens every table. False when the start must end
    // (a damaged table not rebuilt, a failed rebuild, the data folder in use elsewhere).
    bool Start();

    const AppPaths& Paths() const { return paths_; }
    const Clock& clock;
    QuietableMessages messages;  // to the messages given, unless a QuietScope holds them

    TDM DM;
    Selection selection;
    HolidayCalendar holidays;
    ConfiguredRates rates;      // read from the configuration at every activation
    FileNotices fileNotices;    // problems of the rules and tax-table files already shown
    // The competence of the collection guides, "mm/yyyy": the current month at the start, then
    // the month last selected in the pay window (the FGTS guide proposes it).
    std::string guideCompetence;
    DocumentService documents;

private:
    AppPaths paths_;
};

// The employer, employee and contract values of the common placeholders, read from the
// current rows of the data module.
CommonDocumentData ReadCommonDocumentData(const TDM& dm, const Selection& selection, const Clock& clock);

}  // namespace kelvora
