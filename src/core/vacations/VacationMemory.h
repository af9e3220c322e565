#pragma once

#include <string>

#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "vacations/VacationRecord.h"

namespace kelvora {

inline constexpr const char* kVacationMemoryCode = "MEMO_FER";

// What the memory of a vacation explains: the record as its receipt prints it and the
// calculation's steps behind it.
struct VacationMemoryData {
    VacationRecord record;          // the figures the receipt prints
    VacationAmounts amounts;        // the calculation of the record's inputs (the INSS and IRRF steps)
    std::string periodText;         // "dd/mm/yyyy a dd/mm/yyyy": the acquisition period
    DateTime concessionEnd = 0;     // days after it are paid twice
    int thirteenthMonths = 0;       // months counted for the advance paid with it
};

// The memory's paragraphs (HTML, every value escaped): the days, the pay and its third, the abono,
// the thirteenth's advance, the INSS of each month of the days enjoyed and what this receipt
// withholds of it, the income tax's month, deductions and steps, and the net, as the receipt.
// When the stored figures differ from today's calculation of the same inputs (a vacation stored
// under an earlier rule), the memory says so and explains the stored figures' totals only.
std::string VacationMemoryHtml(const VacationMemoryData& data);

// Fills "{Memoria}" and "{Periodo}" of the memory's template.
void FillVacationMemory(DocumentLines& lines, const VacationMemoryData& data);

}  // namespace kelvora
