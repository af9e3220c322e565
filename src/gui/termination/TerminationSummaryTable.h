#pragma once

#include "termination/TerminationResult.h"

class QTableWidget;
class QWidget;

namespace kelvora::gui {

// The summary list of the termination's calculation page: the label on a cream background
// (290 pixels, so the longest label fits), the credits in green and the debits in maroon (90
// pixels each, bold), rows 20
// pixels high.
QTableWidget* NewTerminationSummaryTable(QWidget* parent);

// Shows the result's rows (none when the calculation stopped).
void FillTerminationSummaryTable(QTableWidget* table, const TerminationResult& result);

}  // namespace kelvora::gui
