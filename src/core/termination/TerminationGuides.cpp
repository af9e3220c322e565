#include "termination/TerminationGuides.h"

#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "documents/PlaceholderValue.h"
#include "payroll/PayDocuments.h"
#include "termination/TerminationCodes.h"
#include "termination/TrctFill.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;
namespace tc = termination_code;

// The rate a value shows as the share of its base (the effective rate of a progressive INSS).
Rate EffectiveRate(Money value, Money base)
{
    if (base.Scaled() <= 0) return Rate();
    constexpr std::int64_t kRateScale = 100000000;  // hundred-millionths, Rate's unit
    return Rate::FromScaled((value.Scaled() * kRateScale + base.Scaled() / 2) / base.Scaled());
}

Money MonthFgtsBase(const TerminationResult& r) { return TerminationFgtsMonthBase(r); }

}  // namespace

Money TerminationFgtsMonthBase(const TerminationResult& r)
{
    const Money thirteenth = r.thirteenth + r.thirteenthNotice - r.thirteenthDeposited;
    return r.salaryBalance + (thirteenth > Money() ? thirteenth : Money());
}

Money TerminationGpsTotal(const TerminationResult& r)
{
    return r.inssSalary + r.inssThirteenth + r.employerInssSalary + r.employerInssThirteenth;
}

GpsValues TerminationGpsValues(const TerminationResult& r, const LawRules& rules)
{
    const DateTime separation = r.dates.separation;
    return PayGpsValues(TerminationGpsTotal(r), YearOf(separation), MonthOf(separation), rules);
}

DarfValues TerminationDarfValues(const TerminationResult& r)
{
    return {r.irrfTotal, r.dates.separation, GuideAmount::Always};
}

std::optional<DateTime> GrfcOptionDate(bool withFgts, DateTime dataFgts, DateTime earliest)
{
    if (!withFgts || dataFgts == 0) return std::nullopt;
    return std::max(DateOnly(dataFgts), DateOnly(earliest));
}

bool GrfcAsksPreviousMonth(DateTime separation) { return DayOf(separation) > 7; }

GrfcFigures ComputeGrfc(const TerminationResult& r, const GrfcInputs& in)
{
    GrfcFigures f;
    f.mar = in.previousMonth;
    f.mdr = MonthFgtsBase(r);
    f.avpi = r.noticePaid;
    f.sfr = in.balance;
    f.som = in.balance + in.previousMonth + r.noticePaid + r.salary;
    f.fMar = CentRoundedProduct(in.fgtsRate, f.mar);
    f.fMdr = CentRoundedProduct(in.fgtsRate, f.mdr);
    f.fAvpi = CentRoundedProduct(in.fgtsRate, f.avpi);
    f.fMlt = CentRoundedProduct(in.fineRate, f.fMar + f.fMdr + f.fAvpi + in.balance);
    f.fTot = f.fMar + f.fMdr + f.fAvpi + f.fMlt;
    return f;
}

void FillTerminationGrfc(DocumentLines& lines, const TerminationResult& r, const GrfcInputs& in)
{
    const GrfcFigures f = ComputeGrfc(r, in);
    const bool paid = IsPaidNoticeCode(r.code);
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{DtAfast}", PV::Data(DateText(r.dates.separation)));
    ReplacePlaceholder(text, "{CR}", PV::Data(r.code == tc::kExperienceBreakByEmployer ? "I1" : "I4"));
    ReplacePlaceholder(text, "{AVP}", PV::Data(paid ? "1" : "2"));
    ReplacePlaceholder(text, "{FDtOp}", PV::Data(in.optionDate ? DateText(*in.optionDate) : ""));
    const std::pair<const char*, Money> amounts[] = {
        {"{MAR}", f.mar}, {"{MDR}", f.mdr}, {"{AVPI}", f.avpi}, {"{SFR}", f.sfr}, {"{SOM}", f.som},
        {"{fMAR}", f.fMar}, {"{fMDR}", f.fMdr}, {"{fAVPI}", f.fAvpi}, {"{fMLT}", f.fMlt}, {"{fTOT}", f.fTot},
    };
    for (const auto& [token, amount] : amounts) ReplacePlaceholder(text, token, PV::Data(MoneyText(amount)));
    lines = SplitLines(text);
}

std::vector<GuidePart> TerminationMonthDaeParts(const TerminationResult& r, const LawRules& rules)
{
    std::vector<GuidePart> parts;
    parts.push_back({"INSS do empregado sobre o saldo de salário", r.inssBase, EffectiveRate(r.inssSalary, r.inssBase),
                     r.inssSalary, {}});
    parts.push_back({"INSS do empregado sobre o 13º salário", r.inssThirteenthBase,
                     EffectiveRate(r.inssThirteenth, r.inssThirteenthBase), r.inssThirteenth, {}});
    parts.push_back({"INSS do empregador (CPP)", r.inssBase + r.inssThirteenthBase, rules.employerINSS,
                     r.employerInssSalary + r.employerInssThirteenth, {}});
    parts.push_back({"Seguro contra acidentes de trabalho (GILRAT)", r.inssBase + r.inssThirteenthBase, rules.gilrat,
                     r.gilratSalary + r.gilratThirteenth, {}});
    const Money irrfBase = r.salaryBalance + r.thirteenth + r.thirteenthNotice;
    GuidePart irrf{"IRRF (saldo de salário e 13º salário)", irrfBase, EffectiveRate(r.irrfTotal, irrfBase), r.irrfTotal, {}};
    irrf.details.push_back("férias indenizadas e o seu terço não têm IRRF");
    parts.push_back(irrf);
    AddFamilyAllowanceDeduction(parts, r.familyAllowance);
    return parts;
}

std::vector<GuidePart> TerminationFgtsDaeParts(const TerminationResult& r, const LawRules& rules)
{
    const Money month = MonthFgtsBase(r);
    std::vector<GuidePart> parts;
    parts.push_back({"FGTS do mês da rescisão", month, rules.fgts, CentRoundedProduct(rules.fgts, month), {}});
    parts.push_back({"FGTS sobre o aviso prévio indenizado", r.noticePaid, rules.fgts,
                     CentRoundedProduct(rules.fgts, r.noticePaid), {}});
    parts.push_back({"Indenização compensatória (3,2 %) do mês da rescisão", month, rules.fgtsIndemnity,
                     CentRoundedProduct(rules.fgtsIndemnity, month), {}});
    parts.push_back({"Indenização compensatória (3,2 %) sobre o aviso prévio", r.noticePaid, rules.fgtsIndemnity,
                     CentRoundedProduct(rules.fgtsIndemnity, r.noticePaid), {}});
    return parts;
}

bool OldDepositsFineOwed(const TerminationResult& r)
{
    return r.optionalDepositsUnderFine && !r.fgtsFineRate.IsZero();
}

Money OldDepositsFine(const TerminationResult& r, Money balance)
{
    return OldDepositsFineOwed(r) && balance > Money() ? CentRoundedProduct(r.fgtsFineRate, balance) : Money();
}

std::string LastCompetenceUnderFine(const TerminationResult& r)
{
    if (r.fineOnlyOnDepositsBefore <= 0) return {};
    const DateTime last = IncMonth(r.fineOnlyOnDepositsBefore, -1);
    return MonthYearText(MonthOf(last), YearOf(last));
}

void FillTerminationStatement(DocumentLines& lines, const TerminationResult& r, const LawRules& rules,
                              Money oldDepositsBalance)
{
    const int year = YearOf(r.dates.separation);
    const int month = MonthOf(r.dates.separation);
    const std::vector<GuidePart> monthParts = TerminationMonthDaeParts(r, rules);
    const std::vector<GuidePart> fgtsParts = TerminationFgtsDaeParts(r, rules);
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Compet}", PV::Data(MonthYearText(month, year)));
    ReplacePlaceholder(text, "{Vencimento}", PV::Data(DateText(rules.GuideDueDate(year, month))));
    ReplacePlaceholder(text, "{LinhasDAE}", PV::Html(GuidePartRows(monthParts)));
    ReplacePlaceholder(text, "{TotalDAE}", PV::Data(FormatMoneyN(GuidePartsTotal(monthParts))));
    ReplacePlaceholder(text, "{VencimentoRescisorio}", PV::Data(DateText(r.paymentDeadline)));
    ReplacePlaceholder(text, "{LinhasDAERescisorio}", PV::Html(GuidePartRows(fgtsParts)));
    ReplacePlaceholder(text, "{TotalDAERescisorio}", PV::Data(FormatMoneyN(GuidePartsTotal(fgtsParts))));
    ReplacePlaceholder(text, "{FundoIndenizacao}", PV::Data(IndemnityFundText(r.indemnityFund)));
    std::string fine;
    if (OldDepositsFineOwed(r))
        fine = "3. MULTA RESCISÓRIA DO FGTS (guia GRRF da CAIXA, fora do DAE): " + FormatPercent(r.fgtsFineRate)
               + " sobre o saldo dos depósitos até a competência " + LastCompetenceUnderFine(r) + " (" + FormatMoneyN(oldDepositsBalance) + ") = "
               + FormatMoneyN(OldDepositsFine(r, oldDepositsBalance)) + ".";
    ReplacePlaceholder(text, "{MultaFGTS}", PV::Data(fine));
    lines = SplitLines(text);
}

}  // namespace kelvora
