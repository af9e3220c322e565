#pragma once

#include <string>

#include "common/DateTime.h"

#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "termination/TerminationDocumentState.h"

namespace kelvora {

// "{Demissao_Tipo}": the cause of the separation as the TRCT names it ("" for codes it does not name).
std::string TrctSeparationType(int code);
// The separation code of the TRCT before the eSocial ("01", "23", "04", "05"; "" for the others).
std::string TrctSeparationCode(int code);

// A separation reason as a table names it.
struct SeparationCode {
    std::string code;  // "02"; empty when the table has none for the reason
    std::string name;  // "Rescisão sem justa causa, por iniciativa do empregador"
};

// Household dismissals are reported through the eSocial from the single guide (01/10/2015); its
// table of separation reasons (Tabela 19) gives the code printed from then on.
inline const DateTime kESocialSeparationCodesFrom = EncodeDate(2015, 10, 1);

// The eSocial's separation reason of a termination code, as in force on `dismissal`.
SeparationCode ESocialSeparationCode(int code, DateTime dismissal);

// "{CodAfast}": the code in force at the dismissal date with the reason's name beside it
// ("02 - Rescisão sem justa causa, por iniciativa do empregador"); before 01/10/2015 the
// TRCT's older code with the cause's name; the name alone where there is no code.
std::string TrctSeparationCodeText(int code, DateTime dismissal);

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
