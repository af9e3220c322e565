#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/AtomicFileWriter.h"
#include "data/Table.h"
#include "data/TableError.h"

namespace kelvora {

// Reading and writing the XML data-packet form of a table:
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname=.. fieldtype=.. .../>...</FIELDS><PARAMS .../></METADATA>
//   <ROWDATA><ROW field="value" .../>...</ROWDATA></DATAPACKET>
// Text on disk is Windows-1252 unless the declaration names another encoding; in memory UTF-8.

struct TableReadResult {
    Table table;                      // meaningful only when ok()
    std::optional<TableError> error;  // why the file could not be read
    bool ok() const { return !error.has_value(); }
};

// Reads a whole file. Also takes what other writers of the format produce: an encoding named in
// the declaration (UTF-8, ISO-8859-1, Windows-1252), UTF-8 text without a declared encoding, a
// change log (rows with RowState, merged into the rows as they stand), stored types this program
// does not use (kept as FieldKind::Other), and required/readonly attributes.
TableReadResult ReadTableFile(const std::filesystem::path& file);

// The same over bytes already in memory; `fileLabel` names them in errors.
TableReadResult ReadTableBytes(std::string_view bytes, const std::string& fileLabel);

// The same read with the full XML parser only, not the quicker path taken for plain rows: for
// checks that both read every file alike.
TableReadResult ReadTableBytesWithParser(std::string_view bytes, const std::string& fileLabel);

// The exact bytes of the file form of `table` (Windows-1252). Characters Windows-1252 cannot
// hold are written as numeric character references, so nothing is lost. Fails (empty result
// and `error` set) only for a field name Windows-1252 cannot hold, which an attribute name
// cannot escape.
std::optional<std::string> TableToBytes(const Table& table, std::string* error = nullptr);

// Replaces `file` with `table` atomically through `writer` (see AtomicFileWriter). Empty on
// success.
std::optional<TableError> WriteTableFile(const Table& table, const std::filesystem::path& file,
                                         const AtomicFileWriter& writer = AtomicFileWriter());

}  // namespace kelvora
