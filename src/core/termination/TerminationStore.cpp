#include "termination/TerminationStore.h"

#include "common/DateInput.h"
#include "common/Formats.h"
#include "data/TDM.h"
#include "termination/TerminationCodes.h"

namespace kelvora {

namespace {

bool Failed(const CursorResult& result, std::string& message)
{
    if (result) return false;
    message = result.message;
    return true;
}

}  // namespace

std::optional<TerminationRecord> ReadTerminationRecord(const Cursor& rescisao)
{
    if (rescisao.IsEmpty()) return std::nullopt;
    TerminationRecord record;
    record.code = ParseTerminationCode(rescisao.AsText("CODMOTIVO")).value_or(0);
    record.date = rescisao.IsNull("DATA") ? 0 : DateOnly(rescisao.AsDate("DATA"));
    record.paidNotice = rescisao.AsText("COM_AVPREV") == "S";
    // MOTIVO holds the childbirth of a pregnant employee's dismissal; anything else there is not a date.
    const DateReading birth = ReadFullDate(rescisao.AsText("MOTIVO"));
    if (birth.ok && (record.code == termination_code::kPregnantWorked || record.code == termination_code::kPregnantPaid))
        record.childBirth = birth.date;
    return record;
}

bool InsertTerminationRow(TDM& dm, int employer, int employee, std::string& message)
{
    Cursor& row = dm.tblRESCISAO;
    if (Failed(row.Insert(), message)) return false;
    if (Failed(row.SetInteger("ID_EMP", employer), message) || Failed(row.SetInteger("ID_DOM", employee), message)
        || Failed(row.Post(), message)) {
        row.Cancel();
        return false;
    }
    return !Failed(dm.SaveTable(row), message);
}

bool WriteTerminationRecord(TDM& dm, const TerminationRecord& record, std::string& message)
{
    Cursor& row = dm.tblRESCISAO;
    if (Failed(row.Edit(), message)) return false;
    const CursorResult code = row.SetText("CODMOTIVO", record.code > 0 ? TerminationCodeText(record.code) : "");
    const CursorResult date = record.date > 0 ? row.SetDate("DATA", record.date) : row.SetNull("DATA");
    const CursorResult notice = row.SetText("COM_AVPREV", record.paidNotice ? "S" : "N");
    const CursorResult birth = row.SetText("MOTIVO", record.childBirth > 0 ? DateText(record.childBirth) : "");
    if (Failed(code, message) || Failed(date, message) || Failed(notice, message) || Failed(birth, message)
        || Failed(row.Post(), message)) {
        row.Cancel();
        return false;
    }
    return !Failed(dm.SaveTable(row), message);
}

bool DeleteTerminationRow(TDM& dm, std::string& message)
{
    const bool silent = dm.SilentDelete;
    dm.SilentDelete = true;
    const CursorResult result = dm.DeleteCurrentIfAny(dm.tblRESCISAO);
    dm.SilentDelete = silent;
    if (Failed(result, message)) return false;
    return !Failed(dm.SaveTable(dm.tblRESCISAO), message);
}

}  // namespace kelvora
