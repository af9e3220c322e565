#include "vacations/VacationFlow.h"

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/OccurrenceYear.h"
#include "vacations/VacationDaysLeft.h"
#include "vacations/VacationSources.h"
#include "vacations/VacationVariablePay.h"

namespace kelvora {

namespace {

// Sets SilentDelete for the life of the guard and puts back what it was.
class SilentDeletion {
public:
    explicit SilentDeletion(TDM& dm) : dm_(dm), was_(dm.SilentDelete) { dm_.SilentDelete = true; }
    ~SilentDeletion() { dm_.SilentDelete = was_; }
    SilentDeletion(const SilentDeletion&) = delete;
    SilentDeletion& operator=(const SilentDeletion&) = delete;

private:
    TDM& dm_;
    bool was_;
};

int Dependants(AppContext& context)
{
    const Cursor& employee = context.DM.tblDOM;
    return employee.IsEmpty() ? 0 : employee.AsInteger("NUM_DEP");
}

}  // namespace

VacationInputs GatherVacationInputs(AppContext& context, const VacationRecord& record, DateTime concessionEnd)
{
    VacationSources sources;
    sources.salaryAt = [&context](DateTime day) { return context.selection.SalaryAtDate(day); };
    sources.tablesOf = [&context](int year, int month) { return ReadMonthLaw(context, year, month).tables; };
    sources.rulesOf = [&context](int year, int month) { return ReadMonthLaw(context, year, month).rules; };
    sources.thirteenthMonths = [&context](int year) { return OccurrenceYear(context).ThirteenthMonths(year).months; };
    sources.dependants = Dependants(context);
    sources.dueDays = EmployeePeriodDaysDue(context, record.period);
    sources.variablePay = [&context](int period, Money salary) { return GatherVacationVariablePay(context, period, salary); };
    return VacationInputsFrom(record, concessionEnd, sources);
}

VacationAmounts CalculateVacation(AppContext& context, VacationRecord& record, DateTime concessionEnd)
{
    const VacationInputs in = GatherVacationInputs(context, record, concessionEnd);
    const VacationAmounts amounts = CalculateVacationAmounts(in);
    record.salario = in.salary;
    record.Take(amounts);
    return amounts;
}

bool PutVacationOccurrence(AppContext& context, const VacationRecord& record)
{
    Cursor& rows = context.DM.tblOCORRENCIAS;
    const Value employee = Value::Int(context.selection.CurrentEmployee);
    context.selection.FilterOccurrences(kVacation);
    {
        SilentDeletion silent(context.DM);
        if (rows.Locate("ID_DOM;TIPO;IDFER", {employee, Value::Int(kVacation), Value::Int(record.id)})) {
            if (!rows.Delete()) return false;
        }
    }
    bool ok = rows.Insert() && rows.SetInteger("ID_DOM", context.selection.CurrentEmployee)
              && rows.SetDate("DATA", record.start) && rows.SetInteger("TIPO", kVacation)
              && rows.SetText("DESCRICAO", "Férias") && rows.SetDate("DATA_FIM", record.LastDay())
              && rows.SetMoney("VALOR", Money()) && rows.SetInteger("IDFER", record.id) && rows.Post();
    if (!ok) rows.Cancel();
    context.selection.FilterOccurrences(-1);
    return ok;
}

bool DeleteVacationOccurrences(AppContext& context, int vacationId)
{
    Cursor& rows = context.DM.tblOCORRENCIAS;
    const Value employee = Value::Int(context.selection.CurrentEmployee);
    context.selection.FilterOccurrences(-1);
    bool ok = true;
    {
        SilentDeletion silent(context.DM);
        while (ok && rows.Locate("ID_DOM;IDFER", {employee, Value::Int(vacationId)})) {
            ok = static_cast<bool>(rows.Delete());
        }
    }
    return ok && static_cast<bool>(context.DM.SaveTable(rows));
}

}  // namespace kelvora
