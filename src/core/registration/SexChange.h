#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvora {

// The items of the sex list of the person records ("MASC.", "FEM.").
extern const std::vector<std::string> kSexItems;

// The three forms of the civil-status list: as the record windows start ("SOLTEIRO(A)"...), and
// the feminine and masculine forms the sex choice switches to.
enum class CivilStatusForm { Neutral, Feminine, Masculine };

// The five civil-status items of a form, in the fixed order (single, married, separated, divorced,
// widowed), so a chosen index keeps its meaning across forms.
const std::vector<std::string>& CivilStatusItems(CivilStatusForm form);

// What choosing a sex changes in the record: the nationality, when it was empty or Brazilian
// ("BRAS..." in any case, blanks ignored), and the civil-status items.
struct SexChangeResult {
    std::optional<std::string> nationality;  // "BRASILEIRA"/"BRASILEIRO"; none = leave as typed
    CivilStatusForm civilStatusForm = CivilStatusForm::Neutral;
};
SexChangeResult SexChange(bool feminine, const std::string& nationality);

// True when the sex item chosen is the feminine one ("FEM.").
bool IsFeminineSex(const std::string& sexItem);

// The form of the list a stored record is shown with: the form whose items hold its civil status
// (so a stored "CASADA" is shown as stored), else the form of its sex ("FEM." feminine, "MASC."
// masculine), else the neutral one.
CivilStatusForm CivilStatusFormFor(const std::string& estCivil, const std::string& sexo);

}  // namespace kelvora
