#include "payroll/AdvanceReceipt.h"

#include "app/AppContext.h"
#include "common/AmountInWords.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

void FillAdvanceReceipt(DocumentLines& lines, Money amount, DateTime date)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{ValorVale}",
                       PlaceholderValue::Data("R$ " + FormatMoneyN(amount) + " ("
                                              + AmountInWords(amount) + ")"));
    ReplacePlaceholder(text, "{MES}",
                       PlaceholderValue::Data(MonthNames[MonthOf(date)] + "/"
                                              + std::to_string(YearOf(date))));
    ReplacePlaceholder(text, "{DataExt}", PlaceholderValue::Data(LongDateText(date)));
    lines = SplitLines(text);
}

void RegisterAdvanceReceiptFiller(AppContext& context)
{
    context.documents.RegisterFiller(kAdvanceReceiptCode, [&context](DocumentLines& lines) {
        const Cursor& row = context.DM.tblOCORRENCIAS;
        FillAdvanceReceipt(lines, row.AsMoney("VALOR"), row.AsDate("DATA"));
    });
}

DocumentService::Page ShowAdvanceReceipt(AppContext& context)
{
    context.documents.SetDocumentCode(kAdvanceReceiptCode);
    return context.documents.ShowDocument(kAdvanceReceiptTemplate);
}

}  // namespace kelvora
