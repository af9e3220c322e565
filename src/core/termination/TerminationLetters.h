#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "documents/DocumentLines.h"
#include "documents/FormParameters.h"
#include "documents/TemplatePaths.h"
#include "termination/TerminationDocumentState.h"

namespace kelvora {

// The templates of the letters of the termination window.

// The sentences of the pregnant employee's notice letters ("{MsgGestante}" with the worked
// notice, "{MsgGestante2}" with the paid one): the stability lasts to five months after the
// childbirth (`childBirth`; 0 when unknown, then the sentence names no date).
std::string PregnantNoticeText(DateTime childBirth, bool worked);

// True when the worked-notice box of the page shown is checked: "aviso" (reasons 1 and 9) or
// "APedido" (reason 2, its first box).
bool WorkedNoticeChosen(const TerminationDocumentState& state);

// The notice and resignation letters ("AVP"): the notice date n is the record's date; the
// separation is the worked notice's last day (WorkedNoticeEnd) with a worked notice, else n, and is stored in the state's
// `separationDate`. "{DataAfast}" the separation, "{Data}" n (short dates), "{MsgGestante}" and
// "{MsgGestante2}" the pregnant employee's sentences (worked and paid notice; "." otherwise for
// the second).
// The sentences that follow the law of the dismissal date `law`: "{TextoAvisoProporcional}"
// (worked notice: the extra days of the proportional notice, from 13/10/2011),
// "{TextoAvisoIndenizado}" (paid notice: its length), "{TextoPrazo}" (when the termination is
// paid: 10 days from the end of the contract from 11/11/2017; before, the next business day after
// a worked notice, else the tenth day from the notice).
void FillNoticeLetter(DocumentLines& lines, TerminationDocumentState& state, const TerminationLaw& law = {});

// The same sentences, one by one.
std::string ProportionalNoticeText(const TerminationLaw& law);
std::string PaidNoticeLengthText(const TerminationLaw& law);
std::string PaymentDeadlineText(const TerminationLaw& law, bool workedNotice);

// The causes of a dismissal for just cause (LC 150 art. 27, its items in plain words; item VII was
// vetoed), in the order the window lists them.
const std::vector<std::string>& JustCauseCauses();

// Why a just-cause letter cannot be made: no cause chosen (`cause` outside JustCauseCauses) or no
// facts typed; nothing when both are there.
std::optional<std::string> JustCauseRefusal(int cause, const std::string& facts);

// "{MotivoJustaCausa}": the cause chosen and the facts typed.
std::string JustCauseReasonText(int cause, const std::string& facts);

// The answers of the parameters dialog in its just-cause mode, as the just-cause letter reads
// them: the reason and the place as typed, the date typed (0 when it is not a valid date; `today`
// places a two-digit year).
void TakeJustCauseAnswers(TerminationDocumentState& state, const FormParameters& answers, DateTime today);

// The just-cause communication ("CB_JustaCausa"): "{MotivoJustaCausa}" the reason typed,
// "{FLocal}" the place typed, "{Data}" the long date typed (today when it was not a valid date),
// "{DataAfast}" the dismissal date (the record's, which ends the contract whatever the letter's
// date), "{TextoPrazo}" the payment deadline of the law of that date.
void FillJustCauseLetter(DocumentLines& lines, const TerminationDocumentState& state, DateTime today,
                         const TerminationLaw& law = {});

}  // namespace kelvora
