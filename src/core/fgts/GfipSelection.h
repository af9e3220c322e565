#pragma once

#include <string>
#include <vector>

namespace kelvora {

class TDM;
struct GfipCompetence;
struct LawRules;

// One entry of the employee selection of the FGTS guide (TfSelDomGfip).
struct GfipEntry {
    std::string text;     // the employee's NOME, with kNoSheetSuffix when the sheet is missing
    int employeeId = 0;   // the employee's ID; 0 for an entry that cannot be checked
    bool enabled = false;
    bool checked = false;
};

inline constexpr const char* kNoSheetSuffix = "    (sem contracheque)";

// Every contract of the employer (tblCONTRATO whatever its filter) whose employee exists, sorted
// by the text. An entry can be checked when the competence is not before the admission month
// and FGTS covers the month (the contract's option, or the law of the month; FgtsCoversMonth):
// it then starts checked and carries the ID when the employee has a pay sheet for the month,
// and gets kNoSheetSuffix, unchecked and disabled, when not. Every other entry is unchecked and
// disabled, without a suffix.
std::vector<GfipEntry> GfipSelectionList(const TDM& dm, const GfipCompetence& competence, const LawRules& rules);

}  // namespace kelvora
