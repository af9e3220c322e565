// Feeds arbitrary bytes to the table reader. Its quick path for plain rows must read exactly as
// the full XML parse does, and whatever it accepts must write back and read again to the same
// table: a table the program loads must also be one it can save.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/TableFile.h"

namespace {

bool SameTable(const kelvora::Table& a, const kelvora::Table& b)
{
    return a.fields == b.fields && a.rows == b.rows && a.params == b.params && a.autoIncValue == b.autoIncValue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TableReadResult first = ReadTableBytes(bytes, "fuzz.xml");
    const TableReadResult parsed = ReadTableBytesWithParser(bytes, "fuzz.xml");
    if (first.ok() != parsed.ok()) std::abort();  // the two ways disagree
    if (!first.ok() && !(first.error->line == parsed.error->line && first.error->reason == parsed.error->reason))
        std::abort();
    if (first.ok() && !SameTable(first.table, parsed.table)) std::abort();
    if (!first.ok()) {
        if (first.error->reason.empty()) std::abort();  // every refusal says why
        return 0;
    }
    std::string error;
    const std::optional<std::string> written = TableToBytes(first.table, &error);
    if (!written) {
        // The one documented refusal: a field name the file cannot hold in Windows-1252 (an
        // attribute name has no escape). Anything else read must be writable.
        if (error.rfind("nome de campo", 0) != 0) std::abort();  // read but cannot be saved
        return 0;
    }
    const TableReadResult second = ReadTableBytes(*written, "fuzz-again.xml");
    if (!second.ok()) std::abort();  // saved but cannot be read back
    if (!SameTable(first.table, second.table)) std::abort();  // the round trip changed the table
    return 0;
}
