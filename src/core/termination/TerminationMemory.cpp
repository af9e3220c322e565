#include "termination/TerminationMemory.h"

#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "documents/PlaceholderValue.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationGuides.h"
#include "termination/TrctFill.h"
#include "worktime/VariablePayAverageText.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;
namespace tc = termination_code;

std::string Money2(Money m) { return FormatMoneyN(m); }
std::string Twelfths(int n) { return std::to_string(n) + "/12"; }
std::string Stretch(DateTime from, DateTime to) { return DateText(from) + " a " + DateText(to); }

class MemoryList {
public:
    explicit MemoryList(std::vector<TerminationMemoryLine>& lines) : lines_(lines) {}
    void Credit(std::string item, std::string base, std::string quantity, std::string rule, std::string date, Money value)
    {
        if (value.Scaled() < 100) return;  // below one cent, as the TRCT
        lines_.push_back({std::move(item), std::move(base), std::move(quantity), std::move(rule), std::move(date), value, {}});
    }
    void Debit(std::string item, std::string base, std::string quantity, std::string rule, std::string date, Money value)
    {
        if (value.Scaled() < 100) return;
        lines_.push_back({std::move(item), std::move(base), std::move(quantity), std::move(rule), std::move(date), {}, value});
    }

private:
    std::vector<TerminationMemoryLine>& lines_;
};

std::string TaxSteps(const IncomeTaxResult& t)
{
    std::string text = "rendimento " + Money2(t.income);
    if (t.simplifiedUsed) text += " − desconto simplificado " + Money2(t.simplifiedDiscount);
    else {
        if (t.inss > Money()) text += " − INSS " + Money2(t.inss);
        if (t.dependantsDeduction > Money()) text += " − dependentes " + Money2(t.dependantsDeduction);
    }
    text += " = base " + Money2(t.base) + "; " + FormatPercent(t.rate) + " − " + Money2(t.parcel);
    if (t.reduction > Money()) text += " − redução " + Money2(t.reduction);
    return text;
}

// "S = 2.000,00", or with an average of variable pay "S + média = 2.103,50" (the average's
// months and amount follow the table; a short base keeps the amounts' column whole).
std::string RemunerationBase(Money s, Money remuneration)
{
    if (remuneration == s) return "S = " + Money2(s);
    return "S + média = " + Money2(remuneration);
}

}  // namespace

std::vector<TerminationMemoryLine> TerminationMemoryLines(const TerminationResult& r)
{
    std::vector<TerminationMemoryLine> lines;
    MemoryList list(lines);
    const std::string s = "S = " + Money2(r.salary);
    const DateTime separation = r.dates.separation;
    const bool half = IsHalfNoticeCode(r.code);
    const bool mutualFault = r.code == tc::kMutualFault;
    // A result put together by hand may leave the remunerations at zero: S then.
    const std::string noticeBase = RemunerationBase(r.salary, r.noticeRemuneration.IsZero() ? r.salary : r.noticeRemuneration);
    const std::string thirteenthBase =
        RemunerationBase(r.salary, r.thirteenthRemuneration.IsZero() ? r.salary : r.thirteenthRemuneration);

    list.Credit("50 Saldo de salário", s, std::to_string(r.balanceDays) + " dias",
                "S ÷ 30 × dias trabalhados no mês; mês inteiro = S", "até " + DateText(separation), r.salaryBalance);
    list.Credit("69 Aviso prévio indenizado", noticeBase, std::to_string(r.dates.paidNoticeDays) + " dias",
                half ? "metade de S ÷ 30 × dias" : "S ÷ 30 × dias (30 + 3 por ano completo, até 90)",
                Stretch(r.dates.noticeDate, r.dates.projectedEnd), r.noticePaid);
    const std::string thirteenthRule = std::string(mutualFault ? "metade de " : "") + "S ÷ 12 × avos (mês com 15 dias ou mais)";
    list.Credit("63 13º salário proporcional", thirteenthBase, Twelfths(r.thirteenthMonths), thirteenthRule,
                "ano de " + std::to_string(YearOf(separation)) + " até " + DateText(separation), r.thirteenth);
    list.Credit("70 13º salário (aviso prévio indenizado)", thirteenthBase, Twelfths(r.thirteenthNoticeMonths), thirteenthRule,
                "até " + DateText(r.dates.projectedEnd), r.thirteenthNotice);
    if (r.duePeriods > 1)
        list.Credit("66 Férias vencidas em dobro", noticeBase,
                    std::to_string(r.duePeriods - 1) + " período(s), " + std::to_string(r.vacationDoubleDays) + " dias",
                    "2 × S ÷ 30 × dias não gozados de cada período vencido além do último",
                    "até " + DateText(r.dates.vacationPosition), r.vacationDouble);
    list.Credit("66 Férias vencidas", noticeBase, "1 período, " + std::to_string(r.vacationDueDays) + " dias",
                r.vacationDueDays >= 30 ? "S" : "S ÷ 30 × dias não gozados do período",
                "até " + DateText(r.dates.vacationPosition), r.vacationDue);
    list.Credit("65 Férias proporcionais", noticeBase, Twelfths(r.vacationMonths),
                std::string(mutualFault ? "metade de " : "")
                    + (r.proportionalDueDays >= 30 ? std::string("S ÷ 12 × avos do período aquisitivo em curso")
                                                   : "S ÷ 30 × " + std::to_string(r.proportionalDueDays)
                                                     + " dias (tempo parcial) ÷ 12 × avos do período em curso"),
                "até " + DateText(r.dates.vacationPosition), r.vacationProportional);
    list.Credit("68 Terço constitucional de férias", "férias = " + Money2(r.vacationDue + r.vacationDouble + r.vacationProportional),
                "1/3", "férias ÷ 3", "", r.vacationThird);
    if (r.stabilityEnd > 0) {
        const std::string stretch = Stretch(r.dates.projectedEnd, r.stabilityEnd);
        list.Credit("96 Estabilidade da gestante: salários", s, "", "S por mês inteiro e S ÷ 30 por dia", stretch,
                    r.pregnancyIndemnity);
        list.Credit("96 Estabilidade da gestante: 13º salário", s, Twelfths(r.stabilityMonths), "S ÷ 12 × avos", stretch,
                    r.pregnancyThirteenth);
        list.Credit("96 Estabilidade da gestante: férias com 1/3", s, Twelfths(r.stabilityMonths),
                    "S ÷ 12 × avos, mais 1/3", stretch, r.pregnancyVacation + r.pregnancyVacationThird);
    }
    list.Credit("95 Indenização por quebra de contrato", s, std::to_string(r.contractBreakDays) + " dias",
                "S ÷ 60 × dias que faltavam", "a partir de " + DateText(separation), r.contractBreakCredit);
    const FamilyAllowance& family = r.familyAllowance;
    list.Credit("62 Salário-família", "cota " + Money2(family.quota),
                std::to_string(family.quotas) + (family.quotas == 1 ? " filho, " : " filhos, ") + std::to_string(family.days)
                    + " de " + std::to_string(family.daysInMonth) + " dias",
                "cota × dias do contrato no mês ÷ dias do mês, por filho; fora das bases do INSS, FGTS e IRRF",
                MonthYearText(MonthOf(separation), YearOf(separation)), family.total);

    list.Debit("116 Indenização por quebra de contrato", s, std::to_string(r.contractBreakDays) + " dias",
               "S ÷ 60 × dias que faltavam", "a partir de " + DateText(separation), r.contractBreakDebit);
    list.Debit("115 Faltas", s, std::to_string(r.absences) + " dias", "S ÷ 30 × faltas do mês", MonthYearText(MonthOf(separation), YearOf(separation)),
               r.absenceDiscount);
    list.Debit("101 Adiantamento salarial", "", "", "adiantamentos do mês", MonthYearText(MonthOf(separation), YearOf(separation)),
               r.advances);
    list.Debit("102 13º salário já pago", "", "", "parcelas pagas no ano", TrctThirteenthPaidText(r),
               r.thirteenthAdvance + r.thirteenthSecondPaid);
    list.Debit("103 Indenização do aviso prévio (pedido de demissão)", s, "30 dias", "S", "", r.noticeDiscount);
    list.Debit("112.1 Previdência Social", "base " + Money2(r.inssBase), "", "saldo − faltas; tabela do INSS de "
               + MonthYearText(MonthOf(separation), YearOf(separation)), "", r.inssSalary);
    std::string inss13 = "tabela do INSS sobre o 13º proporcional";
    if (r.inssThirteenth != r.thirteenthInssWhole)
        inss13 += "; " + Money2(r.thirteenthInssWhole) + " menos o já retido na 2ª parcela";
    list.Debit("112.2 Previdência Social - 13º salário", "base " + Money2(r.thirteenth), "", inss13, "", r.inssThirteenth);
    list.Debit("114 IRRF - salário", "", "", TaxSteps(r.irrfSalaryTax), "", r.irrfSalary);
    std::string irrf13 = TaxSteps(r.irrfThirteenthTax) + " (tributação exclusiva do 13º)";
    if (r.irrfThirteenth != r.thirteenthIrrfWhole) irrf13 += "; menos o já retido na 2ª parcela";
    list.Debit("114 IRRF - 13º salário", "", "", irrf13, "", r.irrfThirteenth);
    return lines;
}

void FillTerminationMemory(DocumentLines& lines, const TerminationDocumentState& state)
{
    const TerminationResult& r = state.result;
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                       "<tr bgcolor=\"#e6e6e6\"><th>Verba (campo do TRCT)</th><th>Base</th><th>Dias/avos</th>"
                       "<th>Regra</th><th>Data</th><th>Crédito</th><th>Débito</th></tr>";
    for (const TerminationMemoryLine& line : TerminationMemoryLines(r)) {
        html += "<tr><td>" + HtmlEscape(line.item) + "</td><td>" + HtmlEscape(line.base) + "</td><td>"
                + HtmlEscape(line.quantity) + "</td><td>" + HtmlEscape(line.rule) + "</td><td>" + HtmlEscape(line.date)
                + "</td><td align=\"right\">" + MoneyText(line.credit) + "</td><td align=\"right\">"
                + MoneyText(line.debit) + "</td></tr>";
    }
    html += "<tr bgcolor=\"#e6e6e6\"><td colspan=\"5\"><b>TOTAIS</b></td><td align=\"right\"><b>" + MoneyText(r.totalCredits)
            + "</b></td><td align=\"right\"><b>" + MoneyText(r.totalDebits) + "</b></td></tr>"
            + "<tr><td colspan=\"5\"><b>VALOR LÍQUIDO</b></td><td colspan=\"2\" align=\"right\"><b>" + MoneyText(r.net)
            + "</b></td></tr></table>";
    html += "<p>FGTS do mês da rescisão: base " + Money2(TerminationFgtsMonthBase(r))
            + " (saldo de salário e 13º salário ainda não depositados); sobre o aviso prévio indenizado: base "
            + Money2(r.noticePaid) + ". Prazo para o pagamento: " + DateText(r.paymentDeadline) + ".</p>";
    html += VariablePayAverageHtml(r.variablePay.lastMonths,
                                   "Média das horas variáveis dos meses antes do afastamento (aviso prévio e férias)");
    html += VariablePayAverageHtml(r.variablePay.year, "Média das horas variáveis do ano do afastamento (13º salário)");
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Afastamento}", PV::Data(DateText(r.dates.separation)));
    ReplacePlaceholder(text, "{Motivo}", PV::Data(TrctSeparationCodeText(state.record.code, state.record.date)));
    ReplacePlaceholder(text, "{Memoria}", PV::Html(html));
    lines = SplitLines(text);
}

}  // namespace kelvora
