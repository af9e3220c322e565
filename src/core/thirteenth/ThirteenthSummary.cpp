#include "thirteenth/ThirteenthSummary.h"

#include "app/AppContext.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"

namespace kelvora {

std::vector<ThirteenthSummaryRow> ThirteenthSummary(AppContext& context, const VacationAdvanceLookup& lookup)
{
    const Selection& selection = context.selection;
    const int current = YearOf(selection.Today);
    int firstYear = selection.AdmissionDate != 0 ? YearOf(selection.AdmissionDate) : current;
    if (firstYear < 1950) firstYear = 2000;
    if (firstYear > current) firstYear = current;

    std::vector<ThirteenthSummaryRow> rows;
    Cursor& records = context.DM.tblDECTERC;
    for (int year = firstYear; year <= current; ++year) {
        ThirteenthSummaryRow row;
        row.year = year;
        if (records.Locate("ID_DOM;ANO", {Value::Int(selection.CurrentEmployee), Value::Int(year)})) {
            const auto date = [&](const char* field) {
                return records.IsNull(field) ? std::string() : DateOrBlank(DateOnly(records.AsDate(field)));
            };
            const auto amount = [&](const char* field) { return records.IsNull(field) ? Money() : records.AsMoney(field); };
            row.firstDate = date("DATA_PARC1");
            row.firstValue = MoneyText(amount("VALOR_PARC1"));
            row.secondDate = date("DATA_PARC2");
            row.secondValue = MoneyText(amount("VALOR_PARC2"));
            row.total = MoneyText(amount("VALOR_PARC1") + amount("VALOR_PARC2"));
        }
        if (const std::optional<VacationAdvance> advance = lookup(year)) {
            row.firstDate = DateOrBlank(advance->start);
            row.firstValue = MoneyText(advance->amount);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace kelvora
