#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/Clock.h"
#include "common/Messages.h"
#include "data/AtomicFileWriter.h"
#include "data/Cursor.h"
#include "data/DataFolderLock.h"
#include "data/TableRecovery.h"

namespace kelvora {

// The data module: the twelve cursors over the ten table files of the data folder, shared by
// every window. It brings older files up to the current fields, offers to rebuild a damaged
// table from the seed folder, marks the required fields of the two person tables and attaches
// the checks and display formats of the document numbers.
//
// While its tables are open it holds a lock on the data folder, so a second copy of the program
// cannot overwrite this one's writes. Every failed write is shown to the user and returned.
// The messages and the clock must outlive the module (it writes unsaved changes when it ends).
class TDM {
public:
    TDM(std::filesystem::path dataFolder, std::filesystem::path seedFolder, Messages& messages,
        const Clock& clock);
    ~TDM();  // CloseAllTables
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // The cursors, in module order (also the order of opening and of SaveAllTables).
    Cursor tblFOLHA{"tblFOLHA"};
    Cursor tblEMP{"tblEMP"};
    Cursor tblDOM{"tblDOM"};
    Cursor tblCONTRATO{"tblCONTRATO"};
    Cursor tblFERIAS{"tblFERIAS"};
    Cursor tblDECTERC{"tblDECTERC"};
    Cursor tblRESCISAO{"tblRESCISAO"};
    Cursor tblOCORRENCIAS{"tblOCORRENCIAS"};
    Cursor tblOCR_AUX{"tblOCR_AUX"};
    Cursor tblFER_AUX{"tblFER_AUX"};
    Cursor tblFILHOS{"tblFILHOS"};  // the employees' children (salário-família), "Filhos.xml"
    Cursor tblPONTO{"tblPONTO"};    // the time record, a row per day of each recorded month, "Ponto.xml"

    // Set when the user refused to rebuild a damaged table, a rebuild failed, or the data folder
    // is in use by another copy of the program or cannot be locked at all: start-up then ends.
    bool StartAborted = false;
    // While true, deletions are not confirmed (bulk deletions set it around their work).
    bool SilentDelete = false;

    // Locks the data folder (never opens without the lock), removes the temporary files of
    // writes cut short, upgrades old files, opens every cursor (offering the rebuild of a
    // damaged table), sets the required marks and the field hooks. False when StartAborted.
    // A table with an autoinc key never gives again a key that other tables still refer to
    // (a rebuilt or replaced table would otherwise start at 1 and inherit the old rows' data),
    // nor one its damaged file had given: its next key is raised above them and written.
    bool OpenAll();

    // With this set before OpenAll, the large tables (the pay lines, the occurrences, the time
    // record, and the cursors that only read the occurrences and the vacations) are read the first time they are
    // needed, not by OpenAll: the main window of a large data folder appears without waiting for
    // them. A file that turns out damaged then is offered for rebuilding as OpenAll would have
    // offered it; refused, the cursor stays closed, its file untouched, and StartAborted is set.
    // The keys other tables give are kept above the ones such a table refers to once it is read.
    void ReadLargeTablesOnDemand(bool onDemand) { largeTablesOnDemand_ = onDemand; }
    // Reads now whatever OpenAll left to be read on demand (the program does it as soon as its
    // main window is shown), but the time record, which only its own windows and the pay need.
    // False when StartAborted: the program then ends, as at its start.
    bool ReadDeferredTables();

    // Writes the cursor to its file. A failed write is shown to the user (the old file is
    // whole) and returned as WriteFailed. A closed cursor gives NotActive and writes nothing. A
    // reading cursor (tblOCR_AUX, tblFER_AUX) is written only when it holds changes of its own,
    // so its older copy never overwrites what the owning cursor saved.
    CursorResult SaveTable(Cursor& cursor);
    // SaveTable for every open cursor in module order; false when any write failed.
    bool SaveAllTables();
    // SaveTable and then close, for every open cursor. A cursor whose write failed stays open,
    // so its rows are not lost; false then. The data folder's lock ends when all are closed,
    // unless `keeper` is given: it then takes the lock over, so that no other copy of the program
    // can open the folder between the closing and what the caller does next (a restore).
    bool SaveAndCloseAllTables(DataFolderLock* keeper = nullptr);
    // Closes every open cursor, writing those with unsaved changes (the end of the program).
    // A failed write is shown and its cursor stays open with its rows; false then. The data
    // folder's lock ends when all are closed (and in any case when the module is destroyed).
    bool CloseAllTables();

    // Deletes the current row unless the cursor is empty (or closed): Ok then.
    CursorResult DeleteCurrentIfAny(Cursor& cursor);

    // Copies the seed file `name` into the data folder when it is missing there.
    SeedCopyOutcome CopySeedTable(const std::string& name) const;

    // The before-delete hook of every cursor: unless SilentDelete, asks for confirmation; any
    // answer but Sim cancels the deletion silently.
    bool ConfirmaDel(Cursor& cursor);

    // The twelve cursors in module order.
    const std::array<Cursor*, 12>& Cursors() const { return cursors_; }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    const std::filesystem::path& SeedFolder() const { return seedFolder_; }

    // The writer of every table file (tests pass a FailingFileWriter); null = the normal one.
    // It must outlive the module.
    void SetFileWriter(const AtomicFileWriter* writer);

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path seedFolder_;
    Messages& messages_;
    const Clock& clock_;
    AtomicFileWriter normalWriter_;
    const AtomicFileWriter* writer_ = &normalWriter_;
    DataFolderLock lock_;
    std::array<Cursor*, 12> cursors_;

    bool largeTablesOnDemand_ = false;

    bool OpenCursor(std::size_t index);
    bool ReadOnDemand(const Cursor& cursor) const;
    void DeferredTableRead(Cursor& cursor, const CursorResult& read);
    bool RebuildTable(std::size_t index);
    void UpgradeOldFiles();
    // Raises each owner's next key above the keys the tables read refer to; with `onlyReferring`,
    // only those that table refers to (one just read: what the others name was counted before).
    void KeepKeysAboveReferences(const Cursor* onlyReferring = nullptr);
    std::size_t IndexOf(const Cursor& cursor) const;  // cursors_.size() for a cursor not of this module
    void MarkRequiredFields();
    void AttachFieldHooks();
    void ReportWriteFailure(const std::filesystem::path& file, const std::string& reason);
    void ReportWriteFailure(const Cursor& cursor, const CursorResult& result);
    bool AnyActive() const;
};

}  // namespace kelvora
