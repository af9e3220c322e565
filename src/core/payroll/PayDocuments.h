#pragma once

#include <array>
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
#include "payroll/PayLines.h"
#include "payroll/PayVacation.h"

namespace kelvora {

class AppContext;
class MonthlyPay;

// The three documents of the pay window: document code and template of each.
inline constexpr const char* kPayReceiptCode = "CCH";
inline constexpr const char* kPayGpsCode = "GPS2";
inline constexpr const char* kPayDarfCode = "DARF";
inline constexpr const char* kPayHelpPage = "help\\AjudaContracheque.html";

// What the pay receipt prints.
struct PayReceiptData {
    int year = 0;
    int month = 0;                 // 1..12
    std::string monthPanel;        // " MARÇO/2011"
    struct Line {
        std::string legend;        // as the screen shows it ("Faltas  (um dia)")
        Money value;               // reais
        bool inBases = false;      // an extra line inside the FGTS base (the working time)
    };
    std::array<Line, kPayLineCount + 1> lines;  // [1..13]
    // The credits and debits outside the thirteen lines, printed after them: the working time,
    // then the salário-família (outside the FGTS base).
    std::vector<Line> extraCredits;
    std::vector<Line> extraDebits;
    std::optional<PayVacation> vacation;        // the vacation beginning in the month
    // What the receipt's own FGTS is computed from; none when the month has no FGTS.
    struct Fgts {
        Rate rate;                 // the FGTS rate of the month
        Money maternityPay;        // the month's maternity pay
        Money firstInstalment;     // the thirteenth's instalment paid in the month (without a vacation)
        Money secondInstalment;    // December: the second instalment
    };
    std::optional<Fgts> fgts;
    DateTime today = 0;            // the receipt's date
};

// The receipt's FGTS: the rate times the credits the "{CLEG}" rows printed among the salary, the
// vacation difference, the medical certificate and the extra credits inside the bases, less the
// absences and the extra debits inside the bases, plus the maternity pay, the vacation's FGTS
// part and the thirteenth's instalments; kept to four decimals.
Money ReceiptFgts(const PayReceiptData& data, Money walkedCredits);

// The pay receipt ("CCH"). Walks the template line by line: "{MMMM}", "{Dia5DoMes}",
// "{Dia5DoMesCorr}", "{Mes}"; each "{CLEG}" takes the next credit line with a value (lines 1 to
// 5, then the extra credits) and its "{VCRE}" prints the value and adds it to the credits;
// "{DLEG}" / "{VDEB}" the same for the debit lines 6 to 13, then the extra debits. A template line
// with "{SEHOUVER}" is printed only when it takes a line (room for the extra lines that a plain
// month leaves out). Then over the whole text the totals, the net in words, the date,
// the vacation block (commented out by "{INICOM}" / "{FIMCOM}" without a vacation) and "{FGTS}"
// (" --- " without FGTS).
void FillPayReceipt(DocumentLines& lines, const PayReceiptData& data);

// The GPS of the month ("GPS2", also the termination's): the total INSS, competence `month`/`year`,
// due on the date of the month's law (the 15th until 2015-05, then the 7th; the first business day
// from it); a zero total prints "0,00".
GpsValues PayGpsValues(Money totalINSS, int year, int month, const LawRules& rules);

// The DARF of the month ("DARF"): the IRPF withheld ("0,00" when none), no date.
DarfValues PayDarfValues(Money irpf);

// The receipt's data from the pay window's state after its last tax calculation.
PayReceiptData PayReceiptDataOf(const MonthlyPay& pay, DateTime today);

// Registers the fillers of the receipt, the GPS, the DARF, the DAE statement, the explanation, the
// cash transport voucher's receipt and the yearly income statement (of the year of the month shown)
// with the context's documents; each reads `pay` at the moment of
// the request. The receipt in December, for a month with FGTS, warns when the year's
// thirteenth-salary row or its second instalment is missing.
void RegisterPayDocumentFillers(AppContext& context, const MonthlyPay& pay);

}  // namespace kelvora
