#include "worktime/WorkedSpans.h"

#include <cctype>

namespace kelvora {

namespace {

constexpr int kDayMinutes = 24 * 60;

}  // namespace

std::optional<int> ClockMinutes(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != colon && !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    }
    const int hours = std::stoi(text.substr(0, colon));
    const int minutes = std::stoi(text.substr(colon + 1));
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

DaySpans SpansOfDay(const DayClockTimes& t)
{
    DaySpans day;
    if (!t.entry && !t.exit && !t.breakStart && !t.breakEnd && !t.secondEntry && !t.secondExit) return day;
    if (!t.entry || !t.exit) {
        day.error = "Informe a entrada e a saída do dia (ou deixe o dia todo em branco).";
        return day;
    }
    if (t.breakStart.has_value() != t.breakEnd.has_value()) {
        day.error = "Informe o início e o fim do intervalo (ou nenhum dos dois).";
        return day;
    }
    if (t.secondEntry.has_value() != t.secondExit.has_value()) {
        day.error = "Informe a entrada e a saída do segundo turno (ou nenhuma das duas).";
        return day;
    }
    // The times in the order they happen, each moved to the next day when the clock went back.
    std::vector<int> times{*t.entry};
    if (t.breakStart) times.insert(times.end(), {*t.breakStart, *t.breakEnd});
    times.push_back(*t.exit);
    if (t.secondEntry) times.insert(times.end(), {*t.secondEntry, *t.secondExit});
    for (int clock : times) {
        if (clock < 0 || clock >= kDayMinutes) {
            day.error = "Horário fora do dia: use de 00:00 a 23:59.";
            return day;
        }
    }
    int offset = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] + offset == times[i - 1]) {
            day.error = "Dois horários seguidos do dia são iguais: confira a entrada, o intervalo e a saída.";
            return day;
        }
        if (times[i] + offset < times[i - 1]) offset += kDayMinutes;
        times[i] += offset;
    }
    if (times.back() - times.front() >= kDayMinutes) {
        day.error = "Os horários do dia passam de 24 horas: confira a entrada, o intervalo e a saída.";
        return day;
    }
    for (std::size_t i = 0; i + 1 < times.size(); i += 2) day.spans.push_back({times[i], times[i + 1]});
    return day;
}

int WorkedMinutes(const std::vector<WorkedSpan>& spans)
{
    int total = 0;
    for (const WorkedSpan& span : spans) total += span.Minutes();
    return total;
}

}  // namespace kelvora
