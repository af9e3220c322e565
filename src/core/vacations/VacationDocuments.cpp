#include "vacations/VacationDocuments.h"

#include "app/AppContext.h"
#include "common/AmountInWords.h"
#include "common/Calendar.h"
#include "common/DocumentTexts.h"
#include "common/Extenso.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "vacations/VacationMemory.h"
#include "vacations/VacationSession.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

std::string Amount(Money value)
{
    return FormatMoneyN(value);
}

DateTime PaymentDay(const VacationRecord& record)
{
    return VacationPaymentDate(record.start);
}

// "10 (dez) dias", "1 (um) dia".
std::string DaysInFiguresAndWords(int days)
{
    return std::to_string(days) + " (" + CountInWords(days) + ") " + (days == 1 ? "dia" : "dias");
}

}  // namespace

VacationReceiptTotals VacationReceiptTotalsOf(const VacationRecord& r)
{
    VacationReceiptTotals t;
    t.credits = r.ferias + r.umTerco + r.adiant13 + r.abonoValue;
    if (r.semInss) t.credits = t.credits + r.inss;
    t.debits = r.inss + r.irpf;
    t.net = t.credits - t.debits;
    if (t.net < Money()) t.net = Money();
    return t;
}

void FillVacationReceipt(DocumentLines& lines, const VacationRecord& r, const std::string& periodText)
{
    const VacationReceiptTotals totals = VacationReceiptTotalsOf(r);
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{SalFerias}", PV::Data(Amount(r.ferias)));
    ReplacePlaceholder(text, "{UmTerco}", PV::Data(Amount(r.umTerco)));
    ReplacePlaceholder(text, "{Abono}", PV::Data(Amount(r.abonoValue)));
    ReplacePlaceholder(text, "{INSS}", PV::Data(Amount(r.inss)));
    ReplacePlaceholder(text, "{IRPF}", PV::Data(Amount(r.irpf)));
    ReplacePlaceholder(text, "{Adiant13}", PV::Data(Amount(r.adiant13)));
    ReplacePlaceholder(text, "{TOTCRE}", PV::Data(Amount(totals.credits)));
    ReplacePlaceholder(text, "{TOTDEB}", PV::Data(Amount(totals.debits)));
    ReplacePlaceholder(text, "{TxtSemINSS}", PV::Data(r.semInss ? "Restituição INSS" : ""));
    ReplacePlaceholder(text, "{VlrSemINSS}", PV::Data(r.semInss ? Amount(r.inss) : ""));
    ReplacePlaceholder(text, "{TOTLIQ}", PV::Data(Amount(totals.net)));
    ReplacePlaceholder(text, "{VLiquido}",
                       PV::Data("R$ " + Amount(totals.net) + " (" + AmountInWords(totals.net) + ")"));
    ReplacePlaceholder(text, "{Liquido}", PV::Data(Amount(totals.net)));
    ReplacePlaceholder(text, "{PerAquisitivo}", PV::Data(periodText));
    ReplacePlaceholder(text, "{DataIni}", PV::Data(DateText(r.start)));
    ReplacePlaceholder(text, "{DataFim}", PV::Data(DateText(r.LastDay())));
    ReplacePlaceholder(text, "{DataRecibo}", PV::Data(LongDateText(PaymentDay(r))));
    lines = SplitLines(text);
}

void FillVacationRequest(DocumentLines& lines, const std::string& periodText, const VacationRecord& record,
                         DateTime today)
{
    const DateTime start = record.start;
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{PerAq}", PV::Data(periodText));
    ReplacePlaceholder(text, "{DiasAbono}", PV::Data(DaysInFiguresAndWords(record.soldDays)));
    ReplacePlaceholder(text, "{DiasDescanso}", PV::Data(DaysInFiguresAndWords(record.dias)));
    ReplacePlaceholder(text, "{DataIniFer}", PV::Data(start > 0 ? DateText(start) : ""));
    ReplacePlaceholder(text, "{Data}", PV::Data(LongDateText(start > 0 ? start - 2 : DateOnly(today))));
    lines = SplitLines(text);
}

void FillVacationNotice(DocumentLines& lines, const VacationRecord& r, const std::string& periodText)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{PerAq}", PV::Data(periodText));
    ReplacePlaceholder(text, "{DataIniFer}", PV::Data(DateText(r.start)));
    ReplacePlaceholder(text, "{DataFimFer}", PV::Data(DateText(r.LastDay())));
    ReplacePlaceholder(text, "{DiasFer}", PV::Data(std::to_string(r.dias)));
    ReplacePlaceholder(text, "{DataRetorno}", PV::Data(DateText(r.LastDay() + 1)));
    ReplacePlaceholder(text, "{DataPagamento}", PV::Data(DateText(PaymentDay(r))));
    ReplacePlaceholder(text, "{Data}", PV::Data(LongDateText(PreviousWorkingDay(r.start - 30))));
    lines = SplitLines(text);
}

DarfValues VacationDarfValues(Money irpf) { return {irpf, std::nullopt, GuideAmount::BlankBelowCent}; }

void RegisterVacationDocumentFillers(AppContext& context, const VacationSession& session)
{
    context.documents.RegisterFiller(kVacationReceiptCode, [&session](DocumentLines& lines) {
        FillVacationReceipt(lines, session.Record(), session.PeriodText());
    });
    context.documents.RegisterFiller(kVacationRequestCode, [&context, &session](DocumentLines& lines) {
        FillVacationRequest(lines, session.PeriodText(), session.Record(), context.clock.Today());
    });
    context.documents.RegisterFiller(kVacationNoticeCode, [&session](DocumentLines& lines) {
        FillVacationNotice(lines, session.Record(), session.PeriodText());
    });
    context.documents.RegisterFiller(kVacationMemoryCode, [&session](DocumentLines& lines) {
        FillVacationMemory(lines, session.MemoryData());
    });
    context.documents.RegisterFiller(kVacationGuideCode, [&session](DocumentLines& lines) {
        FillVacationGuide(lines, session.Guide());
    });
}

}  // namespace kelvora
