#pragma once

#include <string>

#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "payroll/PayTaxes.h"
#include "vacations/VacationRecord.h"

namespace kelvora {

class AppContext;

inline constexpr const char* kVacationGuideCode = "CB_DARF_FER";

// From competence 2015-10 the vacation's charges are in the monthly single guide of the month it
// is paid (two days before its start): the guide button shows that month's statement. False
// without a start.
bool VacationGuideIsMonthlyStatement(AppContext& context, const VacationRecord& record);

// The template the guide button opens for the record.
std::string VacationGuideTemplate(AppContext& context, const VacationRecord& record);

// The guide button's caption: "Guia (DAE do mês)" for the month's statement, "IRRF (DARF)" before.
std::string VacationGuideCaption(bool monthlyStatement);

// What the guide prints, gathered before it is requested: the DARF of the vacation's IRRF, or the
// statement of the month paid, whose taxes are those the pay window computes for that month.
struct VacationGuide {
    bool monthlyStatement = false;
    Money irpf;                  // the DARF: the vacation's IRRF, reais
    int year = 0, month = 0;     // the statement: the month paid (0 for the DARF)
    PayTaxes monthTaxes;         // the statement: that month's taxes
};
VacationGuide GatherVacationGuide(AppContext& context, const VacationRecord& record);

// The guide ("CB_DARF_FER"): the DARF, or the month's DAE statement.
void FillVacationGuide(DocumentLines& lines, const VacationGuide& guide);

}  // namespace kelvora
