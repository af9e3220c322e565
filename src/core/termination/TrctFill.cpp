#include "termination/TrctFill.h"

#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "termination/TerminationCodes.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;
namespace tc = termination_code;

std::string Twelfths(int months) { return months >= 1 ? "(" + std::to_string(months) + "/12)" : ""; }

}  // namespace

std::string TrctSeparationType(int code)
{
    switch (code) {
    case tc::kWorkedNotice: case tc::kPaidNotice: case 90: case tc::kPregnantWorked: case tc::kPregnantPaid:
        return "Demissão sem justa causa";
    case tc::kResignationWorked: case tc::kResignationDiscounted: case tc::kResignationWaived:
        return "Demissão a pedido do empregado";
    case tc::kDeath: return "Falecimento do empregado";
    case tc::kExperienceEnd: return "Término do contrato de experiência";
    case tc::kExperienceBreakByEmployee: case tc::kExperienceBreakByEmployer: return "Rescisão antecipada do contrato";
    case tc::kRetirement: return "Aposentadoria";
    case tc::kJustCause: return "Demissão por justa causa";
    case tc::kAgreement: return "Acordo entre empregado e empregador";
    case tc::kIndirect: return "Rescisão indireta (falta grave do empregador)";
    case tc::kMutualFault: return "Culpa recíproca";
    default: return "";
    }
}

SeparationCode ESocialSeparationCode(int code, DateTime dismissal)
{
    // eSocial, Tabela 19 "Motivos de Desligamento" (the codes and names as the table gives them).
    switch (code) {
    case tc::kWorkedNotice: case tc::kPaidNotice: case 90: case tc::kPregnantWorked: case tc::kPregnantPaid:
        return {"02", "Rescisão sem justa causa, por iniciativa do empregador"};
    case tc::kResignationWorked: case tc::kResignationDiscounted: case tc::kResignationWaived:
        return {"07", "Rescisão do contrato de trabalho por iniciativa do empregado"};
    case tc::kDeath: return {"10", "Rescisão por falecimento do empregado"};
    case tc::kExperienceEnd: return {"06", "Rescisão por término do contrato a termo"};
    case tc::kExperienceBreakByEmployee:
        return {"04", "Rescisão antecipada do contrato a termo por iniciativa do empregado"};
    case tc::kExperienceBreakByEmployer:
        return {"03", "Rescisão antecipada do contrato a termo por iniciativa do empregador"};
    case tc::kRetirement:
        // Code 38 from 10/05/2021; before, the table had one code per kind of retirement.
        if (dismissal >= EncodeDate(2021, 5, 10)) return {"38", "Aposentadoria, exceto por invalidez"};
        return {"18, 19 ou 20", "Aposentadoria compulsória, por idade, ou por idade e tempo de contribuição"};
    case tc::kJustCause: return {"01", "Rescisão com justa causa, por iniciativa do empregador"};
    case tc::kAgreement: return {"33", "Rescisão por acordo entre as partes (art. 484-A da CLT)"};
    case tc::kIndirect: return {"17", "Rescisão indireta do contrato de trabalho"};
    case tc::kMutualFault: return {"05", "Rescisão por culpa recíproca"};
    default: return {};
    }
}

std::string TrctSeparationCodeText(int code, DateTime dismissal)
{
    SeparationCode separation;
    if (DateOnly(dismissal) >= kESocialSeparationCodesFrom) {
        separation = ESocialSeparationCode(code, DateOnly(dismissal));
    } else {
        separation.code = TrctSeparationCode(code);
        separation.name = TrctSeparationType(code);
    }
    if (separation.code.empty()) return separation.name;
    return separation.code + " - " + separation.name;
}

std::string TrctSeparationCode(int code)
{
    switch (code) {
    case tc::kWorkedNotice: case tc::kPaidNotice: case 90: case tc::kPregnantWorked: case tc::kPregnantPaid:
        return "01";
    case tc::kDeath: return "23";
    case tc::kExperienceEnd: case tc::kExperienceBreakByEmployee: case tc::kExperienceBreakByEmployer: return "04";
    case tc::kRetirement: return "05";
    default: return "";
    }
}

std::string TrctFgtsText(const TerminationResult& r)
{
    if (r.singleGuide) {
        std::string text = IndemnityFundText(r.indemnityFund);
        // Only a contract with optional deposits from before the fund has anything under the fine.
        if (!r.fgtsFineRate.IsZero() && r.optionalDepositsUnderFine)
            text += " A multa rescisória de " + FormatPercent(r.fgtsFineRate)
                    + " incide só sobre os depósitos do FGTS anteriores à competência "
                    + MonthYearText(MonthOf(r.fineOnlyOnDepositsBefore), YearOf(r.fineOnlyOnDepositsBefore)) + ".";
        text += " O FGTS do mês da rescisão e do aviso prévio indenizado é recolhido no DAE rescisório do eSocial;"
                " o INSS e o IRRF da rescisão, no DAE mensal da competência do afastamento.";
        return text;
    }
    if (r.grfcEnabled)
        return "Depósito do FGTS do mês da rescisão e do aviso prévio indenizado"
               + (r.fgtsFineRate.IsZero() ? std::string() : ", com a multa rescisória de " + FormatPercent(r.fgtsFineRate))
               + ", pela guia de recolhimento rescisório (GRFC).";
    return "Sem multa rescisória do FGTS para este motivo de afastamento.";
}

std::string TrctThirteenthPaidText(const TerminationResult& r)
{
    std::string parts;
    if (r.thirteenthAdvance > Money()) parts = "1ª parcela em " + DateText(r.thirteenthFirstDate);
    if (r.thirteenthSecondPaid > Money())
        parts += (parts.empty() ? "" : "; ") + std::string("2ª parcela em ") + DateText(r.thirteenthSecondDate);
    return parts.empty() ? "" : "(" + parts + ")";
}

void FillTrct(DocumentLines& lines, TerminationDocumentState& state)
{
    const TerminationResult& r = state.result;
    const int code = state.record.code;
    state.separationDate = r.dates.separation;
    const auto money = [](Money m) { return PV::Data(MoneyText(m)); };
    const auto pair = [&](std::string& text, const char* label, const char* value, bool shown,
                          const char* caption, Money amount) {
        ReplacePlaceholder(text, label, PV::Data(shown ? caption : ""));
        ReplacePlaceholder(text, value, PV::Data(shown ? MoneyText(amount) : ""));
    };

    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Demissao_Tipo}", PV::Data(TrctSeparationType(code)));
    ReplacePlaceholder(text, "{CodAfast}", PV::Data(TrctSeparationCodeText(code, state.record.date)));
    // Field 25: the day the notice was given, worked or paid, by either side.
    const bool notice = r.dates.noticeDays > 0 || IsWorkedNoticeCode(code) || IsPaidNoticeCode(code)
                        || code == tc::kResignationDiscounted;
    ReplacePlaceholder(text, "{DtAvPrev}", PV::Data(notice ? DateText(DateOnly(state.record.date)) : ""));
    ReplacePlaceholder(text, "{DtAfast}", PV::Data(DateText(state.separationDate)));
    ReplacePlaceholder(text, "{rdAVP}", money(r.noticePaid));
    ReplacePlaceholder(text, "{rdSSS}", money(r.salaryBalance));
    ReplacePlaceholder(text, "{rd13SAL}", money(r.thirteenth));
    ReplacePlaceholder(text, "{avos13sal}", PV::Data(Twelfths(r.thirteenthMonths)));
    ReplacePlaceholder(text, "{rd13SI}", money(r.thirteenthNotice));
    // The paid notice adds one twelfth, or more with a proportional notice.
    ReplacePlaceholder(text, "{umdoze}",
                       PV::Data(r.thirteenthNotice > Money() ? Twelfths(std::max(1, r.thirteenthNoticeMonths)) : ""));
    ReplacePlaceholder(text, "{rdFV}", money(r.vacationDue + r.vacationDouble));
    ReplacePlaceholder(text, "{rdFP}", money(r.vacationProportional));
    ReplacePlaceholder(text, "{avFP}", PV::Data(Twelfths(r.vacationMonths)));
    ReplacePlaceholder(text, "{rdUTSF}", money(r.vacationThird));
    ReplacePlaceholder(text, "{rdINSS}", money(r.inssSalary));
    ReplacePlaceholder(text, "{rdINSS13}", money(r.inssThirteenth));
    ReplacePlaceholder(text, "{rdADNT}", money(r.advances));
    ReplacePlaceholder(text, "{rdIRRF}", money(r.irrfTotal));
    ReplacePlaceholder(text, "{rdFLT}", money(r.absenceDiscount));
    ReplacePlaceholder(text, "{rdDESC13}", money(r.thirteenthAdvance + r.thirteenthSecondPaid));
    ReplacePlaceholder(text, "{txtDESC13}", PV::Data(TrctThirteenthPaidText(r)));
    ReplacePlaceholder(text, "{rdTBRT}", money(r.totalCredits));
    ReplacePlaceholder(text, "{rdTDEB}", money(r.totalDebits));
    ReplacePlaceholder(text, "{rdTLQD}", money(r.totalCredits - r.totalDebits));
    const bool employeeDebit = r.contractBreakDebit > Money();
    pair(text, "{txtIndQCD}", "{rdIQCD}", employeeDebit, "Indeniz. por quebra de contrato", r.contractBreakDebit);
    pair(text, "{txtIndQCE}", "{rdIQCE}", !employeeDebit && r.contractBreakCredit > Money(),
         "Indeniz. por quebra de contrato", r.contractBreakCredit);
    const Money stability = r.pregnancyIndemnity + r.pregnancyThirteenth + r.pregnancyVacation + r.pregnancyVacationThird;
    pair(text, "{txtGestante}", "{rdGest}", stability > Money(), "Indeniz. estabilidade da gestante", stability);
    pair(text, "{txtDescAVP}", "{rdDAVP}", code == tc::kResignationDiscounted, "Indenização aviso prévio", r.salary);

    const FamilyAllowance& family = r.familyAllowance;
    ReplacePlaceholder(text, "{qtSF}", PV::Data(family.total > Money() ? "(" + FamilyAllowanceQuotas(family) + ")" : ""));
    ReplacePlaceholder(text, "{rdSF}", money(family.total));
    ReplacePlaceholder(text, "{rdSalario}", money(r.salary));
    ReplacePlaceholder(text, "{AvisoDias}",
                       PV::Data(r.noticePaid > Money() && r.dates.paidNoticeDays > 0
                                    ? "(" + std::to_string(r.dates.paidNoticeDays) + " dias)" : ""));
    ReplacePlaceholder(text, "{PrazoPagamento}", PV::Data(r.paymentDeadline != 0 ? DateText(r.paymentDeadline) : ""));
    ReplacePlaceholder(text, "{TextoFGTS}", PV::Data(TrctFgtsText(r)));
    lines = SplitLines(text);
}

}  // namespace kelvora
