#include "data/Cursor.h"

#include <algorithm>
#include <cmath>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/MoneyInput.h"
#include "data/DefinedFields.h"
#include "data/TableFile.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

// A text as a table may hold it: bytes that are not UTF-8 (pasted from an old program, passed on a
// command line) are read as Windows-1252, the files' own encoding, and NUL bytes, which no XML
// file can hold and which would cut the text short when it is read again, are dropped. Memory
// then holds what the file will.
std::string CleanFieldText(const std::string& text)
{
    std::string clean = IsValidUtf8(text) ? text : Cp1252ToUtf8(text);
    clean.erase(std::remove(clean.begin(), clean.end(), '\0'), clean.end());
    return clean;
}

// Cuts a UTF-8 text to at most `width` characters.
std::string CutToWidth(const std::string& text, int width)
{
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == width) return text.substr(0, i);
            ++characters;
        }
    }
    return text;
}

}  // namespace

const char* StatusName(CursorStatus status)
{
    switch (status) {
    case CursorStatus::Ok: return "Ok";
    case CursorStatus::Aborted: return "Aborted";
    case CursorStatus::NotActive: return "NotActive";
    case CursorStatus::NotEditing: return "NotEditing";
    case CursorStatus::NoRecord: return "NoRecord";
    case CursorStatus::UnknownField: return "UnknownField";
    case CursorStatus::ReadOnlyField: return "ReadOnlyField";
    case CursorStatus::WrongType: return "WrongType";
    case CursorStatus::InvalidText: return "InvalidText";
    case CursorStatus::RequiredMissing: return "RequiredMissing";
    case CursorStatus::InvalidFilter: return "InvalidFilter";
    case CursorStatus::InvalidOrder: return "InvalidOrder";
    case CursorStatus::ReadFailed: return "ReadFailed";
    case CursorStatus::WriteFailed: return "WriteFailed";
    }
    return "?";
}

const char* StateName(CursorState state)
{
    switch (state) {
    case CursorState::Inactive: return "Inactive";
    case CursorState::Browse: return "Browse";
    case CursorState::Edit: return "Edit";
    case CursorState::Insert: return "Insert";
    }
    return "?";
}

Cursor::Cursor(std::string name) : name_(std::move(name)) {}

Cursor::~Cursor()
{
    // Observers are windows that may be gone already; they are not told of this last close.
    observers_.clear();
    Close();  // a failure here has no one left to tell
}

void Cursor::SetFileName(std::filesystem::path file) { file_ = std::move(file); }
void Cursor::DefineFields(std::vector<FieldDef> fields) { defined_ = std::move(fields); }
void Cursor::DefineOptionalFields(std::vector<FieldDef> fields) { optional_ = std::move(fields); }
void Cursor::SetFileWriter(const AtomicFileWriter* writer) { writer_ = writer; }

// ---- observers and state ----

int Cursor::AddObserver(CursorObserver observer)
{
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void Cursor::RemoveObserver(int id)
{
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Cursor::Notify(CursorEventKind kind, const std::string& field)
{
    const CursorEvent event{kind, state_, field};
    // A copy, so an observer may add or remove observers while being told.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) observer(event);
}

void Cursor::SetState(CursorState state)
{
    if (state_ == state) return;
    state_ = state;
    Notify(CursorEventKind::StateChanged);
}

// ---- open and close ----

CursorResult Cursor::Open()
{
    if (Active()) return {};
    if (CursorResult read = ReadFile(); !read) return read;
    FinishOpen();
    return {};
}

CursorResult Cursor::OpenOnDemand()
{
    if (Active()) return {};
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) return Open();  // its own failure, as Open gives it
    table_ = Table();
    view_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    unsaved_ = modified_ = false;
    pending_.clear();
    rowsOnDemand_ = true;
    SetState(CursorState::Browse);
    return {};
}

void Cursor::SetRowsReadHook(RowsReadHook hook) { rowsRead_ = std::move(hook); }

void Cursor::ReadRowsNow()
{
    rowsOnDemand_ = false;
    const CursorResult read = ReadFile();
    if (read) {
        // Nobody saw the cursor without its rows, so observers are not told of them.
        current_ = 0;
        RebuildView(std::nullopt);
        bof_ = true;
        eof_ = view_.empty();
    } else {
        // Closed quietly: no write can now put an empty table over the file that failed.
        state_ = CursorState::Inactive;
        Notify(CursorEventKind::StateChanged);
    }
    if (rowsRead_) rowsRead_(*this, read);
}

// Reads FileName() into the table and binds the filter and order to its fields; the cursor's
// state is left to the caller.
CursorResult Cursor::ReadFile()
{
    TableReadResult read = ReadTableFile(file_);
    if (!read.ok())
        return CursorResult{CursorStatus::ReadFailed, read.error->Text(), read.error};
    std::optional<std::string> reason = FieldMismatch(read.table, defined_);
    if (!reason) reason = DeclaredFieldMismatch(read.table, optional_);
    if (reason) {
        const TableError error{file_.string(), 0, *reason};
        return CursorResult{CursorStatus::ReadFailed, error.Text(), error};
    }
    table_ = std::move(read.table);
    addedOptional_.clear();
    if (CursorResult bound = BindFilterAndOrder(); !bound) {
        table_ = Table();
        return bound;
    }
    return {};
}

void Cursor::OpenTable(Table table)
{
    if (Active()) Close();
    table_ = std::move(table);
    addedOptional_.clear();
    // A table built by hand may lack values at the end of a row or a next key.
    for (Row& row : table_.rows) row.resize(table_.fields.size());
    table_.SettleAutoIncValue();
    if (!BindFilterAndOrder()) {
        // A filter or order naming fields this table lacks is dropped rather than kept broken.
        filterText_.clear();
        filter_ = FilterExpression();
        filtered_ = false;
        orderText_.clear();
        BindFilterAndOrder();
    }
    FinishOpen();
}

void Cursor::FinishOpen()
{
    unsaved_ = false;
    modified_ = false;
    pending_.clear();
    current_ = 0;
    RebuildView(std::nullopt);
    bof_ = true;
    eof_ = view_.empty();
    SetState(CursorState::Browse);
    Notify(CursorEventKind::RecordChanged);
}

CursorResult Cursor::CreateEmpty()
{
    if (defined_.empty()) return CursorResult::Failure(CursorStatus::ReadFailed, "nenhum campo definido para " + name_);
    OpenTable(Table::WithFields(defined_));
    return {};
}

CursorResult Cursor::Close()
{
    if (!Active()) return {};
    if (rowsOnDemand_) {  // never read, so never changed
        CloseWithoutSaving();
        return {};
    }
    Cancel();
    if (unsaved_ && !file_.empty()) {
        if (CursorResult saved = Save(); !saved) return saved;
    }
    CloseWithoutSaving();
    return {};
}

void Cursor::CloseWithoutSaving()
{
    if (!Active()) return;
    rowsOnDemand_ = false;
    Cancel();
    table_ = Table();
    view_.clear();
    current_ = 0;
    unsaved_ = false;
    bof_ = eof_ = true;
    SetState(CursorState::Inactive);
    Notify(CursorEventKind::RecordChanged);
}

CursorResult Cursor::Save()
{
    if (!Active()) return NotOpen();
    if (rowsOnDemand_) return {};  // never read, so the file holds the table as it is
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    if (file_.empty())
        return CursorResult::Failure(CursorStatus::WriteFailed, "a tabela " + name_ + " não tem arquivo");
    const Table written = TableToWrite();
    const std::optional<TableError> error =
        writer_ ? WriteTableFile(written, file_, *writer_) : WriteTableFile(written, file_);
    if (error) return CursorResult{CursorStatus::WriteFailed, error->Text(), error};
    unsaved_ = false;
    return {};
}

// ---- fields ----

int Cursor::FieldIndex(std::string_view name) const
{
    ReadRowsIfDue();
    return table_.FieldIndex(name);
}

// The fields a filter or an order may name before the file is read.
Table Cursor::FieldsKnownBeforeReading() const
{
    std::vector<FieldDef> fields = defined_;
    fields.insert(fields.end(), optional_.begin(), optional_.end());
    return Table::WithFields(std::move(fields));
}

void Cursor::SetValidateHook(const std::string& field, ValidateHook hook)
{
    settings_[field].validate = std::move(hook);
}

void Cursor::SetTextHook(const std::string& field, TextHook hook) { settings_[field].text = std::move(hook); }

void Cursor::SetDisplayLabel(const std::string& field, std::string label)
{
    settings_[field].label = std::move(label);
}

std::string Cursor::DisplayLabel(const std::string& field) const
{
    const auto found = settings_.find(field);
    return found != settings_.end() && !found->second.label.empty() ? found->second.label : field;
}

void Cursor::SetMark(const std::string& field, int mark) { settings_[field].mark = mark; }

int Cursor::Mark(const std::string& field) const
{
    const auto found = settings_.find(field);
    return found != settings_.end() ? found->second.mark : 0;
}

CursorResult Cursor::NotOpen() const
{
    return CursorResult::Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
}

const Row* Cursor::CurrentRow() const
{
    if (state_ == CursorState::Edit || state_ == CursorState::Insert) return &pending_;
    if (state_ == CursorState::Browse && !view_.empty()) return &table_.rows[view_[current_]];
    return nullptr;
}

Value Cursor::GetValue(std::string_view field) const
{
    const int index = FieldIndex(field);
    const Row* row = CurrentRow();
    if (index < 0 || !row) return Value();
    return (*row)[index];
}

std::string Cursor::DisplayText(std::string_view field) const
{
    const Value value = GetValue(field);
    if (value.IsNull()) return {};
    const auto found = settings_.find(field);
    if (found != settings_.end() && found->second.text) return found->second.text(value);
    switch (value.Type()) {
    case ValueType::Integer: return std::to_string(value.AsInteger());
    case ValueType::Money: return value.AsMoney().ToText(',');
    case ValueType::Date: return DateText(value.AsDate());
    case ValueType::Float: {
        std::string text = ShortestDecimalText(value.AsFloat());
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    }
    case ValueType::Text: return value.AsText();
    case ValueType::Null: break;
    }
    return {};
}

const FieldDef* Cursor::OptionalField(std::string_view name) const
{
    for (const FieldDef& field : optional_)
        if (field.name == name) return &field;
    return nullptr;
}

int Cursor::DeclareOptionalField(const FieldDef& field)
{
    table_.fields.push_back(field);
    for (Row& row : table_.rows) row.emplace_back();
    pending_.resize(table_.fields.size());
    addedOptional_.push_back(field.name);
    return static_cast<int>(table_.fields.size()) - 1;
}

// The table as the file gets it: an optional field declared in memory that no row holds a value
// of (its value was cleared, or the edit that gave it one was cancelled) is left out, so the file
// keeps the bytes it had.
Table Cursor::TableToWrite() const
{
    std::vector<std::size_t> unused;
    for (const std::string& name : addedOptional_) {
        const int index = table_.FieldIndex(name);
        if (index < 0) continue;
        const auto i = static_cast<std::size_t>(index);
        const bool used = std::any_of(table_.rows.begin(), table_.rows.end(),
                                      [i](const Row& row) { return i < row.size() && !row[i].IsNull(); });
        if (!used) unused.push_back(i);
    }
    if (unused.empty()) return table_;
    Table table = table_;
    std::sort(unused.rbegin(), unused.rend());
    for (const std::size_t i : unused) {
        table.fields.erase(table.fields.begin() + static_cast<std::ptrdiff_t>(i));
        for (Row& row : table.rows)
            if (i < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return table;
}

CursorResult Cursor::SetValue(std::string_view field, const Value& value)
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    int index = FieldIndex(field);
    const FieldDef* optional = index < 0 ? OptionalField(field) : nullptr;
    if (index < 0 && !optional)
        return CursorResult::Failure(CursorStatus::UnknownField, "o campo " + std::string(field) + " não existe");
    if (state_ == CursorState::Browse)
        return CursorResult::Failure(CursorStatus::NotEditing, "a tabela " + name_ + " não está em edição");
    // An optional field the table does not declare holds null already; a value declares it.
    if (optional && value.IsNull()) return {};
    if (optional) {
        const FieldDef copy = *optional;
        if (!value.IsNull() && value.Type() != ValueTypeOf(copy.kind))
            return CursorResult::Failure(CursorStatus::WrongType, "valor impróprio para o campo " + copy.name);
        index = DeclareOptionalField(copy);
    }
    const FieldDef& def = table_.fields[index];
    if (def.kind == FieldKind::Autoinc || def.readonly)
        return CursorResult::Failure(CursorStatus::ReadOnlyField, "o campo " + def.name + " não pode ser alterado");
    Value stored = value;
    if (!value.IsNull()) {
        bool fits = value.Type() == ValueTypeOf(def.kind);
        if (fits && value.Type() == ValueType::Float) fits = std::isfinite(value.AsFloat());
        if (fits && value.Type() == ValueType::Date) {
            const int year = YearOf(value.AsDate());
            fits = year >= 1 && year <= 9999;
        }
        if (!fits) return CursorResult::Failure(CursorStatus::WrongType, "valor impróprio para o campo " + def.name);
        if (value.Type() == ValueType::Text) stored = Value::Text(CleanFieldText(value.AsText()));
        if (def.kind == FieldKind::Text && def.width > 0)
            stored = Value::Text(CutToWidth(stored.AsText(), def.width));
    }
    const auto found = settings_.find(field);
    if (found != settings_.end() && found->second.validate && !found->second.validate(stored))
        return CursorResult::Failure(CursorStatus::Aborted, {});
    pending_[index] = std::move(stored);
    modified_ = true;
    Notify(CursorEventKind::FieldChanged, def.name);
    return {};
}

CursorResult Cursor::SetFieldText(std::string_view field, const std::string& text)
{
    ReadRowsIfDue();
    const int index = FieldIndex(field);
    const FieldDef* declared = index >= 0 ? &table_.fields[index] : OptionalField(field);
    if (!declared) return SetValue(field, Value());  // the same refusals as SetValue
    const FieldDef def = *declared;
    if (text.empty()) return SetValue(field, Value());
    const std::string trimmed = Trim(text);
    const CursorResult invalid =
        CursorResult::Failure(CursorStatus::InvalidText, "\"" + text + "\" não é um valor válido para o campo " + DisplayLabel(def.name));
    switch (def.kind) {
    case FieldKind::Text:
    case FieldKind::Other: return SetValue(field, Value::Text(text));
    case FieldKind::Autoinc:
    case FieldKind::Integer: {
        std::int32_t number = 0;
        if (!ParseInt32Text(trimmed, number)) return invalid;
        return SetValue(field, Value::Int(number));
    }
    case FieldKind::Money: {
        // Typed text: "." groups thousands ("1.500" is one thousand five hundred); a point out
        // of place is refused, never read a hundred or a thousand times off.
        const std::optional<std::string> plain = MoneyTextWithoutThousands(trimmed);
        Money amount;
        if (!plain || !Money::FromText(*plain, amount)) return invalid;
        return SetValue(field, Value::Cash(amount));
    }
    case FieldKind::Float: {
        std::string plain = trimmed;
        if (plain.find(',') != std::string::npos) {
            std::erase(plain, '.');
            std::replace(plain.begin(), plain.end(), ',', '.');
        }
        Value number;
        if (!ParseStoredValue(def, plain, number)) return invalid;
        return SetValue(field, number);
    }
    case FieldKind::Date: {
        DateTime day = 0;
        if (!ParseDateText(trimmed, day)) return invalid;
        return SetValue(field, Value::Date(day));
    }
    }
    return invalid;
}

// ---- editing ----

CursorResult Cursor::CheckBrowseMode()
{
    if (state_ == CursorState::Edit || state_ == CursorState::Insert) return Post();
    return {};
}

CursorResult Cursor::Insert()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    Row row(table_.fields.size());
    const int autoinc = table_.AutoincIndex();
    if (autoinc >= 0) {
        const std::int32_t key = table_.autoIncValue.value_or(1);
        if (key == INT32_MAX)
            return CursorResult::Failure(CursorStatus::WriteFailed, "os números automáticos da tabela " + name_ + " se esgotaram");
        row[autoinc] = Value::Int(key);
        table_.autoIncValue = key + 1;
    }
    pending_ = std::move(row);
    modified_ = false;
    SetState(CursorState::Insert);
    Notify(CursorEventKind::RecordChanged);
    return {};
}

CursorResult Cursor::Edit()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    if (state_ != CursorState::Browse) return {};
    if (view_.empty()) return CursorResult::Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
    pending_ = table_.rows[view_[current_]];
    modified_ = false;
    SetState(CursorState::Edit);
    return {};
}

CursorResult Cursor::Post()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    if (state_ == CursorState::Browse) return {};
    for (std::size_t i = 0; i < table_.fields.size(); ++i) {
        if (table_.fields[i].required && pending_[i].IsNull())
            return CursorResult::Failure(CursorStatus::RequiredMissing,
                           "O campo " + DisplayLabel(table_.fields[i].name) + " precisa ser preenchido.");
    }
    std::size_t rowIndex = 0;
    if (state_ == CursorState::Insert) {
        table_.rows.push_back(std::move(pending_));
        rowIndex = table_.rows.size() - 1;
        unsaved_ = true;
    } else {
        rowIndex = view_[current_];
        if (modified_) unsaved_ = true;
        table_.rows[rowIndex] = std::move(pending_);
    }
    pending_.clear();
    modified_ = false;
    state_ = CursorState::Browse;  // before the view is rebuilt, so observers see stored rows
    if (!PlaceInView(rowIndex)) RebuildView(rowIndex);
    bof_ = eof_ = view_.empty();
    Notify(CursorEventKind::StateChanged);
    Notify(CursorEventKind::RecordChanged);
    if (afterPost_) afterPost_(*this);
    return {};
}

void Cursor::Cancel()
{
    if (state_ != CursorState::Edit && state_ != CursorState::Insert) return;
    pending_.clear();
    modified_ = false;
    SetState(CursorState::Browse);
    Notify(CursorEventKind::RecordChanged);
}

CursorResult Cursor::Delete()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    if (state_ == CursorState::Insert) {
        Cancel();
        return {};
    }
    if (view_.empty()) return CursorResult::Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
    if (beforeDelete_ && !beforeDelete_(*this)) return CursorResult::Failure(CursorStatus::Aborted, {});
    if (!Active() || view_.empty()) return CursorResult::Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
    const std::size_t removed = view_[current_];
    table_.rows.erase(table_.rows.begin() + static_cast<std::ptrdiff_t>(removed));
    unsaved_ = true;
    pending_.clear();
    modified_ = false;
    state_ = CursorState::Browse;
    RebuildView(std::nullopt);  // the row after the deleted one takes its place
    bof_ = eof_ = view_.empty();
    Notify(CursorEventKind::StateChanged);
    Notify(CursorEventKind::RecordChanged);
    return {};
}

void Cursor::SetBeforeDelete(BeforeDeleteHook hook) { beforeDelete_ = std::move(hook); }
void Cursor::SetAfterPost(AfterPostHook hook) { afterPost_ = std::move(hook); }

std::int32_t Cursor::AutoIncValue() const
{
    ReadRowsIfDue();
    if (table_.AutoincIndex() < 0) return 0;
    return table_.autoIncValue.value_or(1);
}

bool Cursor::RaiseAutoIncValue(std::int32_t next)
{
    ReadRowsIfDue();
    if (!Active() || table_.AutoincIndex() < 0 || next <= AutoIncValue()) return false;
    table_.autoIncValue = next;
    unsaved_ = true;
    return true;
}

}  // namespace kelvora
