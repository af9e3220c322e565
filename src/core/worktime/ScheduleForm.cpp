/*
 * Converts a contract schedule between the contract window's typed text and a ContractSchedule,
 * and writes a one-line summary of it. FormOfSchedule fills the form from a stored schedule.
 * ReadScheduleForm goes the other way: it checks each part in a fixed order and returns the first
 * problem, in Portuguese, with no schedule, so a reading holds either a schedule or an error.
 * ReadDay parses a single day for both the weekday grid and the 12×36 shift, naming the day in its
 * messages.
 */
#include "worktime/ScheduleForm.h"

#include "common/DateInput.h"
#include "common/Formats.h"

namespace kelvora {

namespace {

// Upper bound for the typed monthly hours: 1 to 300 are accepted, so "0" or "301" is refused.
constexpr int kMostMonthHours = 300;

// The times of one day typed as text; an empty text is a day off. `error` names the day.
std::optional<DayClockTimes> ReadDay(const std::string& name, const std::string& text, std::string& error)
{
    // Spaces are dropped before parsing, so "08:00 - 12:00, 13:00-17:00" reads like the compact
    // form; the error message still quotes the trimmed text as the user typed it.
    const std::string typed = Trim(text);
    std::string compact;
    for (char c : typed)
        if (c != ' ') compact += c;
    const std::optional<DayClockTimes> times = ReadDayTimesText(compact);
    if (!times) {
        error = name + ": não foi possível ler os horários \"" + typed
                + "\". Escreva a entrada e a saída de cada período, com vírgula entre eles, por exemplo "
                  "08:00-12:00,13:00-17:00 (ou deixe em branco num dia de folga).";
        return std::nullopt;
    }
    // An empty text is a day off and has no spans to check; only typed times go through
    // SpansOfDay, whose message is prefixed with the day's name.
    if (!compact.empty()) {
        const DaySpans spans = SpansOfDay(*times);
        if (!spans.error.empty()) {
            error = name + ": " + spans.error;
            return std::nullopt;
        }
    }
    return times;
}

}  // namespace

const std::string& WeekdayName(int weekday)
{
    static const std::array<std::string, 7> names = {"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                                                     "Quinta-feira", "Sexta-feira",   "Sábado"};
    // An index outside 0..6 falls back to Sunday's name instead of reading past the array.
    return names[static_cast<std::size_t>(weekday < 0 || weekday > 6 ? 0 : weekday)];
}

ScheduleForm FormOfSchedule(const ContractSchedule& schedule)
{
    ScheduleForm form;
    form.kind = schedule.kind;
    for (std::size_t day = 0; day < form.weekdays.size(); ++day)
        form.weekdays[day] = DayTimesText(schedule.weekdayTimes[day]);
    form.shiftTimes = DayTimesText(schedule.shiftTimes);
    if (schedule.firstShiftDay > 0) form.firstShiftDay = DateText(schedule.firstShiftDay);
    // The schedule stores minutes and the form shows whole hours, so 13200 minutes gives "220" and
    // a count that is not a multiple of 60 is shown rounded down. Zero leaves the field empty,
    // which means the hours come from the schedule.
    if (schedule.contractMonthMinutes > 0) form.monthHours = std::to_string(schedule.contractMonthMinutes / 60);
    form.hourBank = schedule.hourBank;
    return form;
}

ScheduleFormReading ReadScheduleForm(const ScheduleForm& form, DateTime today)
{
    ScheduleFormReading reading;
    ContractSchedule schedule;
    schedule.kind = form.kind;
    schedule.hourBank = form.hourBank;
    // A 12×36 schedule reads only the shift and its first day, and the weekday texts are not read;
    // the other kinds read all seven days and stop at the first that fails.
    if (form.kind == ScheduleKind::TwelveByThirtySix) {
        if (Trim(form.shiftTimes).empty()) {
            reading.error = "Escala 12×36: informe os horários do turno, por exemplo 07:00-12:00,13:00-19:00.";
            return reading;
        }
        const std::optional<DayClockTimes> shift = ReadDay("Turno da escala 12×36", form.shiftTimes, reading.error);
        if (!shift) return reading;
        schedule.shiftTimes = *shift;
        if (Trim(form.firstShiftDay).empty()) {
            reading.error = "Escala 12×36: informe a data de um dia de turno, de onde a escala é contada.";
            return reading;
        }
        const DateReading first = ReadTypedDate(Trim(form.firstShiftDay), today);
        if (!first.ok) {
            reading.error = "Escala 12×36, dia de turno: " + first.message;
            return reading;
        }
        schedule.firstShiftDay = first.date;
    } else {
        for (int day = 0; day < 7; ++day) {
            const std::optional<DayClockTimes> times = ReadDay(WeekdayName(day), form.weekdays[day], reading.error);
            if (!times) return reading;
            schedule.weekdayTimes[static_cast<std::size_t>(day)] = *times;
        }
    }
    const std::string hours = Trim(form.monthHours);
    if (!hours.empty()) {
        int value = 0;
        // Only up to three characters, all digits, are accepted: "220" accumulates 2, 22, 220 and
        // becomes 13200 minutes. Once a non-digit is met `digits` stays false, so "22a" is
        // refused, and "1000" is refused by its length.
        bool digits = hours.size() <= 3;
        for (char c : hours) {
            digits = digits && c >= '0' && c <= '9';
            if (digits) value = value * 10 + (c - '0');
        }
        if (!digits || value < 1 || value > kMostMonthHours) {
            reading.error = "Horas mensais: \"" + hours + "\" não é um número de horas. Escreva as horas do mês "
                            "combinadas no contrato, por exemplo 220, ou deixe em branco para contar pela jornada.";
            return reading;
        }
        schedule.contractMonthMinutes = value * 60;
    }
    // Checked last, on the assembled schedule, so a form whose parts all read can still be refused
    // for ScheduleProblem's reason.
    if (const std::string problem = ScheduleProblem(schedule.Schedule()); !problem.empty()) {
        reading.error = problem;
        return reading;
    }
    reading.schedule = schedule;
    return reading;
}

std::string ScheduleSummary(const ContractSchedule& schedule)
{
    std::string summary;
    if (schedule.kind == ScheduleKind::TwelveByThirtySix) {
        summary = "Escala 12×36, turnos das " + DayTimesText(schedule.shiftTimes) + " a partir de "
                  + DateText(schedule.firstShiftDay);
    } else {
        // Monday to Saturday, then Sunday: runs of days with the same times are written once.
        static constexpr std::array<int, 7> kOrder = {1, 2, 3, 4, 5, 6, 0};
        // The inner loop extends j over the following days whose text is identical. For example,
        // Monday to Friday 08:00-12:00,13:00-17:00 with Saturday 08:00-12:00 gives "seg a sex
        // 08:00-12:00, 13:00-17:00; sáb 08:00-12:00".
        for (std::size_t i = 0; i < kOrder.size();) {
            const std::string times = DayTimesText(schedule.weekdayTimes[static_cast<std::size_t>(kOrder[i])]);
            std::size_t j = i + 1;
            while (j < kOrder.size()
                   && DayTimesText(schedule.weekdayTimes[static_cast<std::size_t>(kOrder[j])]) == times)
                ++j;
            // A run of days off is consumed like any other run but writes nothing.
            if (!times.empty()) {
                if (!summary.empty()) summary += "; ";
                // ShortDayNames is read one above the form's index ([0] Sunday), the same
                // numbering MakeTimeRecordMonth uses when it reads ShortDayNames with DayOfWeek.
                summary += ShortDayNames[static_cast<std::size_t>(kOrder[i] + 1)];
                if (j - i > 1) summary += " a " + ShortDayNames[static_cast<std::size_t>(kOrder[j - 1] + 1)];
                std::string spaced = times;
                // Each comma becomes ", ", and the next search starts two characters later, past
                // the inserted space.
                for (std::size_t comma = spaced.find(','); comma != std::string::npos; comma = spaced.find(',', comma + 2))
                    spaced.replace(comma, 1, ", ");
                summary += " " + spaced;
            }
            i = j;
        }
        if (schedule.kind == ScheduleKind::PartTime) summary = "Tempo parcial: " + summary;
    }
    if (schedule.hourBank) summary += ". Banco de horas (acordo escrito)";
    return summary;
}

}  // namespace kelvora
