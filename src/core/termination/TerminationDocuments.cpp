#include "termination/TerminationDocuments.h"

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationLetters.h"
#include "termination/TerminationMemory.h"
#include "termination/TrctFill.h"

namespace kelvora {

namespace {

// The law of the separation's competence month.
LawRules SeparationMonthLaw(AppContext& context, const TerminationDocumentState& state)
{
    const DateTime separation = state.result.dates.separation;
    return ReadMonthLaw(context, YearOf(separation), MonthOf(separation)).rules;
}

}  // namespace

GrfcInputs GatherGrfcInputs(AppContext& context, const TerminationDocumentState& state)
{
    GrfcInputs in;
    in.balance = state.fgtsBalance;
    const DateTime separation = state.result.dates.separation;
    if (GrfcAsksPreviousMonth(separation)) {
        const Money previous = context.selection.SalaryAtDate(IncMonth(separation, -1));
        if (previous > Money() && context.messages.AskMsg(kPreviousMonthFgtsQuestion, "SN") == kAnswerYes)
            in.previousMonth = previous;
    }
    const Cursor& contract = context.DM.tblCONTRATO;
    in.optionDate = GrfcOptionDate(contract.AsText("COM_FGTS") == "S",
                                   contract.IsNull("DATA_FGTS") ? 0 : contract.AsDate("DATA_FGTS"),
                                   state.result.grfcEarliestOption);
    in.fgtsRate = context.rates.fgts;
    in.fineRate = context.rates.fgtsFine;
    return in;
}

void RegisterTerminationDocumentFillers(AppContext& context, TerminationDocumentState& state)
{
    DocumentService& documents = context.documents;
    // The letters follow the law of the dismissal date.
    documents.RegisterFiller(kNoticeLetterCode, [&context, &state](DocumentLines& lines) {
        FillNoticeLetter(lines, state, LoadLawAt(context, state.record.date).termination);
    });
    documents.RegisterFiller(kJustCauseLetterCode, [&context, &state](DocumentLines& lines) {
        FillJustCauseLetter(lines, state, context.clock.Today(), LoadLawAt(context, state.record.date).termination);
    });
    documents.RegisterFiller(kTrctCode, [&state](DocumentLines& lines) { FillTrct(lines, state); });
    documents.RegisterFiller(kTerminationMemoryCode, [&state](DocumentLines& lines) { FillTerminationMemory(lines, state); });
    // From 2015-10 there is no GPS nor GRFC: their buttons show the statement of the guides that
    // apply, the month's DAE and the termination DAE ("DemonstrativoDAE.html" shows the first,
    // "DemonstrativoDAERescisao.html" both).
    documents.RegisterFiller(kTerminationGpsCode, [&context, &state](DocumentLines& lines) {
        if (state.result.singleGuide)
            FillTerminationStatement(lines, state.result, SeparationMonthLaw(context, state), state.fgtsBalance);
        else
            FillGps(lines, TerminationGpsValues(state.result, SeparationMonthLaw(context, state)));
    });
    documents.RegisterFiller(kTerminationDarfCode, [&state](DocumentLines& lines) {
        FillDarf(lines, TerminationDarfValues(state.result));
    });
    documents.RegisterFiller(kTerminationGrfcCode, [&context, &state](DocumentLines& lines) {
        if (state.result.singleGuide)
            FillTerminationStatement(lines, state.result, SeparationMonthLaw(context, state), state.fgtsBalance);
        else
            FillTerminationGrfc(lines, state.result, state.grfc);
    });
    documents.RegisterFiller(kTerminationStatementCode, [&context, &state](DocumentLines& lines) {
        FillTerminationStatement(lines, state.result, SeparationMonthLaw(context, state), state.fgtsBalance);
    });
}

}  // namespace kelvora
