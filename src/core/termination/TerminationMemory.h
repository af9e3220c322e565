#pragma once

#include <string>
#include <vector>

#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"
#include "termination/TerminationDocumentState.h"

namespace kelvora {

inline constexpr const char* kTerminationMemoryCode = "CB_MEMORIA_RESCISAO";

// One line of the termination's "Memória de cálculo": a line of the TRCT with how it was reached.
struct TerminationMemoryLine {
    std::string item;      // the TRCT's field and name ("50 Saldo de salário")
    std::string base;      // what the rule is applied to ("S = 2.000,00")
    std::string quantity;  // days, twelfths or periods ("15 dias", "7/12")
    std::string rule;      // the rule in words ("S ÷ 30 × dias; mês inteiro = S")
    std::string date;      // the date or stretch it refers to
    Money credit;          // what it adds (reais); zero for a deduction
    Money debit;           // what it deducts (reais); zero for a credit
};

// Every line of the TRCT of `result`, with its base, days or twelfths, rule and date, from the
// same result the TRCT prints; lines below one cent are left out, as on the TRCT.
std::vector<TerminationMemoryLine> TerminationMemoryLines(const TerminationResult& result);

// The "Memória de cálculo" of the termination ("CB_MEMORIA_RESCISAO"): "{Afastamento}" the
// separation date, "{Motivo}" the cause, "{Memoria}" the table of the lines with the totals.
void FillTerminationMemory(DocumentLines& lines, const TerminationDocumentState& state);

}  // namespace kelvora
