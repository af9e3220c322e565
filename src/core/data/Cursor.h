#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AtomicFileWriter.h"
#include "data/FieldDef.h"
#include "data/FilterExpression.h"
#include "data/Table.h"
#include "data/TableError.h"
#include "data/Value.h"

namespace kelvora {

// The state of a cursor. Inactive: closed, no rows. Browse: reading. Edit: the current row is
// being changed. Insert: a new row is being filled in.
enum class CursorState { Inactive, Browse, Edit, Insert };

enum class CursorStatus {
    Ok,
    Aborted,          // a hook refused (validate, before-delete); nothing was changed, no message
    NotActive,        // the cursor is closed
    NotEditing,       // a value was set in browse state
    NoRecord,         // edit or delete on an empty view
    UnknownField,     // no field of that name
    ReadOnlyField,    // the autoinc key or a read-only field
    WrongType,        // a value of another type than the field holds
    InvalidText,      // SetFieldText could not read the text for the field's kind
    RequiredMissing,  // post with a required field null
    InvalidFilter,    // SetFilter: not one of the accepted forms, or unknown field
    InvalidOrder,     // SetIndexFieldNames: unknown field
    ReadFailed,       // Open: the file could not be read or lacks a defined field
    WriteFailed,      // Save or Close: the file could not be written; the old file is whole
};

// The outcome of a cursor operation. `message` is Portuguese and empty for Ok and Aborted.
struct CursorResult {
    CursorStatus status = CursorStatus::Ok;
    std::string message;
    std::optional<TableError> fileError;  // ReadFailed / WriteFailed: file, line and reason

    bool ok() const { return status == CursorStatus::Ok; }
    explicit operator bool() const { return ok(); }

    static CursorResult Failure(CursorStatus status, std::string message)
    {
        return CursorResult{status, std::move(message), std::nullopt};
    }
};

// What observers are told. Windows use these to enable their buttons and refresh their edits.
enum class CursorEventKind {
    StateChanged,   // the state changed (open, close, edit, insert, post, cancel, delete)
    RecordChanged,  // another row became current, or the view changed (rows, filter, order)
    FieldChanged,   // a value of the current row changed (`field` names it)
};

struct CursorEvent {
    CursorEventKind kind = CursorEventKind::StateChanged;
    CursorState state = CursorState::Inactive;  // the state after the change
    std::string field;                          // FieldChanged: the field's name; else empty
};

class Cursor;

// Field hooks. A validate hook gets the value about to be stored in the current row and returns
// false to refuse it (the row keeps its old value and stays in its state). A text hook gives
// the text shown and offered for editing of a value that is not null.
using ValidateHook = std::function<bool(const Value& newValue)>;
using TextHook = std::function<std::string(const Value& value)>;
// Before-delete: return false to cancel the deletion silently.
using BeforeDeleteHook = std::function<bool(Cursor& cursor)>;
// After-post: runs after every successful post (the row is stored, the state is browse).
using AfterPostHook = std::function<void(Cursor& cursor)>;
using CursorObserver = std::function<void(const CursorEvent& event)>;
// Told once the rows of a cursor opened on demand have been read, with the read's outcome (a
// failure as Open would have returned it; the cursor is then closed).
using RowsReadHook = std::function<void(Cursor& cursor, const CursorResult& read)>;

// A table cursor over one file: loads the whole file on Open, works on it in memory, writes it
// back whole (atomically) on Save and on Close when it holds unsaved changes. Two cursors on the
// same file each hold their own copy: a cursor reopened after the other saved sees those rows.
//
// Moves (First, Next, Locate...), Insert and Edit while in Edit or Insert state post the pending
// row first, and do not move when that post fails. New rows are stored at the end of the table.
class Cursor {
public:
    explicit Cursor(std::string name = {});  // the name used in messages ("tblFOLHA")
    ~Cursor();                               // closes (writing unsaved changes, errors ignored)
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const std::string& Name() const { return name_; }

    // ---- set-up (kept across Close and Open) ----
    void SetFileName(std::filesystem::path file);
    const std::filesystem::path& FileName() const { return file_; }

    // The fields the program relies on ("persistent fields"). Open fails when the file lacks one
    // of them or declares it of another kind; further fields of the file are kept. Also the
    // fields of a table created with CreateEmpty.
    void DefineFields(std::vector<FieldDef> fields);
    const std::vector<FieldDef>& DefinedFields() const { return defined_; }
    // Fields a later version added (optional fields). A file that does not declare one opens and
    // reads it as null; it is declared, after the file's own fields, only when a row is given a
    // value, so a file whose rows never use it is written with the bytes it always had. A file
    // that declares one with another kind fails to open.
    void DefineOptionalFields(std::vector<FieldDef> fields);

    // The writer used by Save and Close (tests pass a FailingFileWriter); null = the normal one.
    // The writer must outlive the cursor's use of it.
    void SetFileWriter(const AtomicFileWriter* writer);

    // ---- open and close ----
    CursorResult Open();                      // reads FileName(); Browse on the first row
    // Open, but the file is read the first time anything of its rows is asked for (fields,
    // values, the view and moves, edits, the next key): a start that does not need a large
    // table does not pay for reading it. The cursor is active at once; a filter and an order
    // set before the read apply to the rows when they come. When that read fails, the cursor
    // is closed without writing (the file stays as it was) and the rows-read hook is told.
    // ReadFailed at once when the file is missing or not a plain file.
    CursorResult OpenOnDemand();
    bool RowsRead() const { return !rowsOnDemand_; }  // false while opened on demand, not yet read
    void SetRowsReadHook(RowsReadHook hook);
    void OpenTable(Table table);              // works on `table` (no file needed); Browse.
                                              // Short rows get nulls; the next key is settled
    CursorResult CreateEmpty();               // an empty table of the defined fields; Browse
    CursorResult Close();                     // cancels a pending edit, writes unsaved changes
                                              // when there is a file name, then Inactive. When
                                              // that write fails the cursor stays open with its
                                              // rows (nothing is lost) and the failure is returned
    void CloseWithoutSaving();                // Inactive at once; unsaved changes are dropped
    CursorResult Save();                      // posts a pending edit, writes the whole table to
                                              // FileName(); clears UnsavedChanges on success
    bool Active() const { return state_ != CursorState::Inactive; }
    CursorState State() const { return state_; }

    // The whole table as held (all rows, stored order, unfiltered).
    const Table& Data() const { ReadRowsIfDue(); return table_; }

    // ---- fields ----
    const std::vector<FieldDef>& Fields() const { ReadRowsIfDue(); return table_.fields; }
    int FieldIndex(std::string_view name) const;  // -1 when unknown or closed
    bool HasField(std::string_view name) const { return FieldIndex(name) >= 0; }

    // Per-field settings kept across Close and Open, keyed by field name.
    void SetValidateHook(const std::string& field, ValidateHook hook);
    void SetTextHook(const std::string& field, TextHook hook);
    void SetDisplayLabel(const std::string& field, std::string label);
    std::string DisplayLabel(const std::string& field) const;  // the name when none was set
    void SetMark(const std::string& field, int mark);          // free use (10 = required...)
    int Mark(const std::string& field) const;                  // 0 when none was set

    // ---- values of the current row (the row being edited or inserted, when so) ----
    // Reading on an empty view or a closed cursor gives null.
    Value GetValue(std::string_view field) const;
    bool IsNull(std::string_view field) const { return GetValue(field).IsNull(); }
    std::int32_t AsInteger(std::string_view field) const { return GetValue(field).AsInteger(); }
    std::string AsText(std::string_view field) const { return GetValue(field).AsText(); }
    Money AsMoney(std::string_view field) const { return GetValue(field).AsMoney(); }
    DateTime AsDate(std::string_view field) const { return GetValue(field).AsDate(); }
    double AsFloat(std::string_view field) const { return GetValue(field).AsFloat(); }

    // The text shown for the field: the text hook's when set and the value is not null, else
    // "" for null, the text itself, integers in decimal, money "1234,5" (Money::ToText), dates
    // "dd/mm/yyyy", floats with a decimal comma.
    std::string DisplayText(std::string_view field) const;

    // Stores a value in the current row (Edit or Insert state). The value must have the field's
    // type (or be null); texts longer than the width are cut to it. Runs the validate hook.
    CursorResult SetValue(std::string_view field, const Value& value);
    CursorResult SetNull(std::string_view field) { return SetValue(field, Value()); }
    CursorResult SetInteger(std::string_view field, std::int32_t v) { return SetValue(field, Value::Int(v)); }
    CursorResult SetText(std::string_view field, std::string v) { return SetValue(field, Value::Text(std::move(v))); }
    CursorResult SetMoney(std::string_view field, Money v) { return SetValue(field, Value::Cash(v)); }
    CursorResult SetDate(std::string_view field, DateTime v) { return SetValue(field, Value::Date(v)); }
    CursorResult SetFloat(std::string_view field, double v) { return SetValue(field, Value::Real(v)); }

    // Stores the value an edit shows as `text`: "" is null in every kind; otherwise text fields
    // take the text as typed, integers are decimal, money and floats have a decimal comma
    // ("1.234,56" or "1234,56"), dates are "dd/mm/yyyy". Runs the validate hook.
    CursorResult SetFieldText(std::string_view field, const std::string& text);

    // ---- editing ----
    CursorResult Insert();  // a new empty row (autoinc key assigned now); Insert state
    CursorResult Append() { return Insert(); }
    CursorResult Edit();    // Edit state on the current row (NoRecord when the view is empty)
    CursorResult Post();    // stores the row, runs after-post; a no-op in Browse
    void Cancel();          // drops the pending row or changes; a no-op in Browse
    CursorResult Delete();  // Insert: same as Cancel. Else runs before-delete, removes the row
    bool Modified() const { return modified_; }  // the pending row was changed since Edit/Insert
    bool UnsavedChanges() const { return unsaved_; }  // posts or deletes since Open or Save

    void SetBeforeDelete(BeforeDeleteHook hook);
    void SetAfterPost(AfterPostHook hook);

    // ---- moving through the view (filtered and ordered rows) ----
    CursorResult First();
    CursorResult Last();
    CursorResult Next();   // at the last row: stays and sets Eof
    CursorResult Prior();  // at the first row: stays and sets Bof
    bool Eof() const { ReadRowsIfDue(); return eof_; }
    bool Bof() const { ReadRowsIfDue(); return bof_; }
    bool IsEmpty() const { ReadRowsIfDue(); return view_.empty() && state_ != CursorState::Insert; }
    int RecordCount() const { ReadRowsIfDue(); return static_cast<int>(view_.size()); }
    int RecNo() const;  // 1-based position in the view; 0 when empty or inserting

    // Moves to the first row of the view whose fields in `keyFields` ("ID_DOM;MES;LEGENDA")
    // equal `values` (one each, type-strict; a null matches a null). False, without moving,
    // when none does, when a field is unknown or when the counts differ.
    bool Locate(std::string_view keyFields, const std::vector<Value>& values);

    // ---- filter and order ----
    // Parses `expression` once (see FilterExpression) and applies it at once; "" removes it.
    // A refused filter leaves the previous one in force.
    CursorResult SetFilter(std::string_view expression);
    const std::string& Filter() const { return filterText_; }
    // Turns the filter set with SetFilter on or off (on by SetFilter).
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }

    // The rows of the view in its order, as indexes into Data().rows (valid until the next change).
    const std::vector<std::size_t>& ViewRows() const { ReadRowsIfDue(); return view_; }

    // Orders the view by the fields of the list ("ID_DOM;DATA;TIPO"), ascending, null first,
    // ties in stored order; "" is stored order. The current row stays current.
    CursorResult SetIndexFieldNames(std::string_view fieldList);
    const std::string& IndexFieldNames() const { return orderText_; }

    // ---- autoinc ----
    // The key the next inserted row will get (AUTOINCVALUE); 0 when the table has no autoinc.
    std::int32_t AutoIncValue() const;
    // Moves the next key up to `next` when it is lower (never down), so keys still referred to
    // elsewhere are not given again; the table then has unsaved changes. True when it moved.
    bool RaiseAutoIncValue(std::int32_t next);

    // ---- observers ----
    int AddObserver(CursorObserver observer);  // returns an id for RemoveObserver
    void RemoveObserver(int id);

private:
    // Implementation in Cursor.cpp.
    struct Settings {
        ValidateHook validate;
        TextHook text;
        std::string label;
        int mark = 0;
    };

    std::string name_;
    std::filesystem::path file_;
    std::vector<FieldDef> defined_;
    std::vector<FieldDef> optional_;
    std::vector<std::string> addedOptional_;  // optional fields declared in memory since Open
    const AtomicFileWriter* writer_ = nullptr;
    std::map<std::string, Settings, std::less<>> settings_;
    BeforeDeleteHook beforeDelete_;
    AfterPostHook afterPost_;
    RowsReadHook rowsRead_;
    std::vector<std::pair<int, CursorObserver>> observers_;
    int nextObserverId_ = 1;

    Table table_;
    CursorState state_ = CursorState::Inactive;
    // Opened on demand and not read yet. Reading then is no change a caller can see (the rows
    // were on disk all along), which is why the const accessors may do it.
    mutable bool rowsOnDemand_ = false;
    std::vector<std::size_t> view_;  // indexes into table_.rows, filtered and ordered
    std::size_t current_ = 0;        // position in view_
    Row pending_;                    // the row being edited or inserted
    bool modified_ = false;
    bool unsaved_ = false;
    bool eof_ = true;
    bool bof_ = true;

    std::string filterText_;
    FilterExpression filter_;
    RowPredicate predicate_;
    bool filtered_ = false;
    std::string orderText_;
    std::vector<int> order_;  // field indexes of the order
    bool viewInKeyOrder_ = false;  // view_ is strictly in the order of its keys and stored
                                   // positions (no NaN, no value of another type): a posted
                                   // row can be put in its place by a search

    void Notify(CursorEventKind kind, const std::string& field = {});
    void SetState(CursorState state);
    void RebuildView(std::optional<std::size_t> keepRow);
    void SortView();
    bool PlaceInView(std::size_t row);
    void FinishOpen();
    CursorResult ReadFile();
    void ReadRowsIfDue() const
    {
        if (rowsOnDemand_) const_cast<Cursor*>(this)->ReadRowsNow();
    }
    void ReadRowsNow();
    bool HoldsRows() const { return Active() && !rowsOnDemand_; }
    Table FieldsKnownBeforeReading() const;
    CursorResult CheckBrowseMode();
    CursorResult BindFilterAndOrder();
    const Row* CurrentRow() const;
    const FieldDef* OptionalField(std::string_view name) const;
    int DeclareOptionalField(const FieldDef& field);
    Table TableToWrite() const;
    CursorResult NotOpen() const;  // the NotActive result, naming the cursor
};

// The text of a status for messages and test output ("ReadFailed").
const char* StatusName(CursorStatus status);
const char* StateName(CursorState state);

}  // namespace kelvora
