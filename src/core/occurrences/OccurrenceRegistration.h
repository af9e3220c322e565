#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"

namespace kelvora {

class AppContext;

// What the occurrence map hands to the registration window TfAuxOcorr for a clicked day.
struct RegistrationRequest {
    DateTime date = 0;   // the clicked day
    int state = 0;       // the day's state on the year grid
    std::string name;    // OccurrenceDisplayName of the state ("" when no occurrence covers it)
    std::string period;  // the day's PeriodList entry ("" when none)
};

// What the window shows on activation for a request (no type chosen, pDias and the confirm
// controls hidden).
struct RegistrationView {
    std::string date;        // lbData: the clicked date "dd/mm/yyyy"
    std::string occurrence;  // lbRegistro: the name of the occurrence on that day ("" when none)
    bool deleteVisible = false;     // Panel1 with " Eliminar esta ocorrência"
    bool maternityEnabled = false;  // " Licença maternidade"
};
// Reads the employee's SEXO from the current row of tblDOM.
RegistrationView RegistrationViewFor(AppContext& context, const RegistrationRequest& request);

// A leave the window offers: the label shown in lbOcor and the day counter's range.
struct LeaveChoice {
    int type = 0;          // 21, 31 or 32
    std::string label;     // "Licença maternidade", "Auxílio-doença", "Atestado médico"
    int maxDays = 0;       // the counter's maximum (the minimum is 1)
    int proposedDays = 0;  // the counter's value when the type is chosen
};

// The choice behind " Licença maternidade", " Auxílio doença" and " Atestado médico"; nullopt for
// any other type.
std::optional<LeaveChoice> LeaveChoiceFor(int type);

// Panel1 with " Eliminar esta ocorrência": only on a day an occurrence covers (state above 1).
bool DeleteOccurrenceVisible(int state);

// " Licença maternidade" is enabled unless the employee's SEXO begins with "M".
bool MaternityLeaveEnabled(const std::string& sexo);

// The days typed in edDias: the integer, 5 when the text is not a number; kept within 1 and the
// choice's maximum (the counter cannot go beyond them).
int LeaveDays(const std::string& text, const LeaveChoice& choice);

// The last day of a leave of `days` days from `start`: start + days - 1.
DateTime LeaveEndDate(DateTime start, int days);

// What the window does after an action.
enum class RegistrationOutcome {
    CloseOk,   // something was written or deleted: close with OK, the map redraws
    StayOpen,  // nothing done (refused, or no type chosen yet): the window stays open
};

// " Falta não justificada": appends an absence of the current employee on `date` (DATA_FIM the
// same day, DESCRICAO "Falta não justificada") without an overlap check.
RegistrationOutcome RegisterAbsence(AppContext& context, DateTime date);

// "Confirmar" (or Enter): with no type chosen (0) nothing happens. Otherwise the leave of the
// typed days from `date` is appended (DESCRICAO "Afastamento"), unless it shares a day with an
// existing occurrence: then "Já existe uma ocorrência do tipo\n<NAME>\nno dia dd/mm/yyyy" is shown
// and nothing is written.
RegistrationOutcome ConfirmLeave(AppContext& context, DateTime date, int chosenType,
                                 const std::string& daysText);

// What " Eliminar esta ocorrência" did.
struct PeriodDeletion {
    RegistrationOutcome outcome = RegistrationOutcome::StayOpen;  // CloseOk once none is left
    int deleted = 0;  // rows deleted; above 0 the window must close with OK even when it stays open
};

// " Eliminar esta ocorrência": deletes every leave and absence of the current employee starting on
// the start date of `period` (a PeriodList entry), each through the data module's delete
// confirmation. Salary changes, advances and vacations of that day are left alone: the map does
// not show them and the question does not name them. A "Não" stops at once (what was deleted
// before stays deleted).
PeriodDeletion DeleteOccurrencesOfPeriod(AppContext& context, const std::string& period);

// On closing the window, whichever way: writes tblOCORRENCIAS to its file.
void CloseOccurrenceRegistration(AppContext& context);

}  // namespace kelvora
