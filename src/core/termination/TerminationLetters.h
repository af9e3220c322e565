#pragma once

#include "common/DateTime.h"
#include "documents/DocumentLines.h"
#include "documents/FormParameters.h"
#include "termination/TerminationDocumentState.h"

namespace kelvora {

// The templates of the letters of the termination window.
inline constexpr const char* kWorkedNoticeTemplate = "modelos\\AvisoPrevioEmp.html";
inline constexpr const char* kPaidNoticeTemplate = "modelos\\AvisoDemissao.html";
inline constexpr const char* kResignationWorkedTemplate = "modelos\\PedeDemissao_comAVP.html";
inline constexpr const char* kResignationDiscountedTemplate = "modelos\\PedeDemissao_semAVP.html";
inline constexpr const char* kResignationWaivedTemplate = "modelos\\PedeDemissao_dispAVP.html";
inline constexpr const char* kJustCauseTemplate = "modelos\\ComunicadoJustaCausa.html";

// The sentences of the pregnant employee's notice letters.
inline constexpr const char* kPregnantWorkedNoticeText =
    "Informamo-lhe ainda que você será indenizada pelos 120 dias do período de licença maternidade.";
inline constexpr const char* kPregnantPaidNoticeText =
    " e também pelos 120 dias do período de licença maternidade.";

// True when the worked-notice box of the page shown is checked: "aviso" (reasons 1 and 9) or
// "APedido" (reason 2, its first box).
bool WorkedNoticeChosen(const TerminationDocumentState& state);

// The notice and resignation letters ("AVP"): the notice date n is the record's date; the
// separation is the worked notice's last day (WorkedNoticeEnd) with a worked notice, else n, and is stored in the state's
// `separationDate`. "{DataAfast}" the separation, "{Data}" n (short dates), "{MsgGestante}" and
// "{MsgGestante2}" the pregnant employee's sentences (worked and paid notice; "." otherwise for
// the second).
void FillNoticeLetter(DocumentLines& lines, TerminationDocumentState& state);

// The answers of the parameters dialog in its just-cause mode, as the just-cause letter reads
// them: the reason and the place as typed, the date typed (0 when it is not a valid date; `today`
// places a two-digit year).
void TakeJustCauseAnswers(TerminationDocumentState& state, const FormParameters& answers, DateTime today);

// The just-cause communication ("CB_JustaCausa"): "{MotivoJustaCausa}" the reason typed,
// "{FLocal}" the place typed, "{Data}" the long date typed (today when it was not a valid date).
void FillJustCauseLetter(DocumentLines& lines, const TerminationDocumentState& state, DateTime today);

}  // namespace kelvora
