/*
 * Runs each day of a month through ComputeDayHours against the schedule and sums the results. A
 * day's kind comes from the calendar, adjusted for a schedule that works Sundays. Typed times are
 * turned into spans first, so one bad entry stops the whole month.
 */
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
    // A Sunday with minutes at dayMinutes[0] is an ordinary working day; under 12×36 the kind is
    // left as the calendar gives it.
    if (kind == DayKind::Sunday && schedule.kind != ScheduleKind::TwelveByThirtySix && schedule.dayMinutes[0] > 0)
        return DayKind::WorkingDay;
    return kind;
}

DayComputation ComputeRecordedDay(const WorkSchedule& schedule, DateTime date, const RecordedDay* recorded)
{
    DayComputation result;
    WorkDay day;
    day.scheduledMinutes = ScheduledMinutes(schedule, date);
    day.kind = DayKindFor(schedule, date);
    day.regime = schedule.kind;
    if (recorded) {
        const DaySpans spans = SpansOfDay(recorded->times);
        if (!spans.error.empty()) {
            result.error = "Dia " + PadNumber(DayOf(date), 2) + "/" + PadNumber(MonthOf(date), 2) + ": " + spans.error;
            return result;
        }
        day.spans = spans.spans;
        day.travel = recorded->travel;
        day.restCompensated = recorded->restCompensated;
        // An excused day owes nothing, so any minutes worked on an excused working day all become
        // overtime.
        if (recorded->excused) day.scheduledMinutes = 0;
    }
    result.hours = ComputeDayHours(day);
    return result;
}

MonthComputation ComputeMonthHours(const WorkSchedule& schedule, int year, int month,
                                   const std::map<int, RecordedDay>& days)
{
    MonthComputation result;
    // Every calendar day is computed, so a day absent from `days` still owes its schedule as
    // missing; keys outside the month are ignored.
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const auto typed = days.find(d);
        const DayComputation day =
            ComputeRecordedDay(schedule, EncodeDate(year, month, d), typed != days.end() ? &typed->second : nullptr);
        if (!day.error.empty()) {
            result.error = day.error;
            result.hours = {};
            return result;
        }
        result.hours.Add(day.hours);
        if (day.hours.beyondPartTimeLimit) result.hours.daysBeyondPartTimeLimit.push_back(d);
    }
    return result;
}

}  // namespace kelvora
