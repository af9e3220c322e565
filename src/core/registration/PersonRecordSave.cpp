#include "registration/PersonRecordSave.h"

#include "app/Selection.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/Messages.h"
#include "registration/LawChecks.h"
#include "data/TDM.h"

namespace kelvora {

namespace {

bool Editing(const Cursor& cursor)
{
    return cursor.State() == CursorState::Edit || cursor.State() == CursorState::Insert;
}

// Posts the row and writes its table; a refused post is shown and nothing is written.
bool PostAndWrite(TDM& dm, Cursor& cursor, Messages& messages)
{
    const CursorResult posted = cursor.Post();
    if (!posted) {
        if (!posted.message.empty()) messages.ShowMsg(posted.message);
        return false;
    }
    dm.SaveTable(cursor);  // a failed write is shown by the data module; the row stays stored
    return true;
}

// Marks and reports the empty required controls; true when there are some.
bool RefuseEmptyRequired(const Cursor& cursor, Messages& messages,
                         const std::vector<ControlText>& controls, RecordSaveOutcome& outcome)
{
    outcome.emptyRequired = EmptyRequiredFields(cursor, controls);
    if (outcome.emptyRequired.empty()) return false;
    messages.ShowMsg(kRequiredFieldsMessage);
    return true;
}

}  // namespace

RecordSaveOutcome SaveEmployerRecord(TDM& dm, Messages& messages,
                                     const std::vector<ControlText>& controls)
{
    RecordSaveOutcome outcome;
    Cursor& emp = dm.tblEMP;
    if (RefuseEmptyRequired(emp, messages, controls, outcome)) return outcome;
    if (Trim(emp.AsText("CPF")).empty()) {
        messages.ShowMsg("\"CPF\" é um campo obrigatório");
        return outcome;
    }
    if (Trim(emp.AsText("CIDADE")).empty()) {
        messages.ShowMsg("\"Cidade\" é um campo obrigatório");
        return outcome;
    }
    if (Editing(emp)) outcome.posted = PostAndWrite(dm, emp, messages);
    return outcome;
}

std::optional<std::string> HireAgeRefusal(std::optional<DateTime> birth, DateTime now, int minimumAge)
{
    return MinimumAgeRefusal(birth, now, minimumAge);
}

RecordSaveOutcome SaveEmployeeRecord(TDM& dm, Selection& selection, Messages& messages,
                                     const Clock& clock, int minimumAge,
                                     const std::vector<ControlText>& controls)
{
    RecordSaveOutcome outcome;
    if (!selection.ContractEditGuard()) return outcome;
    Cursor& dom = dm.tblDOM;
    if (RefuseEmptyRequired(dom, messages, controls, outcome)) return outcome;
    if (!Editing(dom)) return outcome;
    std::optional<DateTime> birth;
    if (!dom.IsNull("DATANASC")) birth = dom.AsDate("DATANASC");
    if (const auto refusal = HireAgeRefusal(birth, clock.Now(), minimumAge)) {
        messages.ShowMsg(*refusal);
        return outcome;
    }
    outcome.posted = PostAndWrite(dm, dom, messages);
    return outcome;
}

}  // namespace kelvora
