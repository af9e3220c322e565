#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Table.h"
#include "data/Value.h"

namespace kelvora {

// The filters the program sets on its cursors: comparisons "FIELD = value" joined by AND
// (any letter case): "ID_DOM = 5", "ID_DOM = 5 AND MES = '2011-03'", "ID_DOM = 5 and TIPO = 70".
// A value is an integer (-12), a number with "." (12.5) or a quoted text ('2011-03', with ''
// for a quote inside). Anything else is refused with a reason; the text is parsed once.
struct FilterTerm {
    std::string field;  // field name as written
    Value value;        // Int, Real (a number with ".") or Text
    std::string literal;  // the value as written, quotes removed ("2011-03", "12.5")
};

struct FilterExpression {
    std::vector<FilterTerm> terms;  // all must hold; empty = every row passes

    // Parses `text`; on failure returns false and sets `error` (Portuguese).
    static bool Parse(std::string_view text, FilterExpression& out, std::string& error);
};

// A filter bound to the fields of one table: checked once, then tested row by row.
class RowPredicate {
public:
    RowPredicate() = default;  // passes every row

    // Binds `filter` to `table`'s fields; false with `error` when a field is unknown or a value
    // cannot compare with its field (a text against an integer field...).
    static bool Bind(const FilterExpression& filter, const Table& table, RowPredicate& out,
                     std::string& error);

    // True when every term holds for `row`; a null field never holds.
    bool operator()(const Row& row) const;

private:
    struct Bound {
        int field = -1;
        Value value;
    };
    std::vector<Bound> terms_;
};

}  // namespace kelvora
