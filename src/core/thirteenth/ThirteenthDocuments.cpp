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

ThirteenthDocumentInputs GatherThirteenthDocumentInputs(AppContext& context, ThirteenthSalary& thirteenth)
{
    ThirteenthDocumentInputs in;
    in.amounts = thirteenth.SavedFigures();  // positions the year's record
    in.receipt = ReceiptDataOf(context, thirteenth);
    in.year = in.receipt.year;
    in.inputs = GatherThirteenthInputs(context, in.year, thirteenth.AdvanceWithVacation(), in.receipt.firstDate,
                                       in.receipt.secondDate, in.receipt.withoutINSS);
    in.rules = thirteenth.Rules();
    // The stored contributions are what the receipt withheld; the base and GILRAT come along.
    const Cursor& row = context.DM.tblDECTERC;
    in.guideFigures = in.amounts;
    in.guideFigures.inss = row.AsMoney("INSS");
    in.guideFigures.employerINSS = row.AsMoney("INSS_PAT");
    if (in.rules.SingleGuide()) in.december = MonthTaxesAsPaid(context, in.year, 12);
    return in;
}

void RegisterThirteenthDocumentFillers(DocumentService& documents, const ThirteenthDocumentInputs& in)
{
    documents.RegisterFiller(kThirteenthReceiptCode, [&in](DocumentLines& lines) { FillThirteenthReceipt(lines, in.receipt); });
    documents.RegisterFiller(kThirteenthMemoryCode, [&in](DocumentLines& lines) {
        ThirteenthMemoryData data;
        data.amounts = in.amounts;
        data.receipt = in.receipt;
        data.inputs = in.inputs;
        FillThirteenthMemory(lines, data);
    });
    documents.RegisterFiller(kThirteenthGpsCode, [&in](DocumentLines& lines) {
        const DateTime due = in.rules.ThirteenthGuideDueDate(in.year);
        if (in.rules.SingleGuide())
            FillDaeStatement(lines, ThirteenthDaeParts(in.guideFigures), ThirteenthDaeCompetence(in.year), due);
        else
            FillGps(lines, ThirteenthGpsValues(in.guideFigures.inss.value_or(Money()), in.guideFigures.employerINSS,
                                               in.year, due));
    });
    documents.RegisterFiller(kThirteenthDarfCode, [&in](DocumentLines& lines) {
        if (in.december)
            FillPayDae(lines, *in.december, in.year, 12);
        else
            FillDarf(lines, ThirteenthDarfValues(in.receipt.irrf));
    });
}

}  // namespace kelvora
