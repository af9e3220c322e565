#include "vacations/VacationStore.h"

#include "app/AppContext.h"
#include "vacations/VacationFlow.h"

namespace kelvora {

namespace {

// A table's rows as they were, to put back in memory when a change of several tables fails.
class TableRestorePoint {
public:
    explicit TableRestorePoint(Cursor& cursor) : cursor_(cursor), rows_(cursor.Data()) {}

    void PutBack()
    {
        cursor_.Cancel();
        cursor_.CloseWithoutSaving();
        cursor_.OpenTable(rows_);
    }

private:
    Cursor& cursor_;
    Table rows_;
};

bool PostVacationRow(Cursor& rows, VacationRecord& record, bool isNew)
{
    if (isNew) {
        if (!rows.Insert()) return false;
        record.id = rows.AsInteger("ID");
    } else if (!rows.Locate("ID", {Value::Int(record.id)}) || !rows.Edit()) {
        return false;
    }
    if (WriteVacationRecord(rows, record) && rows.Post()) return true;
    rows.Cancel();
    return false;
}

}  // namespace

bool StoreVacationWithOccurrence(AppContext& context, VacationRecord& record, bool isNew)
{
    TDM& dm = context.DM;
    TableRestorePoint vacations(dm.tblFERIAS);
    TableRestorePoint occurrences(dm.tblOCORRENCIAS);
    const int idBefore = record.id;
    const auto putBack = [&] {
        vacations.PutBack();
        occurrences.PutBack();
        record.id = idBefore;
    };
    if (!PostVacationRow(dm.tblFERIAS, record, isNew) || !PutVacationOccurrence(context, record)) {
        putBack();
        return false;
    }
    // The one commit point: the vacations, then the occurrences. When the second write fails
    // the first file is written again with the rows it had.
    if (!dm.SaveTable(dm.tblFERIAS)) {
        putBack();
        return false;
    }
    if (!dm.SaveTable(dm.tblOCORRENCIAS)) {
        putBack();
        dm.SaveTable(dm.tblFERIAS);
        return false;
    }
    return true;
}

}  // namespace kelvora
