/*
 * Fills the pay window's templates from the MonthlyPay state. PayReceiptDataOf copies the month,
 * the thirteen lines with their shown legends, the extra lines and the FGTS inputs into a
 * PayReceiptData. FillPayReceipt then walks the template rows with one LineWalk for credits and
 * one for debits, and replaces totals, dates, the vacation block and the FGTS over the joined
 * text. ReceiptFgts uses only the in-base credits that the credit walk actually took.
 * RegisterPayDocumentFillers stores lambdas that hold references to the context and the pay, so
 * both must outlive the registrations, and each fill reads the pay as it stands at the request.
 */
#include "payroll/PayDocuments.h"

#include "app/AppContext.h"
#include "common/AmountInWords.h"
#include "common/Calendar.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "payroll/ExtraPayLines.h"
#include "payroll/MonthlyPay.h"
#include "payroll/PayStatements.h"
#include "payroll/PayTaxes.h"
#include "common/Rounding.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

// The walk of one kind of line ("{CLEG}"/"{VCRE}" over the credits, "{DLEG}"/"{VDEB}" over
// the debits): each legend token takes the next line with a value, its value token prints it.
class LineWalk {
public:
    // Lines `first` to `last` of the thirteen, then the extra lines.
    LineWalk(const PayReceiptData& data, int first, int last, const std::vector<PayReceiptData::Line>& extra,
             const char* legendToken, const char* valueToken)
        : legendToken_(legendToken), valueToken_(valueToken)
    {
        // Only the salary, vacation-difference and medical-certificate lines count in the FGTS
        // base. None of them falls in the debit range, so every debit among the thirteen lines is
        // outside it, and the free credit lines are outside too.
        for (int n = first; n <= last; ++n)
            items_.push_back({&data.lines[n], n == kLinePSAL || n == kLinePDFR || n == kLinePATM});
        // Items point into `data`, so the walk must not outlive the receipt data it was built
        // from.
        for (const PayReceiptData::Line& line : extra) items_.push_back({&line, line.inBases});
    }

    // True when a legend token on the line took a line with a value.
    bool Fill(std::string& line)
    {
        bool took = false;
        // The legend token is handled before the value token, so a row carrying both prints the
        // value of the line it just took. For example, "{CLEG} {VCRE}" with a 1.500,00 salary
        // prints the salary legend and "1.500,00", and adds 1500 to the total.
        if (line.find(legendToken_) != std::string::npos) took = TakeNextLine(line);
        if (line.find(valueToken_) != std::string::npos) {
            ReplacePlaceholder(line, valueToken_, PV::Data(keptText_));
            // Clearing after printing makes a second value token print empty and adds the kept
            // value only once.
            keptText_.clear();
            total_ += keptValue_;
            keptValue_ = Money();
        }
        return took;
    }

    Money Total() const { return total_; }
    // The credits inside the FGTS base that the legend tokens took.
    Money TakenInBases() const { return takenInBases_; }

private:
    struct Item {
        const PayReceiptData::Line* line;
        bool inBases;
    };

    // Zero-valued items are skipped, and `next_` only moves forward, so each line is taken at most
    // once. An item below one cent that is not zero is consumed and counted in the base, but it
    // prints an empty legend and adds nothing to the total.
    bool TakeNextLine(std::string& line)
    {
        while (next_ < items_.size() && items_[next_].line->value.IsZero()) ++next_;
        std::string legend;
        keptText_.clear();
        keptValue_ = Money();
        bool took = false;
        if (next_ < items_.size()) {
            const Item& item = items_[next_++];
            const PayReceiptData::Line& taken = *item.line;
            if (item.inBases) takenInBases_ += taken.value;
            if (taken.value >= Money::FromCents(1)) {
                legend = taken.legend;
                keptText_ = FormatMoneyN(taken.value);
                keptValue_ = taken.value;
                took = true;
            }
        }
        // Once the items run out, the token becomes empty and false is returned, so optional rows
        // are dropped.
        ReplacePlaceholder(line, legendToken_, PV::Data(legend));
        return took;
    }

    std::vector<Item> items_;
    std::size_t next_ = 0;
    const char* legendToken_;
    const char* valueToken_;
    std::string keptText_ = "--?" "?--";  // what a value token prints before any legend token
    Money keptValue_;                  // the value of the line taken, added once by its value token
    Money total_;
    Money takenInBases_;
};

// Marks a template line printed only when it takes a line.
constexpr const char* kOptionalRowToken = "{SEHOUVER}";

}  // namespace

// The base is built only from the in-base credits the "{CLEG}" rows reached, so a credit beyond
// the template's rows stays out. It then subtracts the absences line and every in-base extra
// debit, whether printed or not.
Money ReceiptFgts(const PayReceiptData& data, Money walkedCredits)
{
    // A month without FGTS gives zero, and FillPayReceipt prints " --- " in that case instead.
    if (!data.fgts) return Money();
    Money base = walkedCredits - data.lines[kLineDFLT].value;
    for (const PayReceiptData::Line& debit : data.extraDebits)
        if (debit.inBases) base -= debit.value;
    Money instalment;
    if (data.vacation) {
        // With a vacation, the vacation's thirteenth advance replaces the month's first
        // instalment, and four thirds of `dobro` are removed. For example, a `dobro` of 300,00
        // takes 400,00 off the base.
        instalment = data.vacation->adiant13;
        base += data.vacation->ferias + data.vacation->umTerco - CentRoundedQuotient(data.vacation->dobro * 4, 3);
    } else {
        instalment = data.fgts->firstInstalment;
    }
    instalment += data.fgts->secondInstalment;
    base = data.fgts->maternityPay + base + instalment;
    // For example, a base of 1500,00 at an 8 % rate gives 120,0000, kept to four decimals.
    return ProductToFourDecimals(data.fgts->rate, base);
}

void FillPayReceipt(DocumentLines& lines, const PayReceiptData& data)
{
    // December rolls over to month 1 of the next year for the due-date text.
    const int nextYear = data.month == 12 ? data.year + 1 : data.year;
    const int nextMonth = data.month == 12 ? 1 : data.month + 1;
    std::string monthText = data.monthPanel;
    // Only the first slash is replaced, so " MARÇO/2011" becomes " MARÇO de 2011" before
    // LowerCaseText lowers it.
    if (const std::size_t slash = monthText.find('/'); slash != std::string::npos) {
        monthText.replace(slash, 1, " de ");
    }
    monthText = LowerCaseText(monthText);

    LineWalk credits(data, kLinePSAL, kLastCreditLine, data.extraCredits, "{CLEG}", "{VCRE}");
    LineWalk debits(data, kLastCreditLine + 1, kPayLineCount, data.extraDebits, "{DLEG}", "{VDEB}");
    DocumentLines printed;
    // Both walks advance on every template row, and the credit walk fills before the debit walk on
    // a shared row.
    for (std::string& line : lines) {
        ReplacePlaceholder(line, "{MMMM}", PV::Data(data.monthPanel));
        ReplacePlaceholder(line, "{Dia5DoMes}",
                           PV::Data("5 de " + MonthNames[nextMonth] + " de " + std::to_string(nextYear)));
        ReplacePlaceholder(line, "{Dia5DoMesCorr}", PV::Data("5 de " + monthText));
        ReplacePlaceholder(line, "{Mes}", PV::Data(monthText));
        // A row marked "{SEHOUVER}" is dropped when neither walk took a line with a value;
        // otherwise the marker is erased.
        const bool optional = line.find(kOptionalRowToken) != std::string::npos;
        const bool tookCredit = credits.Fill(line);
        const bool tookDebit = debits.Fill(line);
        if (optional) {
            if (!tookCredit && !tookDebit) continue;
            ReplacePlaceholder(line, kOptionalRowToken, PV::Html(""));
        }
        printed.push_back(std::move(line));
    }
    // Only the kept rows are returned; the moved-from originals are discarded.
    lines = std::move(printed);

    std::string text = JoinLines(lines);
    // The totals are the sums of the values printed by value tokens. They are replaced on the
    // joined text, so these tokens may sit on any row.
    const Money net = credits.Total() - debits.Total();
    ReplacePlaceholder(text, "{TOTCRE}", PV::Data(FormatMoneyN(credits.Total())));
    ReplacePlaceholder(text, "{TOTDEB}", PV::Data(FormatMoneyN(debits.Total())));
    ReplacePlaceholder(text, "{TOTLIQ}", PV::Data(FormatMoneyN(net)));
    ReplacePlaceholder(text, "{VLiquido}",
                       PV::Data("R$ " + FormatMoneyN(net) + " (" + AmountInWords(net) + ")"));
    ReplacePlaceholder(text, "{DataRecibo}", PV::Data(LongDateText(data.today)));

    const PayVacation* vacation = data.vacation ? &*data.vacation : nullptr;
    // Without a vacation the markers become HTML comment delimiters that hide the vacation block.
    ReplacePlaceholder(text, "{INICOM}", PV::Html(vacation ? "" : "<!--"));
    ReplacePlaceholder(text, "{FIMCOM}", PV::Html(vacation ? "" : "-->"));
    // Without a vacation the block is commented out; its placeholders are emptied all the same.
    const auto money = [&](Money PayVacation::*field) {
        return PV::Data(vacation ? MoneyText(vacation->*field) : std::string());
    };
    ReplacePlaceholder(text, "{DATAINIFER}", PV::Data(vacation ? DateText(vacation->dataIni) : ""));
    ReplacePlaceholder(text, "{DATAFIMFER}", PV::Data(vacation ? DateText(vacation->LastDay()) : ""));
    ReplacePlaceholder(text, "{FERIAS}", money(&PayVacation::ferias));
    ReplacePlaceholder(text, "{UMTERCO}", money(&PayVacation::umTerco));
    ReplacePlaceholder(text, "{ABONO}", money(&PayVacation::abono));
    ReplacePlaceholder(text, "{ADIANT}", money(&PayVacation::adiant13));
    ReplacePlaceholder(text, "{DESCONTOS}", money(&PayVacation::descontos));
    ReplacePlaceholder(text, "{LIQUIDO}", money(&PayVacation::liquido));
    ReplacePlaceholder(text, "{FGTS}",
                       PV::Data(data.fgts ? MoneyText(ReceiptFgts(data, credits.TakenInBases())) : " --- "));
    lines = SplitLines(text);
}

GpsValues PayGpsValues(Money totalINSS, int year, int month, const LawRules& rules)
{
    // The due date comes from the month's law rules, and GuideAmount::Always prints the guide even
    // for a zero total.
    return {totalINSS, year, month, rules.GuideDueDate(year, month), GuideAmount::Always};
}

DarfValues PayDarfValues(Money irpf) { return {irpf, std::nullopt, GuideAmount::Always}; }

PayReceiptData PayReceiptDataOf(const MonthlyPay& pay, DateTime today)
{
    PayReceiptData data;
    const PayMonth& month = pay.Month();
    data.year = month.year;
    data.month = month.month;
    data.monthPanel = month.panelText;
    for (int n = 1; n <= kPayLineCount; ++n) {
        // ShownLegend adds the day counts, so the receipt's legends match the screen.
        data.lines[n] = {ShownLegend(n, pay.Lines()[n]), pay.Lines()[n].value};
    }
    data.vacation = month.vacationBegins;
    const ExtraPayLines extra = ExtraPayLinesOf(month, pay.Taxes());
    for (const ExtraPayLine& line : extra.credits) data.extraCredits.push_back({line.legend, line.value, line.inBases});
    for (const ExtraPayLine& line : extra.debits) data.extraDebits.push_back({line.legend, line.value, line.inBases});
    if (pay.MonthHasFgts()) {
        const PayTaxes& taxes = pay.Taxes();
        // With a vacation the first instalment is left at zero, because ReceiptFgts takes the
        // vacation's advance instead.
        data.fgts = PayReceiptData::Fgts{taxes.fgtsRate, taxes.maternityPay,
                                         month.vacationBegins ? Money() : taxes.thirteenthFirst,
                                         taxes.thirteenthSecond};
    }
    data.today = today;
    return data;
}

void RegisterPayDocumentFillers(AppContext& context, const MonthlyPay& pay)
{
    context.documents.RegisterFiller(kPayReceiptCode, [&context, &pay](DocumentLines& lines) {
        const PayReceiptData data = PayReceiptDataOf(pay, context.clock.Today());
        // The December check only warns; the receipt is filled whether or not the thirteenth row
        // and its second instalment are found.
        if (data.fgts && data.month == 12) {
            const ThirteenthOfMonth thirteenth = ThirteenthInMonth(context, data.year, 12, std::nullopt);
            if (!thirteenth.rowFound || !thirteenth.secondFilled) {
                context.messages.ShowMsg(kNoThirteenthWarning);
            }
        }
        FillPayReceipt(lines, data);
    });
    context.documents.RegisterFiller(kPayGpsCode, [&pay](DocumentLines& lines) {
        FillGps(lines, PayGpsValues(pay.Taxes().totalINSS, pay.Month().year, pay.Month().month, pay.Taxes().rules));
    });
    context.documents.RegisterFiller(kPayDaeCode, [&pay](DocumentLines& lines) {
        FillPayDae(lines, pay.Taxes(), pay.Month().year, pay.Month().month);
    });
    context.documents.RegisterFiller(kPayMemoryCode, [&pay](DocumentLines& lines) {
        FillPayMemory(lines, pay.Month(), pay.Lines(), pay.Taxes(), pay.DeductINSS());
    });
    context.documents.RegisterFiller(kCashVoucherReceiptCode, [&context, &pay](DocumentLines& lines) {
        FillCashVoucherReceipt(lines, pay.CashVoucher(), pay.Month().year, pay.Month().month,
                               context.clock.Today());
    });
    context.documents.RegisterFiller(kPayDarfCode, [&pay](DocumentLines& lines) {
        FillDarf(lines, PayDarfValues(pay.Taxes().irpf));
    });
}

}  // namespace kelvora
