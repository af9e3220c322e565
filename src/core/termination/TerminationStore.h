#pragma once

#include <optional>
#include <string>

#include "termination/TerminationResult.h"

namespace kelvora {

class Cursor;
class TDM;

// The current employee's termination row (tblRESCISAO, filtered to the employee by the
// selection). Every write is posted and saved to "Rescisao.xml" at once.

// The row as a record; nothing when the employee has none. An empty or unreadable CODMOTIVO
// reads as code 0.
std::optional<TerminationRecord> ReadTerminationRecord(const Cursor& rescisao);

// A new row for the employer and employee, code and date empty. The message says what failed.
bool InsertTerminationRow(TDM& dm, int employer, int employee, std::string& message);

// Writes CODMOTIVO (empty for code 0), DATA (null for 0) and COM_AVPREV of the current row.
bool WriteTerminationRecord(TDM& dm, const TerminationRecord& record, std::string& message);

// Deletes the current row without the deletion question.
bool DeleteTerminationRow(TDM& dm, std::string& message);

}  // namespace kelvora
