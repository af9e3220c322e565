#include "thirteenth/ThirteenthDocuments.h"

#include "app/AppContext.h"
#include "common/AmountInWords.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "payroll/MonthTaxes.h"
#include "payroll/PayStatements.h"
#include "payroll/PayTaxes.h"
#include "thirteenth/ThirteenthMemory.h"
#include "thirteenth/ThirteenthSalary.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

std::string UnknownDate() { return "--?" "?--"; }

std::string AmountWithWords(Money amount)
{
    return "R$ " + FormatMoneyN(amount) + " (" + AmountInWords(amount) + ")";
}

ThirteenthReceiptData ReceiptDataOf(AppContext& context, const ThirteenthSalary& thirteenth)
{
    ThirteenthReceiptData data;
    data.year = thirteenth.Year();
    const Cursor& row = context.DM.tblDECTERC;
    const auto money = [&](const char* field) { return row.IsNull(field) ? Money() : row.AsMoney(field); };
    if (!row.IsNull("DATA_PARC1")) data.firstDate = DateOnly(row.AsDate("DATA_PARC1"));
    if (!row.IsNull("DATA_PARC2")) data.secondDate = DateOnly(row.AsDate("DATA_PARC2"));
    const std::optional<VacationAdvance> advance = thirteenth.AdvanceWithVacation();
    data.firstValue = advance ? advance->amount : money("VALOR_PARC1");
    data.withoutINSS = row.AsText("SEM_INSS2") == "S";
    data.gross = money("BRUTO");
    data.inss = money("INSS");
    data.irrf = money("IRRF");
    data.net = money("LIQUIDO");
    return data;
}

}  // namespace

void FillThirteenthReceipt(DocumentLines& lines, const ThirteenthReceiptData& d)
{
    const std::string firstDate = d.firstDate ? LongDateText(*d.firstDate) : UnknownDate();
    const std::string secondDate = d.secondDate ? LongDateText(*d.secondDate) : UnknownDate();
    const Money credits = d.gross + (d.withoutINSS ? d.inss : Money());
    const Money debits = d.irrf + d.inss + d.firstValue;

    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Data1}", PV::Data(firstDate));
    ReplacePlaceholder(text, "{Data2}", PV::Data(secondDate));
    ReplacePlaceholder(text, "{TxtSemINSS}", PV::Data(d.withoutINSS ? "Restituição INSS" : ""));
    ReplacePlaceholder(text, "{VlrSemINSS}", PV::Data(d.withoutINSS ? FormatMoneyN(d.inss) : ""));
    ReplacePlaceholder(text, "{Valor1}", PV::Data(MoneyText(d.firstValue)));
    ReplacePlaceholder(text, "{SValor1}", PV::Data(AmountWithWords(d.firstValue)));
    ReplacePlaceholder(text, "{DecTerc}", PV::Data(FormatMoneyN(d.gross)));
    ReplacePlaceholder(text, "{Bruto}", PV::Data(FormatMoneyN(d.gross)));
    ReplacePlaceholder(text, "{Liquido}", PV::Data(FormatMoneyN(d.net)));
    ReplacePlaceholder(text, "{INSS}", PV::Data(FormatMoneyN(d.inss)));
    ReplacePlaceholder(text, "{IRRF}", PV::Data(FormatMoneyN(d.irrf)));
    ReplacePlaceholder(text, "{TOTDEB}", PV::Data(FormatMoneyN(debits)));
    ReplacePlaceholder(text, "{TOTCRE}", PV::Data(FormatMoneyN(credits)));
    ReplacePlaceholder(text, "{Ano}", PV::Data(PadNumber(d.year, 4)));
    ReplacePlaceholder(text, "{VLiquido}", PV::Data(AmountWithWords(d.net)));
    lines = SplitLines(text);
}

GpsValues ThirteenthGpsValues(Money inss, Money employerINSS, int year, DateTime dueDate)
{
    return {inss + employerINSS, year, 12, dueDate, GuideAmount::BlankBelowCent};
}

DarfValues ThirteenthDarfValues(Money irrf) { return {irrf, std::nullopt, GuideAmount::BlankBelowCent}; }

std::vector<GuidePart> ThirteenthDaeParts(const ThirteenthAmounts& a)
{
    const Money inss = a.inss.value_or(Money());
    return {
        {"INSS do empregado sobre o 13º salário", a.contributionBase, a.inssRate, inss, {}},
        {"INSS do empregador (CPP) sobre o 13º salário", a.contributionBase, a.employerRate, a.employerINSS, {}},
        {"GILRAT sobre o 13º salário", a.contributionBase, a.gilratRate, a.gilrat, {}},
    };
}

std::string ThirteenthDaeCompetence(int year) { return "13/" + PadNumber(year, 4); }

const char* ThirteenthGuideTemplate(const LawRules& rules, bool inss)
{
    if (rules.SingleGuide()) return kPayDaeTemplate;
    return inss ? kGpsTemplate : kDarfTemplate;
}

void RegisterThirteenthDocumentFillers(AppContext& context, ThirteenthSalary& thirteenth)
{
    context.documents.RegisterFiller(kThirteenthReceiptCode, [&context, &thirteenth](DocumentLines& lines) {
        FillThirteenthReceipt(lines, ReceiptDataOf(context, thirteenth));
    });
    context.documents.RegisterFiller(kThirteenthMemoryCode, [&context, &thirteenth](DocumentLines& lines) {
        ThirteenthMemoryData data;
        data.amounts = thirteenth.SavedFigures();  // positions the year's record
        data.receipt = ReceiptDataOf(context, thirteenth);
        data.inputs = GatherThirteenthInputs(context, data.receipt.year, thirteenth.AdvanceWithVacation(),
                                             data.receipt.firstDate, data.receipt.secondDate, data.receipt.withoutINSS);
        FillThirteenthMemory(lines, data);
    });
    context.documents.RegisterFiller(kThirteenthGpsCode, [&context, &thirteenth](DocumentLines& lines) {
        const int year = thirteenth.Year();
        const LawRules rules = thirteenth.Rules();
        ThirteenthAmounts figures = thirteenth.SavedFigures();
        const Cursor& row = context.DM.tblDECTERC;
        // The stored contributions are what the receipt withheld; the base and GILRAT come along.
        figures.inss = row.AsMoney("INSS");
        figures.employerINSS = row.AsMoney("INSS_PAT");
        if (rules.SingleGuide())
            FillDaeStatement(lines, ThirteenthDaeParts(figures), ThirteenthDaeCompetence(year),
                             rules.ThirteenthGuideDueDate(year));
        else
            FillGps(lines, ThirteenthGpsValues(*figures.inss, figures.employerINSS, year, rules.ThirteenthGuideDueDate(year)));
    });
    context.documents.RegisterFiller(kThirteenthDarfCode, [&context, &thirteenth](DocumentLines& lines) {
        const int year = thirteenth.Year();
        if (thirteenth.Rules().SingleGuide()) {
            FillPayDae(lines, MonthTaxesAsPaid(context, year, 12), year, 12);
        } else {
            FillDarf(lines, ThirteenthDarfValues(context.DM.tblDECTERC.AsMoney("IRRF")));
        }
    });
}

}  // namespace kelvora
