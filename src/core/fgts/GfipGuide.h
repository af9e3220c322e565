#pragma once

#include <string>
#include <vector>

#include "app/MonthLaw.h"
#include "common/DateTime.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "fgts/GfipMonth.h"
#include "fgts/GfipSelection.h"

namespace kelvora {

class AppContext;

// The FGTS collection and social-security information guide (GFIP) of a competence month up to
// 2015-09: the page "modelos\GFIPDOME.html" with one row of the line template "gfip_lin.dat" per
// position of the employee selection, fourteen rows in all.
inline constexpr const char* kGfipCode = "GFIP";
inline constexpr int kGfipRows = 14;
inline constexpr const char* kMissingSheetsHeading = "Contracheques não encontrados:\n";

// What the guide reads of one employee for the competence (reais).
struct GfipEmployeeValues {
    Money fgtsBase;                 // the sheet's FGTS base without thirteenth instalments (PSAL's
                                    // INSSTOTAL): salary, maternity pay and the vacation's FGTS part
    Money employeeINSS;             // the employee's INSS of the month ("DPRV" VALOR when deducted)
    Money totalINSS;                // the month's total INSS ("DPRV" INSSTOTAL)
    Money vacationINSS;             // INSS of the vacation beginning in the month; zero without one
    Money thirteenth;               // thirteenth-salary instalments paid in the month
    Money thirteenthEmployeeINSS;   // INSS tables of the month on the thirteenth, capped
    Money thirteenthEmployerINSS;   // the employer's rate on the capped thirteenth
    bool recalculated = false;      // a stored figure was missing (a sheet kept without deducting
                                    // the INSS, or an older file): the sheet was calculated again
};

// The employee's values. The stored figures of the sheet are taken as they are; when the sheet
// was kept with the INSS deduction off ("DPRV" missing, as older versions kept it, or marked
// kEmployerPaysEmployeeINSS) or a figure is missing, they come from the sheet's own calculation
// (StoredSheetTaxes), so a month with INSS never shows it empty or zero. `law` is the
// competence's tables and law.
GfipEmployeeValues GfipValuesOf(AppContext& context, int employeeId, const GfipCompetence& competence,
                                const MonthLaw& law);

// The totals of the guide (reais).
struct GfipTotals {
    Money deducted;      // "{CDE}": employee INSS + INSS on the thirteenth + vacation INSS
    Money dueToINSS;     // "{VDPS}": total INSS + employer INSS on the thirteenth
    Money salaries;      // "{SOMA2}": FGTS bases
    Money thirteenths;   // "{SOMA3}"
    Money fgts;          // "{TOTAL}": the FGTS rate on salaries + thirteenths
};

// The guide built from the selection, before it goes into the page.
struct GfipGuide {
    std::string block;                        // "{BLOCO}": the fourteen positions' rows (HTML)
    GfipTotals totals;
    std::vector<std::string> missingSheets;   // checked entries whose sheet is gone
    std::vector<std::string> leftOut;         // checked entries past the fourteenth position
};

// Positions 0 to 13 of `entries`: past the end a blank row, an unchecked entry nothing, a checked
// one its employee's row and its part of the totals. Checked entries past the fourteenth position
// are named in `leftOut` instead of being dropped unseen.
GfipGuide BuildGfip(AppContext& context, const std::string& lineTemplate, const std::vector<GfipEntry>& entries,
                    const GfipCompetence& competence, const MonthLaw& law);

// Puts the guide into the page: "{Compet}", "{BLOCO}", the totals; "{PER}", "{SM4}", "{Md}" and
// "{Mc}" empty.
void FillGfip(DocumentLines& lines, const std::string& competenceText, const GfipGuide& guide);

// The messages after the page is built: the missing sheets in the plain message box after
// kMissingSheetsHeading; the employees left out, named, in the message dialog.
void ReportGfipOmissions(AppContext& context, const GfipGuide& guide);

// "A GFIP tem lugar para 14 empregados..." with the names, one a line.
std::string LeftOutMessage(const std::vector<std::string>& names);

}  // namespace kelvora
