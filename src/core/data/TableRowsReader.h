#pragma once

// The rows part of reading a table file (see TableFile.h): ROW elements become rows.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "data/RowScanner.h"
#include "data/Table.h"

namespace kelvora {

// Takes the ROW elements of a file in their order and makes the table's rows.
class TableRowsReader {
public:
    // `fields`: the table's declared fields; they must outlive the reader.
    explicit TableRowsReader(const std::vector<FieldDef>& fields);

    // Reads one ROW element (attribute values are UTF-8, escapes undone). On a fault, the
    // reason, in Portuguese; the caller names the line.
    std::optional<std::string> Add(const pugi::xml_node& row);
    // The same for a row's attributes, in their order.
    std::optional<std::string> Add(const std::vector<RowAttribute>& attributes);

    // The rows as they stand once the change log of the file (PARAMS CHANGE_LOG, triples of
    // row number, number of the row it replaces, what happened) is applied: older versions and
    // deleted rows are dropped, a changed row takes the place of the row it replaced.
    std::vector<Row> Finish(const std::vector<int>& changeLog);

private:
    // The texts read so far, each kept once: months, codes and descriptions repeat from row to
    // row, and copies of a text value share its characters.
    class Texts {
    public:
        static std::uint64_t HashOf(std::string_view text);
        // The value of `text` (whose hash is `hash`) when it was read before, else null.
        const Value* Find(std::string_view text, std::uint64_t hash) const;
        // Keeps `text`, not read before, and gives its value.
        const Value& Add(std::string_view text, std::uint64_t hash);

    private:
        struct Slot {
            std::uint64_t hash = 0;
            const Value* value = nullptr;  // null: free
        };
        std::vector<Slot> slots_ = std::vector<Slot>(1024);  // open addressing; a power of two
        std::size_t used_ = 0;
        std::deque<Value> values_;  // where the values stay put
    };
    const std::vector<FieldDef>& fields_;
    std::vector<Row> rows_;
    std::vector<int> states_;                 // RowState of each row (0 when absent)
    bool anyDropped_ = false;                 // a row states it is an older version or deleted
    std::vector<unsigned char> seen_;         // the fields of the current row read so far
    Texts texts_;
    std::vector<const Value*> lastText_;      // per field, the text value read last (in texts_)
    std::vector<RowAttribute> attributes_;    // of the ROW element being read
};

}  // namespace kelvora
