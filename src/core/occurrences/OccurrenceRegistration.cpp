#include "occurrences/OccurrenceRegistration.h"

#include <algorithm>
#include <charconv>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceOverlap.h"
#include "occurrences/OccurrenceScan.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/PeriodEntry.h"

namespace kelvora {

namespace {

constexpr int kDaysWhenNotANumber = 5;

// Appends one occurrence with the fields in table order; false (nothing kept) when it fails.
bool AppendOccurrence(AppContext& context, DateTime start, int type, const std::string& description,
                      DateTime end)
{
    Cursor& rows = context.DM.tblOCORRENCIAS;
    if (!rows.Append()) return false;
    const bool filled = rows.SetInteger("ID_DOM", context.selection.CurrentEmployee).ok()
                        && rows.SetDate("DATA", start).ok()
                        && rows.SetInteger("TIPO", type).ok()
                        && rows.SetText("DESCRICAO", description).ok()
                        && rows.SetDate("DATA_FIM", end).ok();
    if (filled) {
        const CursorResult posted = rows.Post();
        if (posted) return true;
        context.messages.ShowMsg(posted.message);
    }
    rows.Cancel();
    return false;
}

// Moves to the first occurrence of the current employee starting on `start` whose type the map
// registers (a leave or an absence); false when there is none. The confirmation question names
// no record, so it must never reach a salary change, an advance or a vacation of that day.
bool LocateMapOccurrenceStarting(AppContext& context, DateTime start)
{
    Cursor& rows = EmployeeOccurrences(context);
    const Value day = Value::Date(start);
    for (; !rows.Eof(); rows.Next()) {
        if (rows.GetValue("DATA") == day && IsMapRegistrationType(rows.AsInteger("TIPO")))
            return true;
    }
    return false;
}

}  // namespace

RegistrationView RegistrationViewFor(AppContext& context, const RegistrationRequest& request)
{
    RegistrationView view;
    view.date = DateText(request.date);
    view.occurrence = request.name;
    view.deleteVisible = DeleteOccurrenceVisible(request.state);
    view.maternityEnabled = MaternityLeaveEnabled(context.DM.tblDOM.AsText("SEXO"));
    return view;
}

std::optional<LeaveChoice> LeaveChoiceFor(int type)
{
    switch (type) {
    case kMaternityLeave: return LeaveChoice{type, "Licença maternidade", 240, 120};
    case kSicknessBenefit: return LeaveChoice{type, "Auxílio-doença", 7300, 30};
    case kMedicalCertificate: return LeaveChoice{type, "Atestado médico", 15, 1};
    default: return std::nullopt;
    }
}

bool DeleteOccurrenceVisible(int state)
{
    return state > kOrdinaryDay;
}

bool MaternityLeaveEnabled(const std::string& sexo)
{
    return sexo.empty() || sexo.front() != 'M';
}

int LeaveDays(const std::string& text, const LeaveChoice& choice)
{
    const std::string trimmed = Trim(text);
    int days = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    const auto [end, error] = std::from_chars(first, last, days);
    if (trimmed.empty() || error != std::errc() || end != last) days = kDaysWhenNotANumber;
    return std::clamp(days, 1, std::max(choice.maxDays, 1));
}

DateTime LeaveEndDate(DateTime start, int days)
{
    return start + days - 1;
}

RegistrationOutcome RegisterAbsence(AppContext& context, DateTime date)
{
    const DateTime day = DateOnly(date);
    return AppendOccurrence(context, day, kUnjustifiedAbsence, "Falta não justificada", day)
        ? RegistrationOutcome::CloseOk : RegistrationOutcome::StayOpen;
}

RegistrationOutcome ConfirmLeave(AppContext& context, DateTime date, int chosenType,
                                 const std::string& daysText)
{
    const std::optional<LeaveChoice> choice = LeaveChoiceFor(chosenType);
    if (!choice) return RegistrationOutcome::StayOpen;
    const DateTime start = DateOnly(date);
    const DateTime end = LeaveEndDate(start, LeaveDays(daysText, *choice));
    const OccurrenceOverlap overlap = FindOccurrenceOverlap(context, start, end, kNoExcludedVacation);
    if (overlap.found) {
        context.messages.ShowMsg("Já existe uma ocorrência do tipo\n"
                                 + UpperCaseText(OccurrenceTypeName(overlap.type)) + "\nno dia "
                                 + DateText(overlap.firstSharedDay));
        return RegistrationOutcome::StayOpen;
    }
    return AppendOccurrence(context, start, chosenType, "Afastamento", end)
        ? RegistrationOutcome::CloseOk : RegistrationOutcome::StayOpen;
}

PeriodDeletion DeleteOccurrencesOfPeriod(AppContext& context, const std::string& period)
{
    PeriodDeletion deletion;
    DateTime start = 0;
    if (ParseDateText(PeriodEntryStartText(period), start)) {
        while (LocateMapOccurrenceStarting(context, start)) {
            // A refusal at the confirmation (or a failure) leaves this row and stops.
            if (!context.DM.tblOCORRENCIAS.Delete()) return deletion;
            ++deletion.deleted;
        }
    }
    deletion.outcome = RegistrationOutcome::CloseOk;
    return deletion;
}

void CloseOccurrenceRegistration(AppContext& context)
{
    context.DM.SaveTable(context.DM.tblOCORRENCIAS);
}

}  // namespace kelvora
