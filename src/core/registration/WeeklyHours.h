#pragma once

#include <optional>
#include <string>

#include "data/Cursor.h"

namespace kelvora {

// The contract's hours of work a week as typed: empty or zero is full time (no hours); otherwise
// hours with an optional decimal comma ("20", "22,5"), up to the 44 hours a week LC 150/2015
// art. 2 allows. A contract of up to 25 hours is part-time and earns fewer vacation days.
struct WeeklyHoursReading {
    std::optional<double> hours;         // none: full time
    std::optional<std::string> refusal;  // why the text is not a week's hours, in Portuguese
};
WeeklyHoursReading ReadWeeklyHours(const std::string& text);

inline constexpr double kMaxWeeklyHours = 44;

// Stores the typed weekly hours in HORAS_SEMANA of the contract being edited (null for full
// time); a refused text is an InvalidText failure carrying the refusal.
CursorResult StoreWeeklyHours(Cursor& contract, const std::string& text);

}  // namespace kelvora
