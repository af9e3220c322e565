#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/Table.h"

namespace kelvora {

// The lowest next key that gives no key twice: one above the highest integer of `field` in
// `table` (nulls and values of other types ignored); 0 when there is none.
std::int64_t NextKeyAbove(const Table& table, std::string_view field);

// What can still be read of the keys of a damaged table file's text: its AUTOINCVALUE and one
// above the highest `keyField` value of its rows, whichever is higher. Empty when neither can
// be read. The text is scanned, not parsed, so a file cut off half way still gives its keys.
std::optional<std::int32_t> SalvageNextKey(std::string_view fileText, std::string_view keyField);

}  // namespace kelvora
