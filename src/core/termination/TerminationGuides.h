#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "common/Rate.h"
#include "documents/DocumentLines.h"
#include "documents/TaxGuides.h"
#include "documents/TemplatePaths.h"
#include "payroll/PayStatements.h"
#include "termination/GrfcInputs.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// From competence 2015-10 the three guide buttons give way to the statement of the guides that
// apply: the month's DAE for the INSS and IRRF, the termination DAE for the FGTS.
inline constexpr const char* kTerminationStatementCode = "CB_DAE_RESCISAO";

inline constexpr const char* kPreviousMonthFgtsQuestion =
    "Caso você ainda não tenha recolhido o FGTs do mês anterior, você gostaria de efetuar o "
    "recolhimento nesta GRFC?";

// The FGTS base of the separation month in the termination's own guide: the balance and the
// thirteenth (with the paid notice's twelfths) less the instalments an earlier month's guide
// already carried; the paid notice goes apart.
Money TerminationFgtsMonthBase(const TerminationResult& result);

// The INSS of the termination: employee's on salary and thirteenth, employer's on each.
Money TerminationGpsTotal(const TerminationResult& result);

// The GPS of the termination ("CB_GPS_RESCISAO"), as the month's GPS of the separation's
// competence: the INSS, due on the date of that month's law (`rules`).
GpsValues TerminationGpsValues(const TerminationResult& result, const LawRules& rules);

// The DARF of the termination ("CB_DARF_RESCISAO"): the total IRRF (shown even when zero), dated
// the separation.
DarfValues TerminationDarfValues(const TerminationResult& result);

// The figures of the guide.
struct GrfcFigures {
    Money mar, mdr, avpi, sfr, som;      // bases: previous month, separation month, paid notice, balance, sum
    Money fMar, fMdr, fAvpi, fMlt, fTot; // deposits, fine and total
};
GrfcFigures ComputeGrfc(const TerminationResult& result, const GrfcInputs& inputs);

// The option date the guide prints: the contract's DATA_FGTS, not before `earliest` (the law's
// 01/03/2000); none unless COM_FGTS is "S" and the date is set.
std::optional<DateTime> GrfcOptionDate(bool withFgts, DateTime dataFgts, DateTime earliest);

// Whether the previous month's remuneration may go in the guide: only when the separation day is
// after the 7th.
bool GrfcAsksPreviousMonth(DateTime separation);

// The FGTS termination guide ("CB_GRFC"): "{DtAfast}", "{CR}" ("I1" for code 60, else "I4"),
// "{AVP}" ("1" for a paid notice, else "2"), "{FDtOp}", then the money texts of the figures.
void FillTerminationGrfc(DocumentLines& lines, const TerminationResult& result, const GrfcInputs& inputs);

// From competence 2015-10 the 40 % fine (half in the agreement) is still owed on the optional
// deposits made up to competence 2015-09, paid apart from the DAE: the fine on `balance`, the
// balance of those deposits the user types; zero when the contract had no such deposits or the
// reason owes no fine.
bool OldDepositsFineOwed(const TerminationResult& result);
Money OldDepositsFine(const TerminationResult& result, Money balance);
// The last competence whose optional deposits the fine still covers: "09/2015".
std::string LastCompetenceUnderFine(const TerminationResult& result);

// The parts of the month's DAE that come from the termination (employee's INSS on salary and on
// the thirteenth, the employer's, GILRAT, IRRF) and of the termination DAE (FGTS and the 3,2 %
// fund on the month's remuneration and on the paid notice), with `rules` the law of the
// separation's competence.
std::vector<GuidePart> TerminationMonthDaeParts(const TerminationResult& result, const LawRules& rules);
std::vector<GuidePart> TerminationFgtsDaeParts(const TerminationResult& result, const LawRules& rules);

// The statement of the guides ("CB_DAE_RESCISAO"): "{Compet}", "{Vencimento}" (the month's DAE),
// "{LinhasDAE}", "{TotalDAE}", "{VencimentoRescisorio}" (the payment deadline),
// "{LinhasDAERescisorio}", "{TotalDAERescisorio}", "{FundoIndenizacao}" who receives the 3,2 % fund.
// "{MultaFGTS}": the fine on the deposits up to 2015-09 on `oldDepositsBalance` (empty when none is owed).
void FillTerminationStatement(DocumentLines& lines, const TerminationResult& result, const LawRules& rules,
                              Money oldDepositsBalance = Money());

}  // namespace kelvora
