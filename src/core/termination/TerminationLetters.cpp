#include "termination/TerminationLetters.h"

#include "common/DateInput.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

}  // namespace

bool WorkedNoticeChosen(const TerminationDocumentState& state)
{
    return (state.page == TerminationPage::Notice && state.workedNoticeBox)
           || (state.page == TerminationPage::Resignation && state.resignationBox == 1);
}

void FillNoticeLetter(DocumentLines& lines, TerminationDocumentState& state)
{
    const DateTime n = DateOnly(state.record.date);
    const DateTime e = WorkedNoticeEnd(n);
    state.separationDate = WorkedNoticeChosen(state) ? e : n;
    const bool pregnant = state.reason == TerminationReason::PregnantDismissal;

    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{DataAfast}", PV::Data(DateText(state.separationDate)));
    ReplacePlaceholder(text, "{Data}", PV::Data(DateText(n)));
    ReplacePlaceholder(text, "{MsgGestante}",
                       PV::Data(pregnant && state.workedNoticeBox ? kPregnantWorkedNoticeText : ""));
    ReplacePlaceholder(text, "{MsgGestante2}",
                       PV::Data(pregnant && state.paidNoticeBox ? kPregnantPaidNoticeText : "."));
    lines = SplitLines(text);
}

void TakeJustCauseAnswers(TerminationDocumentState& state, const FormParameters& answers, DateTime today)
{
    state.justCauseReason = answers.text;
    state.justCausePlace = answers.local;
    const DateReading reading = ReadTypedDate(Trim(answers.date), DateOnly(today));
    state.justCauseDate = reading.ok ? reading.date : 0;
}

void FillJustCauseLetter(DocumentLines& lines, const TerminationDocumentState& state, DateTime today)
{
    const DateTime date = state.justCauseDate != 0 ? state.justCauseDate : today;
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{MotivoJustaCausa}", PV::Data(state.justCauseReason));
    ReplacePlaceholder(text, "{FLocal}", PV::Data(state.justCausePlace));
    ReplacePlaceholder(text, "{Data}", PV::Data(LongDateText(date)));
    lines = SplitLines(text);
}

}  // namespace kelvora
