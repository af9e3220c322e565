#pragma once

// The rows part of reading a table file (see TableFile.h): ROW elements become rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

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

    // The rows as they stand once the change log of the file (PARAMS CHANGE_LOG, triples of
    // row number, number of the row it replaces, what happened) is applied: older versions and
    // deleted rows are dropped, a changed row takes the place of the row it replaced.
    std::vector<Row> Finish(const std::vector<int>& changeLog);

private:
    // The texts read so far, each kept once: months, codes and descriptions repeat from row to
    // row, and copies of a text value share its characters.
    class Texts {
    public:
        const Value* Find(std::string_view text) const;  // null when not read before
        const Value& Add(std::string_view text);          // keeps a text not read before

    private:
        struct Hash {
            std::size_t operator()(std::string_view text) const;
        };
        std::unordered_map<std::string_view, Value, Hash> values_;  // keys view the values
    };

    const std::vector<FieldDef>& fields_;
    std::vector<Row> rows_;
    std::vector<int> states_;                 // RowState of each row (0 when absent)
    bool anyDropped_ = false;                 // a row states it is an older version or deleted
    std::vector<unsigned char> seen_;         // the fields of the current row read so far
    Texts texts_;
    std::vector<const Value*> lastText_;      // per field, the text value read last (in texts_)
};

}  // namespace kelvora
