#pragma once

#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentService.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

class AppContext;

// The advance receipt ("vale"): document code "CB_Vale", template "modelos\AdiantSalarial.html".
inline constexpr const char* kAdvanceReceiptCode = "CB_Vale";

// Fills "{ValorVale}" ("R$ %.2n (amount in words)"), "{MES}" ("MARÇO/2011") and "{DataExt}"
// ("5 de março de 2011") of an advance of `amount` paid on `date`, every occurrence of each.
void FillAdvanceReceipt(DocumentLines& lines, Money amount, DateTime date);

// Registers the "CB_Vale" filler with the context's documents: it fills from the selected row of
// tblOCORRENCIAS at the moment of the request.
void RegisterAdvanceReceiptFiller(AppContext& context);

// "Gerar recibo": sets the code and prepares the page for the viewer.
DocumentService::Page ShowAdvanceReceipt(AppContext& context);

}  // namespace kelvora
