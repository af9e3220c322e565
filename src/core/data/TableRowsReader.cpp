#include "data/TableRowsReader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "common/Encoding.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

// Row states of a change log, as other writers of the format leave them.
constexpr int kRowOriginal = 1;  // an older version of a row that was changed later
constexpr int kRowDeleted = 2;   // a row that was deleted

// True when the bytes are equal; inline, for the short texts of a table.
bool SameBytes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

// Eight bytes at a time, mixed by multiplication: the texts are short.
std::uint64_t TableRowsReader::Texts::HashOf(std::string_view text)
{
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = text.size() * kMix;
    std::size_t pos = 0;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, 8);
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 29;
    }
    if (pos < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, text.size() - pos);
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 29;
    }
    return hash;
}

const Value* TableRowsReader::Texts::Find(std::string_view text, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].value; at = (at + 1) & mask) {
        if (slots_[at].hash == hash && SameBytes(slots_[at].value->AsText(), text)) return slots_[at].value;
    }
    return nullptr;
}

const Value& TableRowsReader::Texts::Add(std::string_view text, std::uint64_t hash)
{
    if ((used_ + 1) * 2 > slots_.size()) {  // kept at most half full: twice the slots
        std::vector<Slot> slots(slots_.size() * 2);
        const std::size_t mask = slots.size() - 1;
        for (const Slot& slot : slots_) {
            if (!slot.value) continue;
            std::size_t to = slot.hash & mask;
            while (slots[to].value) to = (to + 1) & mask;
            slots[to] = slot;
        }
        slots_ = std::move(slots);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].value) at = (at + 1) & mask;
    const Value& value = values_.emplace_back(Value::Text(std::string(text)));
    slots_[at] = {hash, &value};
    ++used_;
    return value;
}

TableRowsReader::TableRowsReader(const std::vector<FieldDef>& fields)
    : fields_(fields), seen_(fields.size()), lastText_(fields.size(), nullptr)
{
}

std::optional<std::string> TableRowsReader::Add(const pugi::xml_node& node)
{
    attributes_.clear();
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        attributes_.push_back({attribute.name(), attribute.value()});
    return Add(attributes_);
}

std::optional<std::string> TableRowsReader::Add(const std::vector<RowAttribute>& attributes)
{
    const std::size_t width = fields_.size();
    Row row(width);
    int state = 0;
    std::fill(seen_.begin(), seen_.end(), 0);
    std::size_t expected = 0;  // this program writes a row's values in field order
    for (const RowAttribute& attribute : attributes) {
        const std::string_view name = attribute.name;
        const std::string_view value = attribute.value;
        std::size_t index = expected;
        if (expected >= width || !SameBytes(name, fields_[expected].name)) {
            if (name == "RowState") {
                if (!ParseInt32Text(value, state) || state < 0)
                    return "RowState inválido: \"" + std::string(value) + "\"";
                continue;
            }
            const auto found = std::find_if(fields_.begin(), fields_.end(),
                                             [&](const FieldDef& field) { return SameBytes(name, field.name); });
            if (found == fields_.end()) return "valor de um campo não declarado: " + std::string(name);
            index = static_cast<std::size_t>(found - fields_.begin());
        }
        if (seen_[index]) return "o campo " + std::string(name) + " aparece duas vezes";
        seen_[index] = 1;
        expected = index + 1;
        const FieldDef& field = fields_[index];
        // A character reference past Unicode or to a surrogate is not a character. A text is
        // checked once, when first read; numbers and dates are ASCII when they read, so only a
        // value that fails is checked.
        const char* const invalidCharacter = "caractere inválido no campo ";
        if (field.kind == FieldKind::Text || field.kind == FieldKind::Other) {
            const Value*& last = lastText_[index];
            if (!last || !SameBytes(last->AsText(), value)) {
                const std::uint64_t hash = Texts::HashOf(value);
                last = texts_.Find(value, hash);
                if (!last) {
                    if (!IsValidUtf8(value)) return invalidCharacter + field.name;
                    last = &texts_.Add(value, hash);
                }
            }
            row[index] = *last;
        } else if (!ParseStoredValue(field, value, row[index])) {
            if (!IsValidUtf8(value)) return invalidCharacter + field.name;
            return "valor inválido para o campo " + field.name + " (tipo " + StoredTypeName(field)
                   + "): \"" + std::string(value) + "\"";
        }
    }
    if (state & (kRowOriginal | kRowDeleted)) anyDropped_ = true;
    rows_.push_back(std::move(row));
    states_.push_back(state);
    return std::nullopt;
}

std::vector<Row> TableRowsReader::Finish(const std::vector<int>& changeLog)
{
    std::map<std::size_t, std::size_t> replaces;  // row -> row it replaces (0-based)
    for (std::size_t i = 0; i + 2 < changeLog.size(); i += 3) {
        const int row = changeLog[i];
        const int older = changeLog[i + 1];
        if (row >= 1 && older >= 1 && static_cast<std::size_t>(row) <= rows_.size()
            && static_cast<std::size_t>(older) <= rows_.size() && row != older)
            replaces[row - 1] = older - 1;
    }
    if (replaces.empty() && !anyDropped_) return std::move(rows_);  // nothing to merge

    // A changed row's place is that of the first version it replaces, followed back through
    // the log.
    std::vector<std::size_t> place(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        std::size_t first = i;
        std::set<std::size_t> visited{first};
        for (auto link = replaces.find(first); link != replaces.end(); link = replaces.find(first)) {
            if (!visited.insert(link->second).second) break;  // a damaged log that loops
            first = link->second;
        }
        place[i] = first;
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if ((states_[i] & (kRowOriginal | kRowDeleted)) == 0) kept.push_back(i);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [&](std::size_t a, std::size_t b) { return place[a] < place[b]; });
    std::vector<Row> rows;
    rows.reserve(kept.size());
    for (std::size_t i : kept) rows.push_back(std::move(rows_[i]));
    return rows;
}

}  // namespace kelvora
