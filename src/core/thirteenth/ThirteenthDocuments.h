#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Legislation.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TaxGuides.h"
#include "documents/TemplatePaths.h"
#include "documents/DocumentService.h"
#include "payroll/PayStatements.h"
#include "payroll/PayTaxes.h"
#include "thirteenth/ThirteenthCalculation.h"

namespace kelvora {

class AppContext;
class ThirteenthSalary;

// The documents of the thirteenth-salary window: codes and templates.
inline constexpr const char* kThirteenthReceiptCode = "CB_DecTerc";
inline constexpr const char* kThirteenthGpsCode = "CB_GPS_13";
inline constexpr const char* kThirteenthDarfCode = "CB_DARF_13";

// What the two receipts print, from the year's record (money in reais).
struct ThirteenthReceiptData {
    int year = 0;
    Money firstValue;                    // V1: the vacation's advance, or VALOR_PARC1
    std::optional<DateTime> firstDate;   // DATA_PARC1 (none with a vacation's advance)
    std::optional<DateTime> secondDate;  // DATA_PARC2
    bool withoutINSS = false;            // SEM_INSS2 "S"
    Money gross, inss, irrf, net;        // BRUTO, INSS, IRRF, LIQUIDO
};

// The receipts ("CB_DecTerc"): dates in long form ("--??--" while unknown), credits (BRUTO, plus
// the INSS the employer bears), debits (IRRF + INSS + the first instalment), so that credits −
// debits is the net paid with the second instalment.
void FillThirteenthReceipt(DocumentLines& lines, const ThirteenthReceiptData& data);

// The GPS of the thirteenth ("CB_GPS_13", before the single guide): the employee's and the
// employer's INSS, competence 12/year, due `dueDate`; empty below one cent.
GpsValues ThirteenthGpsValues(Money inss, Money employerINSS, int year, DateTime dueDate);

// The DARF of the thirteenth ("CB_DARF_13", before the single guide): the IRRF, empty below one
// cent; no date.
DarfValues ThirteenthDarfValues(Money irrf);

// Under the single guide: the parts of the thirteenth's own DAE (the employee's INSS, the
// employer's and GILRAT on the whole thirteenth; competence "13/year").
std::vector<GuidePart> ThirteenthDaeParts(const ThirteenthAmounts& amounts);
std::string ThirteenthDaeCompetence(int year);

// The template each guide button shows: the GPS and the DARF before the single guide; from it
// the DAE statement (the thirteenth's DAE for the INSS, December's for the IRRF).
const char* ThirteenthGuideTemplate(const LawRules& rules, bool inss);

// What the thirteenth's documents print, gathered from the saved record of the window's year
// before a document is asked for, so that the fillers only fill.
struct ThirteenthDocumentInputs {
    ThirteenthReceiptData receipt;    // the receipts' figures, as stored
    ThirteenthInputs inputs;          // the Memória's months, salaries and dependants
    ThirteenthAmounts amounts;        // the saved record's calculation (the Memória's steps)
    int year = 0;
    LawRules rules;                   // the law of December of the year
    ThirteenthAmounts guideFigures;   // the amounts with the contributions the receipt withheld
    std::optional<PayTaxes> december; // under the single guide: December's DAE as it was paid
};
// Positions the year's record (the window saved it first) and works out every figure above.
ThirteenthDocumentInputs GatherThirteenthDocumentInputs(AppContext& context, ThirteenthSalary& thirteenth);

// Registers the receipt, the Memória and the two guides over `inputs`, which the window gathers
// again before each document and which must outlive the registration.
void RegisterThirteenthDocumentFillers(DocumentService& documents, const ThirteenthDocumentInputs& inputs);

}  // namespace kelvora
