// The view of a cursor: which rows it shows (filter), in which order, and moving through them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/Formats.h"
#include "data/Cursor.h"

namespace kelvora {

namespace {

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

// Orders values of one field: null first, then by value (texts byte by byte).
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

// The value of one order field of one row, taken out once before sorting so each comparison
// is a plain comparison of numbers or bytes. Orders exactly as CompareValues.
struct SortKey {
    union {
        std::int64_t number;      // integer, or money in ten-thousandths
        double real;              // date or float
        const std::string* text;  // the row's own text, which the sort does not change
    };
    bool present = false;  // false for null, which comes first
};

int CompareKeys(ValueType type, const SortKey& a, const SortKey& b)
{
    if (!a.present || !b.present) return (a.present ? 1 : 0) - (b.present ? 1 : 0);
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (type) {
    case ValueType::Integer:
    case ValueType::Money: return sign(a.number, b.number);
    case ValueType::Date:
    case ValueType::Float: return sign(a.real, b.real);
    case ValueType::Text: {
        const int c = a.text->compare(*b.text);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case ValueType::Null: break;
    }
    return 0;
}

SortKey KeyOf(const Value& value)
{
    SortKey key;
    key.number = 0;
    key.present = !value.IsNull();
    switch (value.Type()) {
    case ValueType::Integer: key.number = value.AsInteger(); break;
    case ValueType::Money: key.number = value.AsMoney().Scaled(); break;
    case ValueType::Date: key.real = value.AsDate(); break;
    case ValueType::Float: key.real = value.AsFloat(); break;
    case ValueType::Text: key.text = &value.AsText(); break;
    case ValueType::Null: break;
    }
    return key;
}

}  // namespace

CursorResult Cursor::BindFilterAndOrder()
{
    std::string error;
    RowPredicate predicate;
    if (!RowPredicate::Bind(filter_, table_, predicate, error))
        return CursorResult::Failure(CursorStatus::InvalidFilter, error);
    std::vector<int> order;
    for (const std::string& name : SplitFieldList(orderText_)) {
        const int index = table_.FieldIndex(name);
        if (index < 0)
            return CursorResult::Failure(CursorStatus::InvalidOrder, "ordem inválida: o campo " + name + " não existe");
        order.push_back(index);
    }
    predicate_ = std::move(predicate);
    order_ = std::move(order);
    return {};
}

// Ascending by the order fields, null first, ties in stored order (view_ comes in stored order).
void Cursor::SortView()
{
    const std::size_t width = order_.size();
    std::vector<ValueType> types;
    for (int field : order_) types.push_back(ValueTypeOf(table_.fields[field].kind));
    const auto keyOf = [&](std::size_t row, std::size_t k) { return KeyOf(table_.rows[row][order_[k]]); };
    const auto compareRows = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < width; ++k) {
            if (const int c = CompareKeys(types[k], keyOf(a, k), keyOf(b, k)); c != 0) return c;
        }
        return 0;
    };

    viewInKeyOrder_ = false;  // until the keys are known to order every row

    // One pass first: tables are often stored in their order already. It also finds what the
    // keys cannot order: a value of another type than its field's (only in a table built by
    // hand), which is then sorted value by value; a NaN, for which "in order" says nothing.
    bool ordered = true;
    for (std::size_t i = 0; i < view_.size(); ++i) {
        for (std::size_t k = 0; k < width; ++k) {
            const Value& value = table_.rows[view_[i]][order_[k]];
            if (value.IsNull()) continue;
            if (value.Type() != types[k]) {
                std::stable_sort(view_.begin(), view_.end(), [this](std::size_t a, std::size_t b) {
                    for (int f : order_) {
                        const int c = CompareValues(table_.rows[a][f], table_.rows[b][f]);
                        if (c != 0) return c < 0;
                    }
                    return false;
                });
                return;
            }
            if ((types[k] == ValueType::Float || types[k] == ValueType::Date) && std::isnan(KeyOf(value).real))
                ordered = false;
        }
        if (ordered && i > 0 && compareRows(view_[i], view_[i - 1]) < 0) ordered = false;
    }
    if (ordered) {
        viewInKeyOrder_ = true;
        return;
    }

    // keys[row * width + k]: the k-th order field of a row of the view, taken out once.
    std::vector<SortKey> keys(table_.rows.size() * width);
    for (std::size_t row : view_) {
        for (std::size_t k = 0; k < width; ++k) keys[row * width + k] = keyOf(row, k);
    }
    std::stable_sort(view_.begin(), view_.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < width; ++k) {
            const int c = CompareKeys(types[k], keys[a * width + k], keys[b * width + k]);
            if (c != 0) return c < 0;
        }
        return false;
    });
    // Without a NaN the keys order every row strictly, ties by stored order.
    bool anyNaN = false;
    for (std::size_t row : view_) {
        for (std::size_t k = 0; k < width; ++k) {
            if ((types[k] == ValueType::Float || types[k] == ValueType::Date)
                && keys[row * width + k].present && std::isnan(keys[row * width + k].real))
                anyNaN = true;
        }
    }
    viewInKeyOrder_ = !anyNaN;
}

// After a post: moves row `row` (changed, or new at the end of the table) to where a rebuilt
// view would have it, by a search instead of a sort of the whole table, and makes it current.
// False, with nothing done, when the view cannot be kept that way (the caller rebuilds it).
bool Cursor::PlaceInView(std::size_t row)
{
    if (!viewInKeyOrder_) return false;
    const std::size_t width = order_.size();
    std::vector<ValueType> types;
    for (int field : order_) types.push_back(ValueTypeOf(table_.fields[field].kind));
    for (std::size_t k = 0; k < width; ++k) {
        const Value& value = table_.rows[row][order_[k]];
        if (value.IsNull()) continue;
        if (value.Type() != types[k]) return false;
        if ((types[k] == ValueType::Float || types[k] == ValueType::Date) && std::isnan(KeyOf(value).real))
            return false;
    }
    const auto before = std::find(view_.begin(), view_.end(), row);
    if (before != view_.end()) view_.erase(before);
    if (filtered_ && !predicate_(table_.rows[row])) {
        if (current_ >= view_.size()) current_ = view_.empty() ? 0 : view_.size() - 1;
        return true;
    }
    // The view is in the order of (keys, stored position).
    const auto less = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < width; ++k) {
            const int c = CompareKeys(types[k], KeyOf(table_.rows[a][order_[k]]), KeyOf(table_.rows[b][order_[k]]));
            if (c != 0) return c < 0;
        }
        return a < b;
    };
    const auto at = std::lower_bound(view_.begin(), view_.end(), row, less);
    current_ = static_cast<std::size_t>(at - view_.begin());
    view_.insert(at, row);
    return true;
}

void Cursor::RebuildView(std::optional<std::size_t> keepRow)
{
    view_.clear();
    view_.reserve(table_.rows.size());
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        if (!filtered_ || predicate_(table_.rows[i])) view_.push_back(i);
    }
    viewInKeyOrder_ = true;
    if (!order_.empty()) SortView();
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
    ReadRowsIfDue();
    if (state_ == CursorState::Insert || view_.empty()) return 0;
    return static_cast<int>(current_) + 1;
}

CursorResult Cursor::First()
{
    if (rowsOnDemand_) {  // once read, the rows start at the first one anyway
        Notify(CursorEventKind::RecordChanged);
        return {};
    }
    if (!Active()) return NotOpen();
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    current_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    Notify(CursorEventKind::RecordChanged);
    return {};
}

CursorResult Cursor::Last()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
    if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    current_ = view_.empty() ? 0 : view_.size() - 1;
    eof_ = true;
    bof_ = view_.empty();
    Notify(CursorEventKind::RecordChanged);
    return {};
}

CursorResult Cursor::Next()
{
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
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
    ReadRowsIfDue();
    if (!Active()) return NotOpen();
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
    ReadRowsIfDue();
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

CursorResult Cursor::SetFilter(std::string_view expression)
{
    FilterExpression parsed;
    std::string error;
    if (!FilterExpression::Parse(expression, parsed, error)) return CursorResult::Failure(CursorStatus::InvalidFilter, error);
    RowPredicate predicate;
    if (HoldsRows()) {
        if (!RowPredicate::Bind(parsed, table_, predicate, error))
            return CursorResult::Failure(CursorStatus::InvalidFilter, error);
        if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
    } else if (!defined_.empty()) {
        // Bound again to the file's fields when the rows are read.
        if (!RowPredicate::Bind(parsed, FieldsKnownBeforeReading(), predicate, error))
            return CursorResult::Failure(CursorStatus::InvalidFilter, error);
    }
    filterText_ = std::string(expression);
    filter_ = std::move(parsed);
    predicate_ = std::move(predicate);
    filtered_ = !filter_.terms.empty();
    if (HoldsRows()) {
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
    if (HoldsRows() && !CheckBrowseMode()) return;
    filtered_ = on;
    if (HoldsRows()) {
        RebuildView(std::nullopt);
        current_ = 0;
        bof_ = true;
        eof_ = view_.empty();
        Notify(CursorEventKind::RecordChanged);
    }
}

CursorResult Cursor::SetIndexFieldNames(std::string_view fieldList)
{
    const Table fieldsOnly = FieldsKnownBeforeReading();
    const Table& known = HoldsRows() ? table_ : fieldsOnly;
    std::vector<int> order;
    for (const std::string& name : SplitFieldList(fieldList)) {
        const int index = known.FieldIndex(name);
        if (index < 0 && (HoldsRows() || !defined_.empty()))
            return CursorResult::Failure(CursorStatus::InvalidOrder, "ordem inválida: o campo " + name + " não existe");
        order.push_back(index);
    }
    if (HoldsRows()) {
        if (CursorResult posted = CheckBrowseMode(); !posted) return posted;
        order_ = std::move(order);
    }
    orderText_ = std::string(fieldList);
    if (HoldsRows()) {
        const std::optional<std::size_t> keep =
            view_.empty() ? std::nullopt : std::optional<std::size_t>(view_[current_]);
        RebuildView(keep);
        Notify(CursorEventKind::RecordChanged);
    }
    return {};
}

}  // namespace kelvora
