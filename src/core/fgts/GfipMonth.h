#pragma once

#include <optional>
#include <string>

namespace kelvora {

// The competence month of the FGTS window: the month prompt's reading of what was typed, and the
// competence text ("03/2011") taken apart into its month, year and table key.

inline constexpr const char* kInvalidMonthMessage = "Mês inválido";
inline constexpr const char* kMalformedCompetenceMessage = "Especifique o mês como MM/AAAA";

// The month prompt's confirmation: the text trimmed, every "/" removed, "0" put in front up to six
// characters; characters 1-2 are the month, 3-6 the year (a part that is not a number counts as
// 0). "%.2d/%.4d" of month and year ("3/2011" gives "03/2011"), or none for a year below 1900 or
// a month outside 1..12 ("132011" is month 13): the prompt then says kInvalidMonthMessage.
std::optional<std::string> ReadGfipMonth(const std::string& typed);

// The characters the prompt's field lets through besides backspace: digits and "/".
bool IsGfipMonthCharacter(char c);

struct GfipCompetence {
    int year = 0;
    int month = 0;      // 1..12
    std::string text;   // "03/2011"
    std::string key;    // "2011-03": MES of the pay sheets and the key of the tax tables
};

// The competence text as the guide takes it: longer than six characters with "/" third, month
// and year numbers; none otherwise (the window then says kMalformedCompetenceMessage).
std::optional<GfipCompetence> ParseGfipCompetence(const std::string& text);

}  // namespace kelvora
