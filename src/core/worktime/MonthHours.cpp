#include "worktime/MonthHours.h"

#include "common/Formats.h"

namespace kelvora {

void MonthHours::Add(const DayHours& day)
{
    worked += day.worked;
    normal += day.normal;
    overtime += day.overtime;
    overtimeNight += day.overtimeNight;
    restDay += day.restDay;
    restDayNight += day.restDayNight;
    night += day.night;
    travel += day.travel;
    missing += day.missing;
}

DayKind DayKindFor(const WorkSchedule& schedule, DateTime date)
{
    const DayKind kind = DayKindOf(date);
    if (kind == DayKind::Sunday && schedule.kind != ScheduleKind::TwelveByThirtySix && schedule.dayMinutes[0] > 0)
        return DayKind::WorkingDay;
    return kind;
}

MonthComputation ComputeMonthHours(const WorkSchedule& schedule, int year, int month,
                                   const std::map<int, RecordedDay>& days)
{
    MonthComputation result;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const DateTime date = EncodeDate(year, month, d);
        WorkDay day;
        day.scheduledMinutes = ScheduledMinutes(schedule, date);
        day.kind = DayKindFor(schedule, date);
        day.regime = schedule.kind;
        if (const auto typed = days.find(d); typed != days.end()) {
            const DaySpans spans = SpansOfDay(typed->second.times);
            if (!spans.error.empty()) {
                result.error = "Dia " + PadNumber(d, 2) + "/" + PadNumber(month, 2) + ": " + spans.error;
                result.hours = {};
                return result;
            }
            day.spans = spans.spans;
            day.travel = typed->second.travel;
            day.restCompensated = typed->second.restCompensated;
            if (typed->second.excused) day.scheduledMinutes = 0;
        }
        const DayHours hours = ComputeDayHours(day);
        result.hours.Add(hours);
        if (hours.beyondPartTimeLimit) result.hours.daysBeyondPartTimeLimit.push_back(d);
    }
    return result;
}

}  // namespace kelvora
