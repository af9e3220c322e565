#pragma once

#include <string>

#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "thirteenth/ThirteenthAdjustmentText.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "thirteenth/ThirteenthDocuments.h"

namespace kelvora {

inline constexpr const char* kThirteenthMemoryCode = "MEMO_13";

// What the memory of a year's thirteenth salary explains: the record as the receipts print it
// and the calculation of its inputs.
struct ThirteenthMemoryData {
    ThirteenthReceiptData receipt;  // the figures the receipts print
    ThirteenthInputs inputs;        // the months counted, the salaries, the dependants
    ThirteenthAmounts amounts;      // the calculation's steps (INSS base and rates, IRRF)
};

// The memory's paragraphs (HTML, values escaped): the months, the year's thirteenth, the first
// instalment, the second, the INSS on the base with the maternity months, the employer's parts,
// the income tax taxed alone, and the net as the settlement receipt prints it. Stored figures
// that differ from today's calculation are shown as stored, with a note.
std::string ThirteenthMemoryHtml(const ThirteenthMemoryData& data);

// Fills "{Ano}" and "{Memoria}".
void FillThirteenthMemory(DocumentLines& lines, const ThirteenthMemoryData& data);

}  // namespace kelvora
