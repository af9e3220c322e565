/*
 * Builds and runs the data module. The constructor binds each of the twelve cursors to its table
 * definition by position. OpenAll then takes the folder lock, clears temporary files left by
 * interrupted writes, upgrades old files and opens each cursor. After that it raises autoinc keys,
 * sets the required marks and attaches the field hooks. A table that fails to open, either at once
 * or later when read on demand, goes through RebuildTable, which asks the user, sets the damaged
 * file aside, copies the seed file and puts everything back if that fails. Saving and closing
 * report every failed write and release the lock only once no cursor is left open.
 */
#include "data/TDM.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/DocumentNumbers.h"
#include "common/Formats.h"
#include "data/KeyFloor.h"
#include "data/SchemaUpgrade.h"
#include "data/TableDefinitions.h"

namespace kelvora {
namespace {

const std::string kDeleteQuestion = "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?";
const std::string kRecoveryFailed = "A recuperação falhou. Tente reinstalar o aplicativo";
const std::string kDataInUse =
    "Os dados do Kelvora já estão abertos em outra janela do programa. "
    "Feche-a e tente novamente.";

// The required fields of the two person tables. The test is a substring test of the field name
// in the text, so the key ID is marked too ("ID" occurs inside "CIDADE").
const std::string kRequiredEmp =
    ";NOME;SEXO;NAC;PROFISSAO;ESTCIVIL;CPF;RG;ORGAO_RG;UF_RG;ENDERECO;BAIRRO;CIDADE;UF;";
const std::string kRequiredDom =
    ";NOME;SEXO;NAC;ESTCIVIL;CPF;ENDERECO;BAIRRO;CIDADE;UF;NUM_DEP;CEP;DATANASC;";
// MarkFields gives these marks: a field whose name occurs in the table's list gets 10, and every
// other field of that table gets 20.
constexpr int kMarkRequired = 10;
constexpr int kMarkOptional = 20;

// Shown when the lock outcome is Unavailable; `reason` is the text that DataFolderLock::Acquire
// filled in.
std::string LockUnavailableMessage(const std::filesystem::path& folder, const std::string& reason)
{
    return "Não foi possível reservar a pasta de dados '" + folder.string() + "' para este programa ("
           + reason + "). Sem essa reserva, outra janela do programa poderia gravar os mesmos "
           "arquivos ao mesmo tempo, por isso os dados não foram abertos. Verifique se a pasta "
           "existe e se você tem permissão para gravar nela, e tente novamente.";
}

std::string RebuildQuestion(const std::filesystem::path& file)
{
    return "A tabela '" + file.string() + "' parece estar corrompida. "
           "O sistema pode tentar reconstruir uma versão VAZIA dessa tabela. "
           "Você deseja fazer isso?";
}

std::string RebuiltMessage(const std::filesystem::path& file, const std::filesystem::path& aside)
{
    return "A tabela '" + file.string() + "' foi reconstruída vazia. "
           "O arquivo danificado foi guardado como '" + aside.string() + "'.";
}

// The whole file as bytes; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that fails to open leaves the stream failed, so the iterator pair reads nothing and
    // the result is empty.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void MarkFields(Cursor& cursor, const std::string& requiredList)
{
    for (const FieldDef& field : cursor.Fields()) {
        // For "UF" the text ";UF;" is found in the employee list, so it gets kMarkRequired; a name
        // found nowhere in the list gets kMarkOptional.
        const bool required = requiredList.find(field.name) != std::string::npos;
        cursor.SetMark(field.name, required ? kMarkRequired : kMarkOptional);
    }
}

}  // namespace

// cursors_ must list the members in the same order as CursorDefinitions(), since definition i
// configures cursor i by position; a mismatch would give a cursor another table's file and fields.
TDM::TDM(std::filesystem::path dataFolder, std::filesystem::path seedFolder, Messages& messages,
         const Clock& clock)
    : dataFolder_(std::move(dataFolder)),
      seedFolder_(std::move(seedFolder)),
      messages_(messages),
      clock_(clock),
      cursors_{&tblFOLHA, &tblEMP, &tblDOM, &tblCONTRATO, &tblFERIAS,
               &tblDECTERC, &tblRESCISAO, &tblOCORRENCIAS, &tblOCR_AUX, &tblFER_AUX, &tblFILHOS,
               &tblPONTO}
{
    const std::vector<TableDefinition>& definitions = CursorDefinitions();
    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        Cursor& cursor = *cursors_[i];
        cursor.SetFileName(dataFolder_ / definitions[i].fileName);
        cursor.DefineFields(definitions[i].fields);
        cursor.DefineOptionalFields(OptionalFieldsOf(definitions[i].cursorName));
        cursor.SetFileWriter(writer_);
        // Set before the first open, so each table is put in order once as it loads, and kept
        // when a user closes and reopens the cursor.
        cursor.SetIndexFieldNames(definitions[i].indexFieldNames);
    }
}

TDM::~TDM()
{
    CloseAllTables();
}

void TDM::SetFileWriter(const AtomicFileWriter* writer)
{
    // A null pointer falls back to the module's own writer, and every cursor gets the same writer
    // so all table files are written the same way.
    writer_ = writer ? writer : &normalWriter_;
    for (Cursor* cursor : cursors_) cursor->SetFileWriter(writer_);
}

bool TDM::OpenAll()
{
    // Both flags are reset so that a repeated OpenAll starts from a clean state.
    StartAborted = false;
    SilentDelete = false;

    std::string reason;
    // The lock is taken before any file is touched; on InUse or Unavailable nothing is opened and
    // the user is told why.
    switch (lock_.Acquire(dataFolder_, &reason)) {
    case DataFolderLock::Outcome::Acquired: break;
    case DataFolderLock::Outcome::InUse:
        messages_.ShowMsg(kDataInUse);
        StartAborted = true;
        return false;
    case DataFolderLock::Outcome::Unavailable:
        // Never unlocked: two copies would then write the same files.
        messages_.ShowMsg(LockUnavailableMessage(dataFolder_, reason));
        StartAborted = true;
        return false;
    }
    // With the lock held no write of ours is under way: what a write cut short left is litter.
    std::vector<std::string> tableFiles;
    for (const TableDefinition* definition : SeedTableDefinitions())
        tableFiles.push_back(definition->fileName);
    RemoveLeftoverTemporaryFiles(dataFolder_, tableFiles);

    // Upgrades run before any cursor opens, so each cursor reads a file that already has the
    // current fields.
    UpgradeOldFiles();

    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        cursors_[i]->SetBeforeDelete([this](Cursor& cursor) { return ConfirmaDel(cursor); });
        // A failed open that is not rebuilt stops the loop: cursors already opened stay open, the
        // lock stays held, and the caller gets false with StartAborted set.
        if (!OpenCursor(i)) {
            StartAborted = true;
            return false;
        }
    }
    // This runs only after every cursor is open, since each owner's next key is compared with the
    // keys that all read tables refer to; a table left for on-demand reading is counted later by
    // DeferredTableRead.
    KeepKeysAboveReferences();
    MarkRequiredFields();
    AttachFieldHooks();
    return true;
}

void TDM::UpgradeOldFiles()
{
    // Each upgrade writes through the current writer; a failed write is shown, but the start goes
    // on and the cursor later opens the file as it was.
    for (Cursor* cursor : {&tblFERIAS, &tblDECTERC}) {
        const UpgradeResult result = cursor == &tblFERIAS
                                         ? UpgradeFeriasFile(tblFERIAS, *writer_)
                                         : UpgradeDecimoTerceiroFile(tblDECTERC, *writer_);
        if (result.outcome == UpgradeOutcome::WriteFailed) {
            ReportWriteFailure(cursor->FileName(), result.reason);
        }
    }
    // A data folder of a version without the children table gets it empty.
    const UpgradeResult children = AddMissingTable(tblFILHOS);
    if (children.outcome == UpgradeOutcome::WriteFailed) ReportWriteFailure(tblFILHOS.FileName(), children.reason);
    // And one of a version without the time record, that table.
    const UpgradeResult timeRecord = AddMissingTable(tblPONTO);
    if (timeRecord.outcome == UpgradeOutcome::WriteFailed) ReportWriteFailure(tblPONTO.FileName(), timeRecord.reason);
}

bool TDM::OpenCursor(std::size_t index)
{
    Cursor& cursor = *cursors_[index];
    // An already open cursor is left as it is, so calling OpenCursor again neither rereads the
    // file nor offers a rebuild.
    if (cursor.Active()) return true;
    if (ReadOnDemand(cursor)) {
        // The hook is set before OpenOnDemand, so the later first read reaches DeferredTableRead
        // whether it succeeds or fails; a failure reported by OpenOnDemand itself goes straight to
        // RebuildTable.
        cursor.SetRowsReadHook([this](Cursor& read, const CursorResult& outcome) { DeferredTableRead(read, outcome); });
        return cursor.OpenOnDemand().ok() || RebuildTable(index);
    }
    return cursor.Open().ok() || RebuildTable(index);
}

bool TDM::ReadOnDemand(const Cursor& cursor) const
{
    // This is true only when ReadLargeTablesOnDemand(true) was called before OpenAll; the five
    // cursors are matched by address.
    return largeTablesOnDemand_ && (&cursor == &tblFOLHA || &cursor == &tblOCORRENCIAS || &cursor == &tblOCR_AUX
                                    || &cursor == &tblFER_AUX || &cursor == &tblPONTO);
}

void TDM::DeferredTableRead(Cursor& cursor, const CursorResult& read)
{
    // A failed read that was rebuilt continues like a good one; a refused or failed rebuild sets
    // StartAborted, which ReadDeferredTables then returns as false.
    if (!read.ok() && !RebuildTable(IndexOf(cursor))) {
        StartAborted = true;
        return;
    }
    KeepKeysAboveReferences(&cursor);
}

std::size_t TDM::IndexOf(const Cursor& cursor) const
{
    return static_cast<std::size_t>(std::find(cursors_.begin(), cursors_.end(), &cursor) - cursors_.begin());
}

bool TDM::ReadDeferredTables()
{
    for (Cursor* cursor : cursors_) {
        // The time record is read by the windows that show it, not for the main window.
        if (cursor == &tblPONTO) continue;
        // Data() is called only for its effect of reading the rows of a cursor opened on demand;
        // the outcome arrives through the rows-read hook, so any failure shows up in StartAborted.
        if (cursor->Active() && !cursor->RowsRead()) (void)cursor->Data();
    }
    return !StartAborted;
}

bool TDM::RebuildTable(std::size_t index)
{
    Cursor& cursor = *cursors_[index];
    const std::filesystem::path file = cursor.FileName();
    // Any answer but yes leaves the file untouched and returns false, which the callers turn into
    // StartAborted.
    if (messages_.AskMsg(RebuildQuestion(file), "SN") != kAnswerYes) return false;

    // The damaged file is kept beside the rebuilt one, never deleted: it may still hold rows
    // that can be recovered by hand.
    std::optional<std::filesystem::path> aside;
    std::error_code error;
    // With the error_code overload, a failed check counts as "absent", so no copy is set aside.
    if (std::filesystem::exists(file, error)) {
        std::string reason;
        // The damaged file must leave its place, because CopySeedTable copies only a seed file
        // that is missing from the data folder.
        aside = KeepDamagedFile(file, clock_, &reason);
        if (!aside) {
            messages_.ShowMsg(kRecoveryFailed);
            return false;
        }
    }

    const SeedCopyOutcome copy = CopySeedTable(CursorDefinitions()[index].fileName);
    // The open is tried only when the copy happened; any other copy outcome counts as failure.
    const bool opened = copy == SeedCopyOutcome::Copied && cursor.Open().ok();
    if (!opened) {
        // Back as it was: the failed rebuild must not cost the user the damaged file.
        if (copy == SeedCopyOutcome::Copied) std::filesystem::remove(file, error);
        if (aside) std::filesystem::rename(*aside, file, error);
        messages_.ShowMsg(kRecoveryFailed);
        return false;
    }
    if (aside) {
        // Keys the damaged file gave out may still be named by rows of other tables, or by
        // papers printed from them: the rebuilt table goes on from where that file stood.
        if (const int key = cursor.Data().AutoincIndex(); key >= 0) {
            const std::string& keyField = cursor.Fields()[static_cast<std::size_t>(key)].name;
            if (const auto next = SalvageNextKey(ReadFileText(*aside), keyField))
                cursor.RaiseAutoIncValue(*next);
        }
        // Shown only when a damaged file existed; rebuilding a file that was simply missing is
        // silent.
        messages_.ShowMsg(RebuiltMessage(file, *aside));
    }
    return true;
}

void TDM::KeepKeysAboveReferences(const Cursor* onlyReferring)
{
    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        Cursor& owner = *cursors_[i];
        // Reading cursors are skipped, as are owners whose rows are not read yet and owners whose
        // AutoIncValue is 0.
        if (CursorDefinitions()[i].readingCursor || !owner.RowsRead() || owner.AutoIncValue() == 0) continue;
        std::int64_t next = 0;
        for (const KeyReference& reference : KeyReferences()) {
            // For each owner, the highest next key over all its references, in every referring
            // cursor whose rows are read, is kept.
            if (reference.keyOwner != owner.Name()) continue;
            for (const Cursor* referring : cursors_) {
                // A table not read yet is counted when it is read.
                if (onlyReferring && referring != onlyReferring) continue;
                if (referring->Name() == reference.referringCursor && referring->RowsRead())
                    next = std::max(next, NextKeyAbove(referring->Data(), reference.field));
            }
        }
        // next stays 0 when nothing refers to this owner; the clamp keeps the cast in range, so a
        // computed 3000000000 becomes 2147483647.
        owner.RaiseAutoIncValue(static_cast<std::int32_t>(std::min<std::int64_t>(next, INT32_MAX)));
        // Written at once, so the next start finds the raised key in the file.
        if (owner.UnsavedChanges()) SaveTable(owner);
    }
}

void TDM::MarkRequiredFields()
{
    MarkFields(tblEMP, kRequiredEmp);
    MarkFields(tblDOM, kRequiredDom);
}

void TDM::AttachFieldHooks()
{
    // An empty or blank CPF is accepted, so the field can stay unfilled; only a non-empty text
    // that fails CheckCPF is refused, with a message. This check is shared by both person tables.
    const auto validateCPF = [this](const Value& value) {
        const std::string text = Trim(value.AsText());
        if (text.empty() || CheckCPF(text)) return true;
        messages_.ShowMsg("CPF inválido");
        return false;
    };
    const auto showCPF = [](const Value& value) { return FormatCPF(value.AsText()); };
    const auto showCEP = [](const Value& value) { return FormatCEP(value.AsText()); };
    for (Cursor* cursor : {&tblEMP, &tblDOM}) {
        cursor->SetValidateHook("CPF", validateCPF);
        cursor->SetTextHook("CPF", showCPF);
        cursor->SetTextHook("CEP", showCEP);
    }

    tblDOM.SetDisplayLabel("NIT", "NIT");
    tblDOM.SetDisplayLabel("PIS_PASEP", "PIS/PASEP");
    for (const char* field : {"NIT", "PIS_PASEP"}) {
        // The message uses the display label, so a bad PIS_PASEP value shows "PIS/PASEP inválido".
        tblDOM.SetValidateHook(field, [this, name = std::string(field)](const Value& value) {
            const std::string text = Trim(value.AsText());
            if (text.empty() || CheckNIT(text)) return true;
            messages_.ShowMsg(tblDOM.DisplayLabel(name) + " inválido");
            return false;
        });
    }

    // Each post of a pay line is written to its file at once through SaveTable, so a failed write
    // is shown as soon as it happens.
    tblFOLHA.SetAfterPost([this](Cursor& cursor) { SaveTable(cursor); });
}

CursorResult TDM::SaveTable(Cursor& cursor)
{
    if (!cursor.Active()) return {CursorStatus::NotActive, "a tabela está fechada", {}};
    // A cursor with no file name is treated as saved and reports Ok.
    if (cursor.FileName().empty()) return {};
    const std::size_t index = IndexOf(cursor);
    // The index guard covers a cursor from outside this module, which is then saved like a normal
    // one.
    const bool readingCursor =
        index < cursors_.size() && CursorDefinitions()[index].readingCursor;
    // A reading cursor in Browse with no changes of its own is skipped and reports Ok; in any
    // other state it is written.
    if (readingCursor && !cursor.UnsavedChanges() && cursor.State() == CursorState::Browse) {
        return {};
    }
    CursorResult result = cursor.Save();
    if (result.status == CursorStatus::WriteFailed) ReportWriteFailure(cursor, result);
    return result;
}

bool TDM::SaveAllTables()
{
    bool allWritten = true;
    for (Cursor* cursor : cursors_) {
        // Every open cursor is tried even after a failure, so one bad file does not leave the
        // others unsaved.
        if (cursor->Active() && !SaveTable(*cursor).ok()) allWritten = false;
    }
    return allWritten;
}

bool TDM::SaveAndCloseAllTables(DataFolderLock* keeper)
{
    bool allWritten = true;
    for (Cursor* cursor : cursors_) {
        if (!cursor->Active()) continue;
        // Only a cursor whose write succeeded is closed; one that failed stays open with its rows.
        if (SaveTable(*cursor).ok()) {
            cursor->Close();
        } else {
            allWritten = false;
        }
    }
    // While any cursor is still open the lock is kept, so no other copy can write where unsaved
    // rows remain.
    if (AnyActive()) return allWritten;
    // TakeOver hands the held lock to keeper instead of releasing it.
    if (keeper)
        keeper->TakeOver(lock_);
    else
        lock_.Release();
    return allWritten;
}

bool TDM::CloseAllTables()
{
    bool allWritten = true;
    for (Cursor* cursor : cursors_) {
        if (!cursor->Active()) continue;
        // Close writes unsaved changes itself, so its WriteFailed is reported just like one from
        // SaveTable.
        const CursorResult result = cursor->Close();
        if (result.status == CursorStatus::WriteFailed) {
            // The cursor stays open with its rows; the user has been told the file is as before.
            ReportWriteFailure(*cursor, result);
            allWritten = false;
        }
    }
    if (!AnyActive()) lock_.Release();
    return allWritten;
}

CursorResult TDM::DeleteCurrentIfAny(Cursor& cursor)
{
    // Returns Ok for a closed or empty cursor, so callers need not check first.
    if (!cursor.Active() || cursor.IsEmpty()) return {};
    return cursor.Delete();
}

SeedCopyOutcome TDM::CopySeedTable(const std::string& name) const
{
    // Forwards to the free function with this module's two folders and its current writer.
    return kelvora::CopySeedTable(dataFolder_, seedFolder_, name, *writer_);
}

bool TDM::ConfirmaDel(Cursor&)
{
    if (SilentDelete) return true;
    // Of the "SN" choices, only kAnswerYes allows the deletion.
    return messages_.AskMsg(kDeleteQuestion, "SN") == kAnswerYes;
}

void TDM::ReportWriteFailure(const std::filesystem::path& file, const std::string& reason)
{
    messages_.ShowMsg("Não foi possível gravar a tabela '" + file.string() + "': " + reason +
                      ". O conteúdo anterior do arquivo foi mantido intacto.");
}

void TDM::ReportWriteFailure(const Cursor& cursor, const CursorResult& result)
{
    // The file error's reason is preferred, then the result's message, then a generic text, so the
    // user always sees some cause.
    const std::string reason = result.fileError ? result.fileError->reason
                               : !result.message.empty() ? result.message
                                                         : "erro de gravação";
    ReportWriteFailure(cursor.FileName(), reason);
}

bool TDM::AnyActive() const
{
    for (const Cursor* cursor : cursors_) {
        if (cursor->Active()) return true;
    }
    return false;
}

}  // namespace kelvora
