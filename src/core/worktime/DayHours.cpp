/*
 * Splits a day's worked spans into the pay's categories. Night stretches come from NightPeriod,
 * and an uncompensated rest day worked goes wholly to restDay. Otherwise the first scheduled
 * minutes are normal and the rest overtime, whose night part is found by clipping the spans past
 * the schedule.
 */
#include "worktime/DayHours.h"

#include <algorithm>

#include "worktime/NightPeriod.h"

namespace kelvora {

namespace {

// The spans from the moment `minutes` of work have been done.
std::vector<WorkedSpan> SpansAfter(const std::vector<WorkedSpan>& spans, int minutes)
{
    // Example: spans 08:00–12:00 and 13:00–18:00 with minutes 480: the first span is used up (240
    // done), the second starts 240 minutes in, leaving 17:00–18:00. Zero or negative minutes keep
    // every span whole.
    std::vector<WorkedSpan> after;
    int done = 0;
    for (const WorkedSpan& span : spans) {
        const int start = span.start + std::clamp(minutes - done, 0, span.Minutes());
        if (start < span.end) after.push_back({start, span.end});
        done += span.Minutes();
    }
    return after;
}

bool PaidDouble(const WorkDay& day)
{
    return day.kind != DayKind::WorkingDay && day.regime != ScheduleKind::TwelveByThirtySix && !day.restCompensated;
}

}  // namespace

DayHours ComputeDayHours(const WorkDay& day)
{
    DayHours hours;
    hours.worked = WorkedMinutes(day.spans);
    const std::vector<WorkedSpan> night =
        NightStretches(day.spans, day.regime != ScheduleKind::TwelveByThirtySix);
    hours.night = MinutesWithin(day.spans, night);
    if (day.travel) hours.travel = hours.worked;

    if (PaidDouble(day)) {
        hours.restDay = hours.worked;
        hours.restDayNight = hours.night;
        return hours;
    }
    // A rest day compensated by another day off pays its hours as ordinary ones.
    const int scheduled = day.kind != DayKind::WorkingDay && day.regime != ScheduleKind::TwelveByThirtySix
                              ? hours.worked
                              : day.scheduledMinutes;
    hours.normal = std::min(hours.worked, scheduled);
    hours.missing = scheduled - hours.normal;
    hours.overtime = hours.worked - hours.normal;
    // Example: 480 scheduled, 14:00–23:00 worked: 60 overtime, all of it 22:00–23:00, so
    // overtimeNight is 60.
    hours.overtimeNight = MinutesWithin(SpansAfter(day.spans, scheduled), night);
    if (day.regime == ScheduleKind::PartTime)
        hours.beyondPartTimeLimit = hours.overtime > kPartTimeExtraLimit || hours.worked > kPartTimeDayLimit;
    return hours;
}

}  // namespace kelvora
