#include "WorkTimeOptions.h"

#include <set>

#include "common/Formats.h"
#include "common/SplitText.h"
#include "worktime/DayKind.h"

namespace kelvora::calc {

namespace {

constexpr int kMonthMinutes = 744 * 60;

bool Digits(const std::string& text)
{
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "10" or "2026-03-10" → the date in the month.
bool ReadAbsence(const std::string& text, int year, int month, DateTime& date)
{
    if (Digits(text) && text.size() <= 2) {
        const int day = std::stoi(text);
        if (!IsValidDate(year, month, day)) return false;
        date = EncodeDate(year, month, day);
        return true;
    }
    return ReadDate(text, date) && YearOf(date) == year && MonthOf(date) == month;
}

}  // namespace

bool HasWorkTimeOptions(const CalcArguments& args)
{
    for (const std::string& option : kWorkTimeOptions)
        if (args.Has(option)) return true;
    return false;
}

bool HasHoursOptions(const CalcArguments& args)
{
    for (const char* option : {"--horas-extras", "--horas-extras-100", "--horas-noturnas", "--horas-viagem"})
        if (args.Has(option)) return true;
    return false;
}

bool ReadHours(const std::string& text, int& minutes)
{
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string h = text.substr(0, colon), m = text.substr(colon + 1);
        if (!Digits(h) || !Digits(m) || m.size() != 2 || std::stoi(m) > 59) return false;
        minutes = std::stoi(h) * 60 + std::stoi(m);
        return minutes <= kMonthMinutes;
    }
    const std::size_t comma = text.find(',');
    const std::string whole = text.substr(0, comma);
    const std::string decimals = comma == std::string::npos ? "" : text.substr(comma + 1);
    if (!Digits(whole) || (comma != std::string::npos && (!Digits(decimals) || decimals.size() > 4))) return false;
    long scale = 1, fraction = 0;
    for (char c : decimals) {
        scale *= 10;
        fraction = fraction * 10 + (c - '0');
    }
    // Whole minutes only: 0,1 h is 6 minutes, 0,01 h is not a minute.
    if (fraction * 60 % scale != 0) return false;
    minutes = static_cast<int>(std::stol(whole) * 60 + fraction * 60 / scale);
    return minutes <= kMonthMinutes;
}

bool ReadWorkTime(const CalcArguments& args, int year, int month, TypedWorkTime& typed, std::string& error)
{
    struct HoursOption {
        const char* name;
        int* minutes;
    };
    const HoursOption options[] = {
        {"--horas-extras", &typed.hours.overtime50},
        {"--horas-extras-100", &typed.hours.overtime100},
        {"--horas-noturnas", &typed.hours.night},
        {"--horas-viagem", &typed.hours.travel},
    };
    for (const HoursOption& option : options) {
        if (args.Has(option.name) && !ReadHours(args.Text(option.name), *option.minutes)) {
            error = "horas inválidas em " + std::string(option.name) + ": \"" + args.Text(option.name)
                    + "\" (use por exemplo 10, 7,5 ou 7:30; minutos inteiros)";
            return false;
        }
    }
    if (args.Has("--divisor")) {
        if (!ReadHours(args.Text("--divisor"), typed.divisorMinutes) || typed.divisorMinutes == 0) {
            error = "divisor inválido: \"" + args.Text("--divisor")
                    + "\" (as horas mensais do contrato: 220 para 44 horas por semana, 200 para 40)";
            return false;
        }
    }
    if (args.Has("--faltas")) {
        std::set<DateTime> seen;
        std::vector<std::string> items;
        SplitText(args.Text("--faltas"), items, ',');
        if (items.empty()) {
            error = "informe em --faltas os dias das faltas sem justificativa, por exemplo --faltas 10,17";
            return false;
        }
        for (const std::string& item : items) {
            if (item.empty()) {
                error = "há um dia vazio em --faltas: separe os dias por uma vírgula só, por exemplo --faltas 10,17";
                return false;
            }
            DateTime date = 0;
            if (!ReadAbsence(item, year, month, date)) {
                error = "falta inválida: \"" + item + "\" (use dias do mês da folha, por exemplo --faltas 10,17 ou "
                        "--faltas " + std::to_string(year) + "-" + PadNumber(month, 2) + "-10)";
                return false;
            }
            if (DayKindOf(date) != DayKind::WorkingDay) {
                error = "o dia " + DateText(date) + " é domingo ou feriado: não conta como falta";
                return false;
            }
            if (!seen.insert(date).second) {
                error = "o dia " + DateText(date) + " aparece duas vezes em --faltas";
                return false;
            }
            typed.absences.push_back(date);
        }
    }
    return true;
}

}  // namespace kelvora::calc
