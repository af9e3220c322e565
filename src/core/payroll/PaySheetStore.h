#pragma once

#include <string>
#include <vector>

#include "payroll/ExtraPayLines.h"
#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"
#include "payroll/PayTaxes.h"

namespace kelvora {

class AppContext;

// The stored pay sheet of the current employee for one month: the rows of tblFOLHA with the
// employee's ID_DOM and MES = the month key. A sheet is stored when its row "-SB-" exists.
inline constexpr const char* kSheetMarkerLegend = "-SB-";
// LEGENDA of the row of the salário-família paid with the sheet (VALOR the quotas' total, PARAM1
// their number); a sheet without quotas has none.
inline constexpr const char* kFamilyAllowanceLegend = "PSFM";
// LEGENDA of the row of the month's transport fares paid in cash (VALOR the fares); none when the
// voucher is not paid in cash.
inline constexpr const char* kCashFaresLegend = "PVTD";
// PARAM2 of the "DPRV" row when the employer does not deduct the employee's INSS from the pay.
inline constexpr int kEmployerPaysEmployeeINSS = 1;

// A sheet as read back from its rows.
struct StoredPaySheet {
    bool stored = false;      // the row "-SB-" exists
    bool deductINSS = true;   // the row "DPRV" exists with a value above zero (on without a sheet)
    PayLines lines;           // values, days and bases of the rows found; the typed legends of
                              // the free lines; every other line zero with its default legend
    std::vector<ExtraPayLine> workTime;  // the working-time rows found (kWorkTimeRowCodes), in
                                         // that order; none in a sheet stored without them
};

// Reads the sheet of `monthKey`.
StoredPaySheet LoadPaySheet(AppContext& context, const std::string& monthKey);

// Deletes every row of the sheet of `monthKey`, without the deletion question. With `writeFile`
// the table file is written at once, so the deletion is on disk even if nothing follows.
void DeletePaySheetRows(AppContext& context, const std::string& monthKey, bool writeFile = true);

// Replaces the sheet of the month by new rows: "-SB-" (the month's salary), the occurrence marker
// when due, then one row per line whose value is at least one cent, and always "PSAL" and "DPRV"
// (the latter with PARAM2 kEmployerPaysEmployeeINSS when `deductINSS` is off). Each row
// carries the line's value, days (PARAM1) and base and its legend as shown, trimmed; "DPRV" also
// the month's total INSS and "PSAL" the FGTS base, in INSSTOTAL. The values are the lines'
// `value`s (the caller reads them from the fields). Then a row per credit and debit outside the
// lines (ExtraPayLinesOf): LEGENDA its code, VALOR, PARAM1 its quantity, DESCRICAO its legend.
void WritePaySheetRows(AppContext& context, const PayMonth& month, const PayLines& lines,
                       const PayTaxes& taxes, bool deductINSS);

// The month's transport fares paid in cash, stored with the sheet of `monthKey`; zero without.
Money LoadCashFares(AppContext& context, const std::string& monthKey);

// Adds the row of the fares paid in cash to the sheet just written (nothing below one cent).
void WriteCashFaresRow(AppContext& context, const std::string& monthKey, Money fares);

}  // namespace kelvora
