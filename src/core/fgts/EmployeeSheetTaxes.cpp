#include "fgts/EmployeeSheetTaxes.h"

#include <array>
#include <string>
#include <utility>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "fgts/SheetRows.h"
#include "occurrences/OccurrenceYear.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

namespace {

// Makes `employeeId` the current employee for the life of the object, then puts back the former
// one with its current rows and the filters the tables had.
class EmployeeFocus {
public:
    EmployeeFocus(AppContext& context, int employeeId)
        : context_(context), formerEmployee_(context.selection.CurrentEmployee)
    {
        for (std::size_t i = 0; i < cursors_.size(); ++i)
            filters_[i] = {cursors_[i]->Filter(), cursors_[i]->Filtered()};
        context_.selection.CurrentEmployee = employeeId;
        context_.selection.PositionCurrentRows();
    }

    ~EmployeeFocus()
    {
        context_.selection.CurrentEmployee = formerEmployee_;
        context_.selection.PositionCurrentRows();
        for (std::size_t i = 0; i < cursors_.size(); ++i) {
            cursors_[i]->SetFilter(filters_[i].first);
            cursors_[i]->SetFiltered(filters_[i].second);
        }
    }

    EmployeeFocus(const EmployeeFocus&) = delete;
    EmployeeFocus& operator=(const EmployeeFocus&) = delete;

private:
    AppContext& context_;
    int formerEmployee_;
    std::array<Cursor*, 6> cursors_{&context_.DM.tblCONTRATO, &context_.DM.tblFERIAS, &context_.DM.tblDECTERC,
                                    &context_.DM.tblFOLHA,    &context_.DM.tblOCORRENCIAS,
                                    &context_.DM.tblRESCISAO};
    std::array<std::pair<std::string, bool>, 6> filters_;
};

}  // namespace

std::optional<PayTaxes> StoredSheetTaxes(AppContext& context, int employeeId, int year, int month)
{
    const std::string key = CompetenceKey(year, month);
    if (!HasPaySheet(context.DM.tblFOLHA, employeeId, key)) return std::nullopt;

    EmployeeFocus focus(context, employeeId);
    context.selection.FilterPayLines(key);
    StoredPaySheet sheet = LoadPaySheet(context, key);

    // What CalculateTaxes reads of the month, as the pay window prepares it.
    PayMonth payMonth;
    payMonth.year = year;
    payMonth.month = month;
    payMonth.key = key;
    payMonth.daysInMonth = DaysInMonth(year, month);
    payMonth.salary = context.selection.SalaryAtDate(EncodeDate(year, month, payMonth.daysInMonth));
    OccurrenceYear grid(context);
    payMonth.counts = grid.MonthOccurrenceSummary(year, month);
    payMonth.workTime = sheet.workTime;  // as the sheet kept them

    return CalculateTaxes(context, payMonth, sheet.lines, sheet.deductINSS, false);
}

}  // namespace kelvora
