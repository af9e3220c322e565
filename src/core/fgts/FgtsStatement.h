#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "fgts/GfipMonth.h"
#include "fgts/GfipSelection.h"

namespace kelvora {

class AppContext;

// From competence 2015-10 the FGTS of a household employee is collected in the month's single
// guide (the DAE of the eSocial), not in a GFIP. For those months the FGTS window shows this
// statement instead: for each selected employee the FGTS parts of the month's DAE (the deposit
// and the indemnity fund, from the employee's pay sheet), then the totals.
inline constexpr const char* kFgtsStatementCode = "DFGTS";

// What the window says before the selection, for competence `competenceText`.
std::string SingleGuideExplanation(const std::string& competenceText);

struct FgtsStatement {
    std::string rows;                        // "{LinhasFGTS}": per employee a heading row and the parts
    Money fgts, indemnity;                   // totals of the parts, reais
    std::vector<std::string> missingSheets;  // checked entries without a pay sheet
};

// Every checked entry, in order (no limit of rows), from its stored sheet as the pay window
// calculates it (StoredSheetTaxes).
FgtsStatement BuildFgtsStatement(AppContext& context, const std::vector<GfipEntry>& entries,
                                 const GfipCompetence& competence);

// "{Compet}", "{Vencimento}" (the due date of the month's guide), "{LinhasFGTS}", "{TotalFGTS}",
// "{TotalIndenizacao}" and "{TotalGeral}".
void FillFgtsStatement(DocumentLines& lines, const FgtsStatement& statement, const GfipCompetence& competence,
                       DateTime dueDate);

}  // namespace kelvora
