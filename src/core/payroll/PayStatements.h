#pragma once

#include <string>
#include <vector>

#include "common/Money.h"
#include "common/Rate.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "payroll/PayLines.h"
#include "payroll/PayMonth.h"
#include "payroll/PayTaxes.h"

namespace kelvora {

// The statement of the month's single guide (from competence 2015-10) and the explanation of a
// month's figures: documents of the pay window, both read from the month's last tax calculation.
inline constexpr const char* kPayDaeCode = "DAE";
inline constexpr const char* kPayMemoryCode = "MEMO";

// One part of the guide: what it is, on which base, at which rate, how much. A progressive INSS
// has its slices as `details`.
struct GuidePart {
    std::string name;
    Money base;
    Rate rate;
    Money value;
    std::vector<std::string> details;  // "de 0,00 até 1.621,00 × 7,50% = 121,58"
};

// The parts of the month's DAE in the order of its summary: employee INSS, employer INSS, GILRAT,
// the vacation's INSS parts when a vacation begins in the month, FGTS, indemnity fund, IRRF.
std::vector<GuidePart> DaeParts(const PayTaxes& taxes);
Money DaeTotal(const PayTaxes& taxes);
// The FGTS parts of the DAE: the deposit and the indemnity fund, both on the month's FGTS base
// with the thirteenth's instalments.
std::vector<GuidePart> FgtsGuideParts(const PayTaxes& taxes);
// The salário-família paid with the salary, deducted from the DAE as eSocial does: appended to
// `parts` as a negative part when any quota is paid.
void AddFamilyAllowanceDeduction(std::vector<GuidePart>& parts, const FamilyAllowance& family);
// The parts of a guide as the statement's table rows (name, base, rate, value; the details of
// a part in small print below it), and their total: every statement of guides prints them so.
std::string GuidePartRows(const std::vector<GuidePart>& parts);
Money GuidePartsTotal(const std::vector<GuidePart>& parts);

// "{Compet}" "03/2026", "{Vencimento}" the due date, "{LinhasDAE}" the parts as table rows,
// "{TotalDAE}" the total.
void FillPayDae(DocumentLines& lines, const PayTaxes& taxes, int year, int month);

// The same statement for any DAE: its competence text ("03/2026", "13/2025" for the thirteenth's
// own guide), its due date and its parts.
void FillDaeStatement(DocumentLines& lines, const std::vector<GuidePart>& parts, const std::string& competence,
                      DateTime dueDate);

// "{MMMM}" the month, "{Memoria}" every step of the month's figures as HTML paragraphs and tables.
void FillPayMemory(DocumentLines& lines, const PayMonth& month, const PayLines& payLines,
                   const PayTaxes& taxes, bool deductINSS);

// The explanation itself, as HTML (values escaped), for the document and for tests.
std::string CalculationMemoryHtml(const PayMonth& month, const PayLines& payLines, const PayTaxes& taxes,
                                  bool deductINSS);

}  // namespace kelvora
