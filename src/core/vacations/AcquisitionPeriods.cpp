#include "vacations/AcquisitionPeriods.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"

namespace kelvora {

namespace {

constexpr int kMaxPeriods = 99;

}  // namespace

bool AcquisitionPeriodList::OpenBefore(int index) const
{
    for (int i = 0; i < index && i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)].open) return true;
    }
    return false;
}

AcquisitionPeriodList BuildAcquisitionPeriods(DateTime admission, DateTime today, const std::set<int>& registered)
{
    AcquisitionPeriodList list;
    admission = DateOnly(admission);
    today = DateOnly(today);
    DateTime start = admission;
    while (admission > 0 && start < today && static_cast<int>(list.entries.size()) < kMaxPeriods) {
        AcquisitionPeriod period;
        period.number = static_cast<int>(list.entries.size()) + 1;
        period.start = start;
        period.concessionStart = IncMonth(start, 12);
        period.end = period.concessionStart - 1;
        period.concessionEnd = IncMonth(period.concessionStart, 12) - 1;
        period.open = !registered.contains(period.number);
        list.entries.push_back(period);
        start = period.concessionStart;
    }
    if (list.entries.empty()) return list;
    list.current = static_cast<int>(list.entries.size()) - 1;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (list.entries[i].open) {
            list.current = static_cast<int>(i);
            break;
        }
    }
    return list;
}

std::set<int> RegisteredVacationPeriods(AppContext& context)
{
    std::set<int> registered;
    // The whole table as held (posted rows, saved or not), without moving the cursor, which the
    // window may hold in edit.
    const Table& table = context.DM.tblFERIAS.Data();
    const int idDom = table.FieldIndex("ID_DOM");
    const int period = table.FieldIndex("PER_AQUIS");
    if (idDom < 0 || period < 0) return registered;
    for (const Row& row : table.rows) {
        if (row[static_cast<std::size_t>(idDom)].IsNull() || row[static_cast<std::size_t>(period)].IsNull()) continue;
        if (row[static_cast<std::size_t>(idDom)].AsInteger() != context.selection.CurrentEmployee) continue;
        registered.insert(row[static_cast<std::size_t>(period)].AsInteger());
    }
    return registered;
}

AcquisitionPeriodList AcquisitionPeriods(AppContext& context)
{
    const Selection& selection = context.selection;
    return BuildAcquisitionPeriods(selection.AdmissionDate, context.clock.Today(),
                                   RegisteredVacationPeriods(context));
}

int DaysBeyondConcession(int days, DateTime concessionEnd, DateTime start)
{
    const double beyond = (DateOnly(start) + days - 1) - DateOnly(concessionEnd);
    const int whole = static_cast<int>(std::trunc(beyond));
    return std::clamp(whole, 0, 30);
}

int ProportionalMonths(DateTime start, DateTime end)
{
    if (end <= start) return 0;
    int n = static_cast<int>(std::trunc(end - start)) / 30;
    DateTime m = IncMonth(start, n);
    // The first estimate can be one month too many; it is corrected once.
    if (m > end) {
        --n;
        m = IncMonth(start, n);
    }
    return end > m + 13 ? n + 1 : n;
}

DateTime AcquisitionPeriodEnd(DateTime admission, int number)
{
    return IncMonth(admission, 12 * number) - 1;
}

DateTime RunningAcquisitionPeriodEnd(DateTime admission, DateTime day)
{
    int number = 1;
    while (AcquisitionPeriodEnd(admission, number) < day) ++number;
    return AcquisitionPeriodEnd(admission, number);
}

PendingVacationResult PendingVacationFrom(DateTime admission, const std::set<int>& registered, DateTime date)
{
    PendingVacationResult result;
    const DateTime day = DateOnly(date);
    admission = DateOnly(admission);
    if (admission <= 0) return result;
    for (int i = 0;; ++i) {
        const DateTime start = IncMonth(admission, 12 * i);
        if (start > day) break;
        if (registered.contains(i + 1)) continue;
        if (day >= IncMonth(admission, 12 * (i + 1))) {
            ++result.completePeriods;
        } else {
            result.proportionalMonths = ProportionalMonths(start, day);
        }
    }
    return result;
}

PendingVacationResult PendingVacation(AppContext& context, DateTime date)
{
    return PendingVacationFrom(context.selection.AdmissionDate, RegisteredVacationPeriods(context), date);
}

}  // namespace kelvora
