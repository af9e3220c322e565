#include "registration/WeeklyHours.h"

#include "common/Formats.h"

namespace kelvora {

namespace {

bool AllDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

WeeklyHoursReading ReadWeeklyHours(const std::string& text)
{
    const std::string typed = Trim(text);
    if (typed.empty()) return {};
    const std::size_t comma = typed.find(',');
    const std::string whole = typed.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : typed.substr(comma + 1);
    const bool wellFormed = AllDigits(whole) && whole.size() <= 2
                            && (comma == std::string::npos || (AllDigits(fraction) && fraction.size() <= 2));
    // Hundredths of an hour, so "22,5" and "22,50" are the same hours.
    int hundredths = -1;
    if (wellFormed) {
        std::string cents = fraction;
        cents.resize(2, '0');
        hundredths = std::stoi(whole) * 100 + std::stoi(cents);
    }
    if (hundredths < 0 || hundredths > kMaxWeeklyHours * 100) {
        return {std::nullopt, "\"" + typed + "\" não é uma jornada semanal válida. Digite as horas de trabalho "
                              "por semana do contrato, até 44 (por exemplo 20 ou 22,5; até 25 horas é tempo "
                              "parcial), ou deixe em branco para tempo integral."};
    }
    if (hundredths == 0) return {};
    return {hundredths / 100.0, std::nullopt};
}

CursorResult StoreWeeklyHours(Cursor& contract, const std::string& text)
{
    const WeeklyHoursReading reading = ReadWeeklyHours(text);
    if (reading.refusal) return CursorResult::Failure(CursorStatus::InvalidText, *reading.refusal);
    return reading.hours ? contract.SetFloat("HORAS_SEMANA", *reading.hours) : contract.SetNull("HORAS_SEMANA");
}

}  // namespace kelvora
