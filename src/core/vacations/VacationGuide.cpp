#include "vacations/VacationGuide.h"

#include "app/MonthLaw.h"
#include "documents/TaxGuides.h"
#include "documents/TemplatePaths.h"
#include "payroll/MonthTaxes.h"
#include "payroll/PayStatements.h"
#include "vacations/VacationCalculation.h"
#include "vacations/VacationDocuments.h"

namespace kelvora {

bool VacationGuideIsMonthlyStatement(AppContext& context, const VacationRecord& record)
{
    if (record.start <= 0) return false;
    const DateTime paid = VacationPaymentDate(record.start);
    return ReadMonthLaw(context, YearOf(paid), MonthOf(paid)).rules.SingleGuide();
}

std::string VacationGuideTemplate(AppContext& context, const VacationRecord& record)
{
    return VacationGuideIsMonthlyStatement(context, record) ? kPayDaeTemplate : kDarfTemplate;
}

std::string VacationGuideCaption(bool monthlyStatement)
{
    return monthlyStatement ? "Guia (DAE do mês)" : "IRRF (DARF)";
}

VacationGuide GatherVacationGuide(AppContext& context, const VacationRecord& record)
{
    VacationGuide guide;
    guide.irpf = record.irpf;
    guide.monthlyStatement = VacationGuideIsMonthlyStatement(context, record);
    if (guide.monthlyStatement) {
        const DateTime paid = VacationPaymentDate(record.start);
        guide.year = YearOf(paid);
        guide.month = MonthOf(paid);
        guide.monthTaxes = MonthTaxesAsPaid(context, guide.year, guide.month);
    }
    return guide;
}

void FillVacationGuide(DocumentLines& lines, const VacationGuide& guide)
{
    if (guide.monthlyStatement)
        FillPayDae(lines, guide.monthTaxes, guide.year, guide.month);
    else
        FillDarf(lines, VacationDarfValues(guide.irpf));
}

}  // namespace kelvora
