#include "worktime/WorkSchedule.h"

#include <cmath>

#include "common/Formats.h"

namespace kelvora {

namespace {

constexpr int kFullWeek = 44 * 60;
constexpr int kFullDivisor = 220 * 60;
// A day of a full-time schedule under a written compensation agreement: 8 hours plus the 2 that
// make up a day off in the week.
constexpr int kFullDayLimit = 10 * 60;

std::string HoursText(int minutes)
{
    return std::to_string(minutes / 60) + (minutes % 60 ? "h" + PadNumber(minutes % 60, 2) : " horas");
}

}  // namespace

int WorkSchedule::WeekMinutes() const
{
    int total = 0;
    for (int minutes : dayMinutes) total += minutes;
    return total;
}

WorkSchedule FullTimeSchedule()
{
    WorkSchedule schedule;
    schedule.dayMinutes = {0, 480, 480, 480, 480, 480, 240};
    return schedule;
}

bool IsShiftDay(const WorkSchedule& schedule, DateTime date)
{
    const long days = std::lround(DateOnly(date) - DateOnly(schedule.firstShiftDay));
    return schedule.kind == ScheduleKind::TwelveByThirtySix && days % 2 == 0;
}

int ScheduledMinutes(const WorkSchedule& schedule, DateTime date)
{
    if (schedule.kind == ScheduleKind::TwelveByThirtySix) return IsShiftDay(schedule, date) ? schedule.shiftMinutes : 0;
    return schedule.dayMinutes[DayOfWeek(date) - 1];
}

int DivisorMinutes(const WorkSchedule& schedule)
{
    if (schedule.contractMonthMinutes > 0) return schedule.contractMonthMinutes;
    if (schedule.kind == ScheduleKind::TwelveByThirtySix) return kFullDivisor;
    const int week = schedule.WeekMinutes();
    return week > 0 && week < kFullWeek ? week * 5 : kFullDivisor;
}

std::string ScheduleProblem(const WorkSchedule& schedule)
{
    for (int minutes : schedule.dayMinutes) {
        if (minutes < 0) return "As horas de um dia da jornada não podem ser negativas.";
    }
    if (schedule.contractMonthMinutes < 0) return "As horas mensais do contrato não podem ser negativas.";
    switch (schedule.kind) {
    case ScheduleKind::TwelveByThirtySix:
        if (schedule.shiftMinutes <= 0 || schedule.shiftMinutes > 12 * 60)
            return "Na escala 12×36 o plantão tem no máximo 12 horas de trabalho.";
        if (schedule.firstShiftDay <= 0) return "Informe o dia de um plantão da escala 12×36.";
        return {};
    case ScheduleKind::PartTime:
        if (schedule.WeekMinutes() > kPartTimeWeekLimit)
            return "O tempo parcial é de até 25 horas por semana; a jornada informada tem "
                   + HoursText(schedule.WeekMinutes()) + ".";
        for (int minutes : schedule.dayMinutes) {
            if (minutes > kPartTimeDayLimit)
                return "No tempo parcial o dia tem no máximo 6 horas; reduza as horas do dia ou use a jornada integral.";
        }
        return {};
    case ScheduleKind::Weekly:
        if (schedule.WeekMinutes() > kFullWeek)
            return "A jornada é de até 44 horas por semana; a informada tem " + HoursText(schedule.WeekMinutes())
                   + ". Reduza as horas de algum dia.";
        for (int minutes : schedule.dayMinutes) {
            if (minutes > kFullDayLimit)
                return "Um dia da jornada tem mais de 10 horas; a jornada é de 8 horas, ou até 10 com acordo de compensação.";
        }
        return {};
    }
    return {};
}

}  // namespace kelvora
