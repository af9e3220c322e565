#pragma once

#include <string>

#include "data/FieldDef.h"
#include "data/Table.h"
#include "data/Value.h"

namespace kelvora {

// A table as CSV in the form Brazilian spreadsheets open directly: UTF-8 with a byte order mark,
// ";" between values, CR LF between records, a header record of field names, numbers with a
// decimal comma and no thousands separator, dates "dd/mm/yyyy" (with " hh:mm:ss" when a
// date-and-time has a time), a null as an empty value. A value holding ";", a quote or a line
// break is quoted, with quotes doubled. A text starting with =, +, -, @ or a tab gets a leading
// "'" so the spreadsheet shows it instead of running it as a formula.
std::string TableToCsv(const Table& table);

// The CSV text of one value of `field`, before quoting.
std::string CsvValueText(const FieldDef& field, const Value& value);

// Counts the records of CSV text (line breaks inside quotes do not end a record).
int CountCsvRecords(const std::string& csv);

}  // namespace kelvora
