#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Money.h"
#include "termination/GrfcInputs.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationPages.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// What the termination documents read while the termination window is open: the record, the
// last calculation and the state of the window's boxes. The window owns one instance for its
// whole life and keeps it current before every document request; the fillers read it (and write
// back only `separationDate`, as the notice and TRCT fillers must).
struct TerminationDocumentState {
    TerminationRecord record;          // the stored record as last read or written by the window
    TerminationReason reason = TerminationReason::None;  // the reason box checked
    TerminationPage page = TerminationPage::Reason;      // the page shown
    bool calculated = false;           // `result` holds the calculation of `record`
    TerminationResult result;          // the last CalculateTermination (valid when `calculated`)

    // The notice boxes: page "aviso" (reasons 1 and 9) and page "APedido" (reason 2).
    bool workedNoticeBox = false;      // "O empregado vai cumprir 30 dias de aviso prévio"
    bool paidNoticeBox = false;        // "O empregado será indenizado pelo período de aviso prévio"
    int resignationBox = 0;            // page "APedido": 1 worked (21), 2 discounted (22), 3 waived (23); 0 none

    // The separation the documents print (SeparationDate); the notice and TRCT fillers set it.
    DateTime separationDate = 0;

    // The just-cause communication's dialog answers (TfParam, just-cause mode).
    int justCauseCause = -1;           // the cause chosen (index in JustCauseCauses); -1 none
    std::string justCauseReason;       // the cause and the facts typed in the "Motivo da demissão:" memo
    std::string justCausePlace;        // the place typed ("{FLocal}")
    DateTime justCauseDate = 0;        // 0 when the typed date is not valid (the filler uses today)

    // Set after a notice, resignation or just-cause document was shown: the record is kept on close.
    bool letterShown = false;

    // The FGTS balance for termination purposes (reais), asked by the window in the FGTS balance
    // dialog before the FGTS termination guide is requested; that guide is not requested when the
    // dialog is cancelled.
    Money fgtsBalance;

    // What the FGTS termination guide (before the single guide) is computed from besides the
    // calculation, gathered with its question before the guide is requested (GatherGrfcInputs).
    GrfcInputs grfc;
};

// The document codes of the termination window's buttons.
inline constexpr const char* kNoticeLetterCode = "AVP";
inline constexpr const char* kJustCauseLetterCode = "CB_JustaCausa";
inline constexpr const char* kTrctCode = "CB_TRCT";
inline constexpr const char* kTerminationGpsCode = "CB_GPS_RESCISAO";
inline constexpr const char* kTerminationDarfCode = "CB_DARF_RESCISAO";
inline constexpr const char* kTerminationGrfcCode = "CB_GRFC";

}  // namespace kelvora
