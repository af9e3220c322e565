#include "occurrences/OccurrenceYear.h"

#include <algorithm>
#include <functional>

#include "app/AppContext.h"
#include "occurrences/OccurrenceScan.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/PeriodEntry.h"

namespace kelvora {

namespace {

constexpr int kCountingCells = 15;  // cells a month needs to count for the thirteenth salary

DateTime LastDayOfMonth(DateTime day)
{
    const CalendarDate date = DecodeDate(day);
    return EncodeDate(date.year, date.month, DaysInMonth(date.year, date.month));
}

bool CountsForThirteenth(int state)
{
    return state == kOrdinaryDay || state == kMedicalCertificate || state == kUnjustifiedAbsence
           || state == kVacation;
}

bool InGrid(int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool BeforeAdmissionIn(DateTime admissionDay, int year, int month, int day)
{
    if (admissionDay == 0) return false;
    const CalendarDate admission = DecodeDate(admissionDay);
    if (admission.year != year) return false;
    return month < admission.month || (month == admission.month && day < admission.day);
}

// The thirteenth's months of a year, from the month of the later of 1 January and the admission,
// over the states of cells 1-31 of each month.
ThirteenthMonthCount CountThirteenthMonths(int year, DateTime admission, const std::function<int(int, int)>& state)
{
    ThirteenthMonthCount count;
    if (admission > EncodeDate(year, 12, 31)) return count;
    const int firstMonth = MonthOf(std::max(EncodeDate(year, 1, 1), admission));
    for (int month = firstMonth; month <= 12; ++month) {
        int cells = 0;
        int cellsWithMaternity = 0;
        for (int day = 1; day <= 31; ++day) {
            const int cell = state(month, day);
            if (CountsForThirteenth(cell)) {
                ++cells;
                ++cellsWithMaternity;
            } else if (cell == kMaternityLeave) {
                ++cellsWithMaternity;
            }
        }
        if (cells >= kCountingCells) ++count.months;
        if (cellsWithMaternity >= kCountingCells) ++count.monthsWithMaternity;
    }
    return count;
}

// A contract day without occurrences, or not a contract day.
int PlainState(DateTime admission, int year, int month, int day)
{
    return day <= DaysInMonth(year, month) && !BeforeAdmissionIn(admission, year, month, day) ? kOrdinaryDay
                                                                                              : kNotContractDay;
}

}  // namespace

ThirteenthMonthCount ThirteenthMonthsWithoutOccurrences(DateTime admission, int year)
{
    admission = DateOnly(admission);
    return CountThirteenthMonths(year, admission,
                                 [&](int month, int day) { return PlainState(admission, year, month, day); });
}

OccurrenceYear::OccurrenceYear(AppContext& context) : context_(context)
{
}

bool OccurrenceYear::BeforeAdmission(int month, int day) const
{
    return BeforeAdmissionIn(admission_, year_, month, day);
}

void OccurrenceYear::BuildOccurrenceYear(int year)
{
    year_ = static_cast<std::uint16_t>(year);
    today_ = context_.clock.Today();
    const DateTime endOfThisMonth = LastDayOfMonth(today_);
    const Cursor& contract = context_.DM.tblCONTRATO;
    admission_ = contract.IsEmpty() || contract.IsNull("ADMISSAO")
        ? 0 : DateOnly(contract.AsDate("ADMISSAO"));
    const DateTime firstOfYear = EncodeDate(year, 1, 1);

    periodList_.assign(1, std::string());
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            states_[month][day] = PlainState(admission_, year, month, day);
            indexes_[month][day] = 0;
        }
    }

    Cursor& rows = EmployeeOccurrences(context_);

    // A leave begun before the year and still running on 1 January.
    struct Running {
        int type;
        DateTime start;
        std::optional<DateTime> end;
    };
    std::optional<Running> running;
    for (; !rows.Eof(); rows.Next()) {
        const DateTime start = rows.AsDate("DATA");
        if (start < admission_) continue;
        if (start > endOfThisMonth) break;
        const int type = rows.AsInteger("TIPO");
        if (!IsLeaveType(type)) continue;
        const std::optional<DateTime> end =
            rows.IsNull("DATA_FIM") ? std::nullopt : std::optional(DateOnly(rows.AsDate("DATA_FIM")));
        if (start <= firstOfYear && firstOfYear <= end.value_or(endOfThisMonth)) {
            running = Running{type, start, end};
            break;
        }
    }
    if (running) MarkOccurrencePeriod(1, 1, running->type, running->start, running->end);

    // The leaves and absences starting in the year.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const DateTime start = rows.AsDate("DATA");
        if (start > endOfThisMonth) break;
        if (start < firstOfYear) continue;
        const int type = rows.AsInteger("TIPO");
        if (!IsGridType(type)) continue;
        if (YearOf(start) > year) break;
        std::optional<DateTime> end;
        if (!rows.IsNull("DATA_FIM")) end = DateOnly(rows.AsDate("DATA_FIM"));
        else if (type == kUnjustifiedAbsence) end = start;
        MarkOccurrencePeriod(DayOf(start), MonthOf(start), type, start, end);
    }
}

void OccurrenceYear::MarkOccurrencePeriod(int startDay, int startMonth, int type, DateTime start,
                                          std::optional<DateTime> end)
{
    periodList_.push_back(PeriodEntryText(type, start, end));
    const int index = static_cast<int>(periodList_.size()) - 1;

    DateTime last = end.value_or(today_);
    if (YearOf(last) > year_) last = EncodeDate(year_, 12, 31);
    // An end before the grid's year (a mistyped end date) would otherwise be read as a month of
    // this year.
    if (YearOf(last) < year_) return;
    const int endMonth = MonthOf(last);
    const int endDay = DayOf(last);

    int absencesInLeave = 0;
    for (int month = std::max(startMonth, 1); month <= endMonth; ++month) {
        const int firstDay = month == startMonth ? startDay : 1;
        const int lastDay = month == endMonth ? endDay : 31;
        for (int day = std::max(firstDay, 1); day <= lastDay; ++day) {
            if (BeforeAdmission(month, day)) continue;
            if (type == kUnjustifiedAbsence && IsLeaveType(states_[month][day])) ++absencesInLeave;
            states_[month][day] = type;
            indexes_[month][day] = index;
        }
    }
    if (absencesInLeave > 0) {
        context_.messages.ShowMsg("Registros de faltas dentro de períodos de afastamento!\n"
                                  "Número de faltas nessa situação: "
                                  + std::to_string(absencesInLeave));
    }
}

MonthOccurrenceCounts OccurrenceYear::MonthOccurrenceSummary(int year, int month)
{
    BuildOccurrenceYear(year);
    MonthOccurrenceCounts counts;
    if (month < 1 || month > 12) return counts;
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const int state = states_[month][day];
        if (state == kOrdinaryDay) ++counts.ordinaryDays;
        else if (state == kMaternityLeave) ++counts.maternityDays;
        else if (state == kMedicalCertificate) ++counts.medicalCertificateDays;
        else if (state == kUnjustifiedAbsence) ++counts.absenceDays;
        if (IsLeaveType(state)) counts.hasLeave = true;
    }
    return counts;
}

ThirteenthMonthCount OccurrenceYear::ThirteenthMonths(int year)
{
    BuildOccurrenceYear(year);
    return CountThirteenthMonths(year, admission_, [this](int month, int day) { return states_[month][day]; });
}

int OccurrenceYear::DayState(int month, int day) const
{
    return InGrid(month, day) ? states_[month][day] : kNotContractDay;
}

int OccurrenceYear::PeriodIndex(int month, int day) const
{
    return InGrid(month, day) ? indexes_[month][day] : 0;
}

const std::string& OccurrenceYear::DayPeriod(int month, int day) const
{
    const int index = PeriodIndex(month, day);
    return periodList_[static_cast<std::size_t>(index) < periodList_.size() ? index : 0];
}

}  // namespace kelvora
