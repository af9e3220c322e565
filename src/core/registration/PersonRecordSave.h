#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "registration/RequiredFields.h"

namespace kelvora {

class Clock;
class Messages;
class Selection;
class TDM;

// What came of "Salvar" in a person record window.
struct RecordSaveOutcome {
    std::vector<std::string> emptyRequired;  // fields whose controls turn red; nothing was posted
    bool posted = false;                     // the row was stored (and its table written)
};

// "Salvar" of the employer record, after the window has handed its controls' texts to the
// fields: the empty required controls, then "CPF" and "Cidade", then post and write tblEMP.
// Each refusal is shown through `messages`.
RecordSaveOutcome SaveEmployerRecord(TDM& dm, Messages& messages,
                                     const std::vector<ControlText>& controls);

// "A data de nascimento precisa ser informada" without a birth date; "A contratação de menores
// de 16 anos ..." while `now` is before the 16th birthday (same day and month; 29 February
// counts from 28 February in a common year); nothing when the employee may be hired.
// `minimumAge`: the law's minimum age on `now` (16 until June 2008, then 18).
std::optional<std::string> HireAgeRefusal(std::optional<DateTime> birth, DateTime now, int minimumAge);

// "Salvar" of the employee record: the contract guard, the empty required controls, the birth
// date and age (at least `minimumAge`, the law's on the current date), then post and write tblDOM.
RecordSaveOutcome SaveEmployeeRecord(TDM& dm, Selection& selection, Messages& messages,
                                     const Clock& clock, int minimumAge,
                                     const std::vector<ControlText>& controls);

}  // namespace kelvora
