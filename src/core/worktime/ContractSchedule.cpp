#include "worktime/ContractSchedule.h"

#include <cmath>
#include <vector>

#include "common/Formats.h"
#include "common/SplitText.h"

namespace kelvora {

namespace {

constexpr const char* kWeekdayNames[7] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
constexpr int kMorning = 8 * 60;
constexpr int kLunch = 12 * 60;
constexpr int kLunchEnd = 13 * 60;
// Beyond six hours of work the law grants a break of at least an hour (CLT art. 71).
constexpr int kHoursWithoutBreak = 6 * 60;

std::string ClockText(int minutes)
{
    return PadNumber(minutes / 60, 2) + ":" + PadNumber(minutes % 60, 2);
}

std::string Pair(const std::optional<int>& from, const std::optional<int>& to)
{
    return ClockText(*from) + "-" + ClockText(*to);
}

int DayMinutes(const DayClockTimes& times)
{
    const DaySpans spans = SpansOfDay(times);
    return spans.error.empty() ? WorkedMinutes(spans.spans) : 0;
}

// A day of `minutes` from 08:00, with the lunch break when it is long enough to need one.
DayClockTimes EvenDay(int minutes)
{
    DayClockTimes day;
    if (minutes <= 0) return day;
    day.entry = kMorning;
    if (minutes <= kHoursWithoutBreak) {
        day.exit = kMorning + minutes;
        return day;
    }
    day.breakStart = kLunch;
    day.breakEnd = kLunchEnd;
    day.exit = kMorning + minutes + (kLunchEnd - kLunch);
    return day;
}

std::optional<std::pair<int, int>> ReadPair(std::string_view text)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto from = ClockMinutes(std::string(TrimmedView(text.substr(0, dash))));
    const auto to = ClockMinutes(std::string(TrimmedView(text.substr(dash + 1))));
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::optional<DateTime> ReadIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(5, 2)));
    const int day = std::stoi(std::string(text.substr(8, 2)));
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return EncodeDate(year, month, day);
}

std::string IsoDate(DateTime date)
{
    const CalendarDate d = DecodeDate(date);
    return PadNumber(d.year, 4) + "-" + PadNumber(d.month, 2) + "-" + PadNumber(d.day, 2);
}

std::vector<std::string> Fields(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    SplitText(std::string(text), fields, separator);
    return fields;
}

int WeekdayIndex(std::string_view name)
{
    for (int i = 0; i < 7; ++i)
        if (name == kWeekdayNames[i]) return i;
    return -1;
}

}  // namespace

WorkSchedule ContractSchedule::Schedule() const
{
    WorkSchedule schedule;
    schedule.kind = kind;
    schedule.contractMonthMinutes = contractMonthMinutes;
    if (kind == ScheduleKind::TwelveByThirtySix) {
        schedule.firstShiftDay = firstShiftDay;
        schedule.shiftMinutes = DayMinutes(shiftTimes);
        return schedule;
    }
    for (int day = 0; day < 7; ++day) schedule.dayMinutes[day] = DayMinutes(weekdayTimes[day]);
    return schedule;
}

DayClockTimes ContractSchedule::TimesOn(DateTime date) const
{
    if (kind == ScheduleKind::TwelveByThirtySix) return IsShiftDay(Schedule(), date) ? shiftTimes : DayClockTimes{};
    return weekdayTimes[DayOfWeek(date) - 1];
}

ContractSchedule DefaultContractSchedule(double weeklyHours)
{
    ContractSchedule schedule;
    const int week = static_cast<int>(std::lround(weeklyHours * 60));
    if (week <= 0 || week >= 44 * 60) {
        for (int day = 1; day <= 5; ++day) schedule.weekdayTimes[day] = EvenDay(8 * 60);
        schedule.weekdayTimes[6] = EvenDay(4 * 60);
        return schedule;
    }
    schedule.kind = week <= kPartTimeWeekLimit ? ScheduleKind::PartTime : ScheduleKind::Weekly;
    for (int day = 1; day <= 5; ++day) schedule.weekdayTimes[day] = EvenDay(week / 5);
    return schedule;
}

std::string DayTimesText(const DayClockTimes& times)
{
    if (!times.entry || !times.exit) return {};
    std::string text = times.breakStart && times.breakEnd
                           ? Pair(times.entry, times.breakStart) + "," + Pair(times.breakEnd, times.exit)
                           : Pair(times.entry, times.exit);
    if (times.secondEntry && times.secondExit) text += "," + Pair(times.secondEntry, times.secondExit);
    return text;
}

std::optional<DayClockTimes> ReadDayTimesText(std::string_view text)
{
    DayClockTimes times;
    text = TrimmedView(text);
    if (text.empty()) return times;
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& part : Fields(text, ',')) {
        const auto pair = ReadPair(part);
        if (!pair) return std::nullopt;
        pairs.push_back(*pair);
    }
    if (pairs.size() > 3) return std::nullopt;
    times.entry = pairs[0].first;
    times.exit = pairs[0].second;
    if (pairs.size() >= 2) {
        times.breakStart = pairs[0].second;
        times.breakEnd = pairs[1].first;
        times.exit = pairs[1].second;
    }
    if (pairs.size() == 3) {
        times.secondEntry = pairs[2].first;
        times.secondExit = pairs[2].second;
    }
    return times;
}

std::string ScheduleText(const ContractSchedule& schedule)
{
    std::string text;
    switch (schedule.kind) {
    case ScheduleKind::Weekly: text = "SEMANAL"; break;
    case ScheduleKind::PartTime: text = "PARCIAL"; break;
    case ScheduleKind::TwelveByThirtySix: text = "12X36=" + IsoDate(schedule.firstShiftDay); break;
    }
    if (schedule.hourBank) text += ";BANCO";
    if (schedule.contractMonthMinutes > 0) text += ";MES=" + std::to_string(schedule.contractMonthMinutes);
    if (schedule.kind == ScheduleKind::TwelveByThirtySix) return text + ";TURNO=" + DayTimesText(schedule.shiftTimes);
    for (int day = 0; day < 7; ++day) {
        const std::string times = DayTimesText(schedule.weekdayTimes[day]);
        if (!times.empty()) text += std::string(";") + kWeekdayNames[day] + "=" + times;
    }
    return text;
}

std::optional<ContractSchedule> ReadScheduleText(std::string_view text)
{
    const std::vector<std::string> parts = Fields(text, ';');
    if (parts.empty()) return std::nullopt;
    ContractSchedule schedule;
    const std::string_view kind = parts[0];
    if (kind == "SEMANAL") {
        schedule.kind = ScheduleKind::Weekly;
    } else if (kind == "PARCIAL") {
        schedule.kind = ScheduleKind::PartTime;
    } else if (kind.starts_with("12X36=")) {
        const auto first = ReadIsoDate(kind.substr(6));
        if (!first) return std::nullopt;
        schedule.kind = ScheduleKind::TwelveByThirtySix;
        schedule.firstShiftDay = *first;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == "BANCO") {
            schedule.hourBank = true;
            continue;
        }
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (name == "MES") {
            const std::string digits(value);
            if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            schedule.contractMonthMinutes = std::stoi(digits);
            continue;
        }
        const auto times = ReadDayTimesText(value);
        if (!times) return std::nullopt;
        if (name == "TURNO") {
            schedule.shiftTimes = *times;
            continue;
        }
        const int day = WeekdayIndex(name);
        if (day < 0) return std::nullopt;
        schedule.weekdayTimes[day] = *times;
    }
    return schedule;
}

ContractSchedule ScheduleOfContract(const std::string& jornada, double weeklyHours)
{
    if (std::optional<ContractSchedule> stated = ReadScheduleText(jornada)) return *stated;
    return DefaultContractSchedule(weeklyHours);
}

}  // namespace kelvora
