#include "vacations/VacationDaysLeft.h"

#include "app/AppContext.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationDaysDue.h"

namespace kelvora {

std::vector<PeriodDaysLeft> VacationDaysLeftFrom(DateTime admission, DateTime date,
                                                 const std::map<int, std::vector<VacationPart>>& parts, double weeklyHours)
{
    std::vector<PeriodDaysLeft> periods;
    admission = DateOnly(admission);
    if (admission <= 0) return periods;
    const DateTime day = DateOnly(date);
    for (int i = 0;; ++i) {
        const DateTime next = IncMonth(admission, 12 * (i + 1));
        if (next > day) break;
        PeriodDaysLeft p;
        p.period = i + 1;
        p.start = IncMonth(admission, 12 * i);
        p.end = next - 1;
        p.concessionEnd = IncMonth(admission, 12 * (i + 2)) - 1;
        p.dueDays = PeriodDaysDue(weeklyHours, p.end);
        const auto found = parts.find(p.period);
        p.daysLeft = p.dueDays - (found == parts.end() ? 0 : DaysUsed(found->second));
        if (p.daysLeft < 0) p.daysLeft = 0;
        periods.push_back(p);
    }
    return periods;
}

std::vector<int> VestedDays(const std::vector<PeriodDaysLeft>& periods)
{
    std::vector<int> days;
    for (const PeriodDaysLeft& period : periods)
        if (period.daysLeft > 0) days.push_back(period.daysLeft);
    return days;
}

std::map<int, std::vector<VacationPart>> RecordedVacationParts(AppContext& context)
{
    std::map<int, std::vector<VacationPart>> parts;
    // The whole table as held, without moving the cursor, which the window may hold in edit.
    const Table& table = context.DM.tblFERIAS.Data();
    const auto field = [&table](const char* name) { return table.FieldIndex(name); };
    const int id = field("ID"), idDom = field("ID_DOM"), period = field("PER_AQUIS"), start = field("DATAINI"),
              days = field("DIAS"), abono = field("COM_ABONO"), sold = field("DIAS_ABONO");
    if (id < 0 || idDom < 0 || period < 0 || start < 0 || days < 0 || abono < 0 || sold < 0) return parts;
    const auto at = [](const Row& row, int index) -> const Value& { return row[static_cast<std::size_t>(index)]; };
    for (const Row& row : table.rows) {
        if (at(row, idDom).IsNull() || at(row, period).IsNull()) continue;
        if (at(row, idDom).AsInteger() != context.selection.CurrentEmployee) continue;
        VacationPart part;
        part.id = at(row, id).AsInteger();
        part.start = at(row, start).IsNull() ? 0 : DateOnly(at(row, start).AsDate());
        part.restDays = at(row, days).IsNull() ? 30 : at(row, days).AsInteger();
        const bool withAbono = !at(row, abono).IsNull() && at(row, abono).AsText() == "S";
        part.soldDays = withAbono ? (at(row, sold).IsNull() ? 10 : at(row, sold).AsInteger()) : 0;
        parts[at(row, period).AsInteger()].push_back(part);
    }
    return parts;
}

std::vector<PeriodDaysLeft> VacationDaysLeft(AppContext& context, DateTime date)
{
    return VacationDaysLeftFrom(context.selection.AdmissionDate, date, RecordedVacationParts(context),
                                context.selection.WeeklyHours);
}

int EmployeePeriodDaysDue(AppContext& context, int period)
{
    const DateTime admission = DateOnly(context.selection.AdmissionDate);
    return PeriodDaysDue(context.selection.WeeklyHours, AcquisitionPeriodEnd(admission, period));
}

}  // namespace kelvora
