#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TaxGuides.h"
#include "documents/TemplatePaths.h"
#include "vacations/VacationGuide.h"
#include "vacations/VacationRecord.h"

namespace kelvora {

class AppContext;
class VacationSession;

// The vacation's documents: codes and templates.
inline constexpr const char* kVacationReceiptCode = "CB_FER";
inline constexpr const char* kVacationRequestCode = "CB_ReqFer";
inline constexpr const char* kVacationNoticeCode = "CB_AvisoFer";
inline constexpr const char* kVacationHelpPage = "help\\TextoFerias.html";
inline constexpr const char* kAbonoHelpPage = "help\\TextoAbono.html";

// The credits, debits and net of the receipt: the employer's refund of the INSS is a credit when
// it bears it; the net is never below zero.
struct VacationReceiptTotals {
    Money credits, debits, net;
};
VacationReceiptTotals VacationReceiptTotalsOf(const VacationRecord& record);

// "{SalFerias}" ... "{DataRecibo}" of the receipt; `periodText` "dd/mm/yyyy a dd/mm/yyyy".
void FillVacationReceipt(DocumentLines& lines, const VacationRecord& record, const std::string& periodText);

// The two requests: "{PerAq}", "{DataIniFer}" the record's start, "{Data}" two days before it
// (today when none), in the long lower-case form; the abono's "{DiasAbono}", the days sold (a
// third of the days due), and "{DiasDescanso}", the record's days of rest, each in figures and
// words ("10 (dez) dias").
void FillVacationRequest(DocumentLines& lines, const std::string& periodText, const VacationRecord& record,
                         DateTime today);

// The notice of a period of rest (CLT art. 135: in writing, at least 30 days before):
// "{PerAq}", "{DataIniFer}", "{DataFimFer}", "{DiasFer}", "{DataRetorno}", "{DataPagamento}" (the
// payment day) and "{Data}", thirty days before the start (the working day before when that is a
// Sunday or a holiday), in the long lower-case form.
void FillVacationNotice(DocumentLines& lines, const VacationRecord& record, const std::string& periodText);

// The DARF of the vacation's IRRF (until competence 2015-09): the tax, empty below one cent; no date.
DarfValues VacationDarfValues(Money irpf);

// Registers the fillers, reading the session's record at each request; the guide's, the guide
// the session gathered before the request.
void RegisterVacationDocumentFillers(AppContext& context, const VacationSession& session);

}  // namespace kelvora
