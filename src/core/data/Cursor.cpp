#include "data/Cursor.h"

#include <algorithm>
#include <cmath>

#include "common/Formats.h"
#include "data/TableFile.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

CursorResult Failure(CursorStatus status, std::string message)
{
    return CursorResult{status, std::move(message), std::nullopt};
}

// Splits "ID_DOM;DATA;TIPO" into its names, blanks around each removed.
std::vector<std::string> SplitFieldList(std::string_view list)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string_view::npos) end = list.size();
        std::string name = Trim(std::string(list.substr(start, end - start)));
        if (!name.empty()) names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

// Orders values of one field: null first, then by value.
int CompareValues(const Value& a, const Value& b)
{
    if (a.IsNull() || b.IsNull()) return (a.IsNull() ? 0 : 1) - (b.IsNull() ? 0 : 1);
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (a.Type()) {
    case ValueType::Integer: return sign(a.AsInteger(), b.AsInteger());
    case ValueType::Money: return sign(a.AsMoney(), b.AsMoney());
    case ValueType::Date: return sign(a.AsDate(), b.AsDate());
    case ValueType::Float: return sign(a.AsFloat(), b.AsFloat());
    case ValueType::Text: return a.AsText().compare(b.AsText()) < 0 ? -1 : (a.AsText() == b.AsText() ? 0 : 1);
    case ValueType::Null: break;
    }
    return 0;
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

CursorResult Cursor::BindFilterAndOrder()
{
    std::string error;
    RowPredicate predicate;
    if (!RowPredicate::Bind(filter_, table_, predicate, error))
        return Failure(CursorStatus::InvalidFilter, error);
    std::vector<int> order;
    for (const std::string& name : SplitFieldList(orderText_)) {
        const int index = table_.FieldIndex(name);
        if (index < 0)
            return Failure(CursorStatus::InvalidOrder, "ordem inválida: o campo " + name + " não existe");
        order.push_back(index);
    }
    predicate_ = std::move(predicate);
    order_ = std::move(order);
    return {};
}

CursorResult Cursor::Open()
{
    if (Active()) return {};
    TableReadResult read = ReadTableFile(file_);
    if (!read.ok())
        return CursorResult{CursorStatus::ReadFailed, read.error->Text(), read.error};
    for (const FieldDef& wanted : defined_) {
        const int index = read.table.FieldIndex(wanted.name);
        std::string reason;
        if (index < 0) reason = "falta o campo " + wanted.name;
        else if (read.table.fields[index].kind != wanted.kind)
            reason = "o campo " + wanted.name + " tem outro tipo (" + StoredTypeName(read.table.fields[index]) + ")";
        if (!reason.empty()) {
            const TableError error{file_.string(), 0, reason};
            return CursorResult{CursorStatus::ReadFailed, error.Text(), error};
        }
    }
    table_ = std::move(read.table);
    if (CursorResult bound = BindFilterAndOrder(); !bound) {
        table_ = Table();
        return bound;
    }
    FinishOpen();
    return {};
}

void Cursor::OpenTable(Table table)
{
    if (Active()) Close();
    table_ = std::move(table);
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
    if (defined_.empty()) return Failure(CursorStatus::ReadFailed, "nenhum campo definido para " + name_);
    OpenTable(Table::WithFields(defined_));
    return {};
}

CursorResult Cursor::Close()
{
    if (!Active()) return {};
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
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    if (file_.empty())
        return Failure(CursorStatus::WriteFailed, "a tabela " + name_ + " não tem arquivo");
    const std::optional<TableError> error =
        writer_ ? WriteTableFile(table_, file_, *writer_) : WriteTableFile(table_, file_);
    if (error) return CursorResult{CursorStatus::WriteFailed, error->Text(), error};
    unsaved_ = false;
    return {};
}

// ---- fields ----

int Cursor::FieldIndex(std::string_view name) const { return table_.FieldIndex(name); }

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

CursorResult Cursor::SetValue(std::string_view field, const Value& value)
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    const int index = FieldIndex(field);
    if (index < 0) return Failure(CursorStatus::UnknownField, "o campo " + std::string(field) + " não existe");
    if (state_ == CursorState::Browse)
        return Failure(CursorStatus::NotEditing, "a tabela " + name_ + " não está em edição");
    const FieldDef& def = table_.fields[index];
    if (def.kind == FieldKind::Autoinc || def.readonly)
        return Failure(CursorStatus::ReadOnlyField, "o campo " + def.name + " não pode ser alterado");
    Value stored = value;
    if (!value.IsNull()) {
        bool fits = value.Type() == ValueTypeOf(def.kind);
        if (fits && value.Type() == ValueType::Float) fits = std::isfinite(value.AsFloat());
        if (fits && value.Type() == ValueType::Date) {
            const int year = YearOf(value.AsDate());
            fits = year >= 1 && year <= 9999;
        }
        if (!fits) return Failure(CursorStatus::WrongType, "valor impróprio para o campo " + def.name);
        if (def.kind == FieldKind::Text && def.width > 0)
            stored = Value::Text(CutToWidth(value.AsText(), def.width));
    }
    const auto found = settings_.find(field);
    if (found != settings_.end() && found->second.validate && !found->second.validate(stored))
        return Failure(CursorStatus::Aborted, {});
    pending_[index] = std::move(stored);
    modified_ = true;
    Notify(CursorEventKind::FieldChanged, def.name);
    return {};
}

CursorResult Cursor::SetFieldText(std::string_view field, const std::string& text)
{
    const int index = FieldIndex(field);
    if (index < 0) return SetValue(field, Value());  // the same refusals as SetValue
    const FieldDef& def = table_.fields[index];
    if (text.empty()) return SetValue(field, Value());
    const std::string trimmed = Trim(text);
    const CursorResult invalid =
        Failure(CursorStatus::InvalidText, "\"" + text + "\" não é um valor válido para o campo " + DisplayLabel(def.name));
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
        std::string plain = trimmed;
        if (plain.find(',') != std::string::npos) std::erase(plain, '.');
        Money amount;
        if (!Money::FromText(plain, amount)) return invalid;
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
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    Row row(table_.fields.size());
    const int autoinc = table_.AutoincIndex();
    if (autoinc >= 0) {
        const std::int32_t key = table_.autoIncValue.value_or(1);
        if (key == INT32_MAX)
            return Failure(CursorStatus::WriteFailed, "os números automáticos da tabela " + name_ + " se esgotaram");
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
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (state_ != CursorState::Browse) return {};
    if (view_.empty()) return Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
    pending_ = table_.rows[view_[current_]];
    modified_ = false;
    SetState(CursorState::Edit);
    return {};
}

CursorResult Cursor::Post()
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (state_ == CursorState::Browse) return {};
    for (std::size_t i = 0; i < table_.fields.size(); ++i) {
        if (table_.fields[i].required && pending_[i].IsNull())
            return Failure(CursorStatus::RequiredMissing,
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
    RebuildView(rowIndex);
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
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (state_ == CursorState::Insert) {
        Cancel();
        return {};
    }
    if (view_.empty()) return Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
    if (beforeDelete_ && !beforeDelete_(*this)) return Failure(CursorStatus::Aborted, {});
    if (!Active() || view_.empty()) return Failure(CursorStatus::NoRecord, "a tabela " + name_ + " está vazia");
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

// ---- the view ----

void Cursor::RebuildView(std::optional<std::size_t> keepRow)
{
    view_.clear();
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        if (!filtered_ || predicate_(table_.rows[i])) view_.push_back(i);
    }
    if (!order_.empty()) {
        std::stable_sort(view_.begin(), view_.end(), [this](std::size_t a, std::size_t b) {
            for (int field : order_) {
                const int c = CompareValues(table_.rows[a][field], table_.rows[b][field]);
                if (c != 0) return c < 0;
            }
            return false;
        });
    }
    if (keepRow) {
        const auto found = std::find(view_.begin(), view_.end(), *keepRow);
        if (found != view_.end()) {
            current_ = static_cast<std::size_t>(found - view_.begin());
            return;
        }
    }
    if (current_ >= view_.size()) current_ = view_.empty() ? 0 : view_.size() - 1;
}

int Cursor::RecNo() const
{
    if (state_ == CursorState::Insert || view_.empty()) return 0;
    return static_cast<int>(current_) + 1;
}

CursorResult Cursor::First()
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    current_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    Notify(CursorEventKind::RecordChanged);
    return {};
}

CursorResult Cursor::Last()
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    current_ = view_.empty() ? 0 : view_.size() - 1;
    eof_ = true;
    bof_ = view_.empty();
    Notify(CursorEventKind::RecordChanged);
    return {};
}

CursorResult Cursor::Next()
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    if (current_ + 1 < view_.size()) {
        ++current_;
        bof_ = eof_ = false;
        Notify(CursorEventKind::RecordChanged);
    } else {
        eof_ = true;
    }
    return {};
}

CursorResult Cursor::Prior()
{
    if (!Active()) return Failure(CursorStatus::NotActive, "a tabela " + name_ + " não está aberta");
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    if (current_ > 0 && !view_.empty()) {
        --current_;
        bof_ = eof_ = false;
        Notify(CursorEventKind::RecordChanged);
    } else {
        bof_ = true;
    }
    return {};
}

bool Cursor::Locate(std::string_view keyFields, const std::vector<Value>& values)
{
    if (!Active()) return false;
    const std::vector<std::string> names = SplitFieldList(keyFields);
    if (names.empty() || names.size() != values.size()) return false;
    std::vector<int> fields;
    for (const std::string& name : names) {
        const int index = FieldIndex(name);
        if (index < 0) return false;
        fields.push_back(index);
    }
    if (!CheckBrowseMode()) return false;
    for (std::size_t pos = 0; pos < view_.size(); ++pos) {
        const Row& row = table_.rows[view_[pos]];
        bool match = true;
        for (std::size_t k = 0; k < fields.size() && match; ++k) match = row[fields[k]] == values[k];
        if (match) {
            current_ = pos;
            bof_ = eof_ = false;
            Notify(CursorEventKind::RecordChanged);
            return true;
        }
    }
    return false;
}

// ---- filter and order ----

CursorResult Cursor::SetFilter(std::string_view expression)
{
    FilterExpression parsed;
    std::string error;
    if (!FilterExpression::Parse(expression, parsed, error)) return Failure(CursorStatus::InvalidFilter, error);
    RowPredicate predicate;
    if (Active()) {
        if (!RowPredicate::Bind(parsed, table_, predicate, error))
            return Failure(CursorStatus::InvalidFilter, error);
        if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    } else if (!defined_.empty()) {
        if (!RowPredicate::Bind(parsed, Table::WithFields(defined_), predicate, error))
            return Failure(CursorStatus::InvalidFilter, error);
    }
    filterText_ = std::string(expression);
    filter_ = std::move(parsed);
    predicate_ = std::move(predicate);
    filtered_ = !filter_.terms.empty();
    if (Active()) {
        RebuildView(std::nullopt);
        current_ = 0;
        bof_ = true;
        eof_ = view_.empty();
        Notify(CursorEventKind::RecordChanged);
    }
    return {};
}

void Cursor::SetFiltered(bool on)
{
    if (filtered_ == on) return;
    if (Active() && !CheckBrowseMode()) return;
    filtered_ = on;
    if (Active()) {
        RebuildView(std::nullopt);
        current_ = 0;
        bof_ = true;
        eof_ = view_.empty();
        Notify(CursorEventKind::RecordChanged);
    }
}

CursorResult Cursor::SetIndexFieldNames(std::string_view fieldList)
{
    const Table fieldsOnly = Table::WithFields(defined_);
    const Table& known = Active() ? table_ : fieldsOnly;
    std::vector<int> order;
    for (const std::string& name : SplitFieldList(fieldList)) {
        const int index = known.FieldIndex(name);
        if (index < 0 && (Active() || !defined_.empty()))
            return Failure(CursorStatus::InvalidOrder, "ordem inválida: o campo " + name + " não existe");
        order.push_back(index);
    }
    if (Active()) {
        if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
        order_ = std::move(order);
    }
    orderText_ = std::string(fieldList);
    if (Active()) {
        const std::optional<std::size_t> keep =
            view_.empty() ? std::nullopt : std::optional<std::size_t>(view_[current_]);
        RebuildView(keep);
        Notify(CursorEventKind::RecordChanged);
    }
    return {};
}

std::int32_t Cursor::AutoIncValue() const
{
    if (table_.AutoincIndex() < 0) return 0;
    return table_.autoIncValue.value_or(1);
}

}  // namespace kelvora
