#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/AtomicFileWriter.h"
#include "data/Cursor.h"

namespace kelvora {

// Brings "Ferias.xml" and "DecimoTerceiro.xml" written by earlier versions up to the current
// fields by editing the file text: the missing declarations are inserted right after the
// declaration of a neighbouring field, and existing rows then read the new fields as null.

enum class UpgradeOutcome {
    Current,      // the cursor opened with every field; it is left open
    Upgraded,     // declarations were inserted and the file rewritten; the cursor was reopened
    NotNeeded,    // the file declares the fields the upgrade adds; it failed to open for another
                  // reason, which the opening step reports
    Skipped,      // the file is missing, unreadable, not a table, or lacks the anchor field:
                  // left untouched so that the opening step offers the rebuild
    WriteFailed,  // the rewritten file could not be stored; the old file is whole (`reason`)
};

struct UpgradeResult {
    UpgradeOutcome outcome = UpgradeOutcome::Current;
    std::string reason;  // WriteFailed: why, in Portuguese; else empty
};

// `text` with `declarations` inserted right after the first ">" at or after the first
// occurrence of `anchor`; empty when either is not found.
std::optional<std::string> InsertAfterDeclaration(std::string_view text, std::string_view anchor,
                                                  std::string_view declarations);

// `tblFERIAS`: adds SEM_INSS right after the DIAS_FALTA declaration.
UpgradeResult UpgradeFeriasFile(Cursor& tblFERIAS, const AtomicFileWriter& writer);

// `tblDECTERC`: when SEM_INSS2 or INSS_PAT is missing, adds the missing ones of SEM_INSS1,
// SEM_INSS2 and INSS_PAT, in that order, right after the INSS declaration. A file lacking only
// SEM_INSS1 is not rewritten.
UpgradeResult UpgradeDecimoTerceiroFile(Cursor& tblDECTERC, const AtomicFileWriter& writer);

// A table added by a later version (tblFILHOS): when its file is missing from the data folder, an
// empty table of the defined fields is written (Upgraded; the cursor is left open on it). A file
// that exists is never touched (Current), damaged or not: the opening step deals with it.
UpgradeResult AddMissingTable(Cursor& cursor);

}  // namespace kelvora
