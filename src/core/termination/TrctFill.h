#pragma once

#include <string>

#include "documents/DocumentLines.h"
#include "termination/TerminationDocumentState.h"

namespace kelvora {

inline constexpr const char* kTrctTemplate = "modelos\\TRCT_g.html";

// "{Demissao_Tipo}": the cause of the separation as the TRCT names it ("" for codes it does not name).
std::string TrctSeparationType(int code);
// "{CodAfast}": the separation code of the TRCT ("01", "23", "04", "05"; "" for the others).
std::string TrctSeparationCode(int code);

// The termination form ("CB_TRCT") from the last calculation: stores its separation date in the
// state's `separationDate`, then fills the record's fields ("{Demissao_Tipo}", "{CodAfast}",
// "{DtAvPrev}", "{DtAfast}"), every amount of the calculation as a money text (empty below one
// cent), the month counts ("{avos13sal}", "{umdoze}", "{avFP}"), the optional rows (contract
// break, pregnancy, discounted notice) and the form's own fields: "{rdSalario}" the salary,
// "{AvisoDias}" the days of notice paid, "{PrazoPagamento}" the payment deadline and
// "{TextoFGTS}" what happens to the FGTS for the reason chosen.
void FillTrct(DocumentLines& lines, TerminationDocumentState& state);

// "{txtDESC13}": the thirteenth instalments deducted, with their dates ("(1ª parcela em
// 20/11/2026; 2ª parcela em 18/12/2026)"); empty when none was paid.
std::string TrctThirteenthPaidText(const TerminationResult& result);

// The FGTS sentence of the form for a calculation.
std::string TrctFgtsText(const TerminationResult& result);

}  // namespace kelvora
