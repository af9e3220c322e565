/*
 * Builds the tax statements of one month from a computed PayTaxes. DaeParts lists the guide's
 * parts. GuidePartRows turns them into HTML table rows, and FillDaeStatement puts those rows into
 * a document's placeholders. CalculationMemoryHtml writes the step-by-step calculation as HTML
 * headings and paragraphs, and FillPayMemory puts it into its template. Every text taken from the
 * data passes through HtmlEscape before it enters markup.
 */
#include "payroll/PayStatements.h"

#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "common/Rounding.h"
#include "payroll/ExtraPayLines.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

// Example output: "de 1.412,00 até 2.666,68 × 9% = 112,92"; the number and percent shapes come
// from FormatMoneyN and FormatPercent.
std::string SliceText(const INSSSlice& slice)
{
    return "de " + FormatMoneyN(slice.from) + " até " + FormatMoneyN(slice.to) + " × "
           + FormatPercent(slice.rate) + " = " + FormatMoneyN(slice.value);
}

// The text is escaped here, so callers pass plain text.
std::string Cell(const std::string& text, const char* align = "left")
{
    return std::string("<td align=\"") + align + "\">" + HtmlEscape(text) + "</td>";
}

}  // namespace

std::vector<GuidePart> DaeParts(const PayTaxes& t)
{
    std::vector<GuidePart> parts;
    GuidePart employee{"INSS do empregado", t.contributionBase, t.inssRate, t.employeeINSS, {}};
    // A single slice says nothing beyond the main row, so the per-slice details appear only with
    // two or more.
    if (t.inssSlices.size() > 1)
        for (const INSSSlice& slice : t.inssSlices) employee.details.push_back(SliceText(slice));
    Money slicesSum;
    for (const INSSSlice& slice : t.inssSlices) slicesSum += slice.value;
    // A total that differs from the sum of the slices is explained by the salary share of the
    // base, the rest being maternity pay.
    if (t.employeeINSS != slicesSum) {
        employee.details.push_back("parte do salário: " + FormatMoneyN(t.inssBase) + " de "
                                   + FormatMoneyN(t.contributionBase) + " (o restante é salário-maternidade)");
    }
    if (!t.workTimeCredits.IsZero() || !t.workTimeDebits.IsZero())
        employee.details.push_back("a base inclui R$ " + FormatMoneyN(t.workTimeCredits)
                                   + " de horas extras, adicionais e DSR do controle de ponto e desconta R$ "
                                   + FormatMoneyN(t.workTimeDebits) + " de horas não trabalhadas e DSR perdido");
    parts.push_back(employee);
    // The employer's INSS and GILRAT share the employer base, which may differ from the employee's
    // contribution base.
    parts.push_back({"INSS do empregador (CPP)", t.employerINSSBase, t.employerRate, t.employerINSS, {}});
    parts.push_back({"Seguro contra acidentes de trabalho (GILRAT)", t.employerINSSBase, t.gilratRate, t.gilrat, {}});
    if (t.vacationInMonth) {
        parts.push_back({"INSS do empregado sobre férias", t.vacationINSSBase, t.vacationRate, t.vacationINSS, {}});
        parts.push_back({"INSS do empregador sobre férias", t.vacationINSSBase, t.employerRate,
                         t.vacationEmployerINSS, {}});
        parts.push_back({"GILRAT sobre férias", t.vacationINSSBase, t.gilratRate, t.vacationGilrat, {}});
    }
    // The FGTS parts come from FgtsGuideParts so that the same two parts can be listed without the
    // rest of the guide.
    for (GuidePart& part : FgtsGuideParts(t)) parts.push_back(std::move(part));
    parts.push_back({"IRRF", t.irpfBase, t.irpfRate, t.irpf, {}});
    // The 13th salary's IRRF has no rate of its own, so the effective rate is derived as tax ÷
    // base, to four decimals.
    if (!t.thirteenthIRRF.IsZero())
        parts.push_back({"IRRF sobre o 13º salário", t.thirteenthIRRFBase,
                         RateToFourDecimals(t.thirteenthIRRF, t.thirteenthIRRFBase), t.thirteenthIRRF,
                         {"retido no pagamento da 2ª parcela do 13º salário (tributação exclusiva, recibo próprio); "
                          "alíquota efetiva"}});
    AddFamilyAllowanceDeduction(parts, t.familyAllowance);
    return parts;
}

void AddFamilyAllowanceDeduction(std::vector<GuidePart>& parts, const FamilyAllowance& family)
{
    // Nothing is added when the allowance is zero or below.
    if (family.total <= Money()) return;
    std::string detail = FamilyAllowanceQuotas(family) + " de " + FormatMoneyN(family.perChild);
    if (family.Proportional())
        detail += " (" + FormatMoneyN(family.quota) + " × " + std::to_string(family.days) + " ÷ "
                  + std::to_string(family.daysInMonth) + " dias do mês)";
    // The value is negative, so it lowers the guide's total. The Rate is empty, and GuidePartRows
    // leaves its percent cell blank.
    parts.push_back({"Salário-família pago ao empregado (dedução)", family.total, Rate(), -family.total, {detail}});
}

std::vector<GuidePart> FgtsGuideParts(const PayTaxes& t)
{
    // Both FGTS parts are on the same base, FgtsTotal, each at its own rate.
    return {{"FGTS", t.FgtsTotal(), t.fgtsRate, t.fgtsDeposit, {}},
            {"Indenização compensatória (FGTS)", t.FgtsTotal(), t.fgtsIndemnityRate, t.fgtsIndemnity, {}}};
}

Money GuidePartsTotal(const std::vector<GuidePart>& parts)
{
    Money total;
    for (const GuidePart& part : parts) total += part.value;
    return total;
}

Money DaeTotal(const PayTaxes& taxes)
{
    // Rebuilds the parts each time, so the total matches the rows FillPayDae would show.
    return GuidePartsTotal(DaeParts(taxes));
}

std::string GuidePartRows(const std::vector<GuidePart>& parts)
{
    std::string rows;
    for (const GuidePart& part : parts) {
        // A negative value, such as the family-allowance deduction, shows no rate.
        rows += "<tr>" + Cell(part.name) + Cell(FormatMoneyN(part.base), "right")
                + Cell(part.value < Money() ? std::string() : FormatPercent(part.rate), "right")
                + Cell(FormatMoneyN(part.value), "right") + "</tr>\n";
        // Each detail takes a row of its own across all four columns, in small indented type,
        // under its part.
        for (const std::string& detail : part.details)
            rows += "<tr><td colspan=\"4\" style=\"font-size: 8pt;\">&nbsp;&nbsp;&nbsp;&nbsp;"
                    + HtmlEscape(detail) + "</td></tr>\n";
    }
    return rows;
}

void FillPayDae(DocumentLines& lines, const PayTaxes& taxes, int year, int month)
{
    FillDaeStatement(lines, DaeParts(taxes), MonthYearText(month, year), taxes.rules.GuideDueDate(year, month));
}

void FillDaeStatement(DocumentLines& lines, const std::vector<GuidePart>& parts, const std::string& competence,
                      DateTime dueDate)
{
    // The document is joined into one text so that a placeholder is found wherever it lies. It is
    // split back into lines afterwards.
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Compet}", PV::Data(competence));
    ReplacePlaceholder(text, "{Vencimento}", PV::Data(DateText(dueDate)));
    // The rows are inserted as markup, since GuidePartRows has already escaped their texts; the
    // other values go in as data.
    ReplacePlaceholder(text, "{LinhasDAE}", PV::Html(GuidePartRows(parts)));
    ReplacePlaceholder(text, "{TotalDAE}", PV::Data(FormatMoneyN(GuidePartsTotal(parts))));
    lines = SplitLines(text);
}

std::string CalculationMemoryHtml(const PayMonth& month, const PayLines& payLines, const PayTaxes& t,
                                  bool deductINSS)
{
    std::string html;
    // Each helper escapes its text, so the paragraphs below are built from plain strings.
    const auto heading = [&](const std::string& text) { html += "<h3>" + HtmlEscape(text) + "</h3>\n"; };
    const auto para = [&](const std::string& text) { html += "<p>" + HtmlEscape(text) + "</p>\n"; };
    const auto money = [](Money m) { return FormatMoneyN(m); };
    const LawRules& rules = t.rules;

    heading("Salário e remuneração do mês");
    para("Salário contratual em vigor no último dia do mês: R$ " + money(month.salary) + "; o mês tem "
         + std::to_string(month.daysInMonth) + " dias.");
    for (int n = 1; n <= kPayLineCount; ++n) {
        const PayLine& line = payLines[n];
        // INSS and IRRF are left out here because they have their own sections below; zero lines
        // are skipped.
        if (line.value.IsZero() || n == kLineDPRV || n == kLineDIRP) continue;
        // Free credit lines are marked as outside the INSS, IRRF and FGTS bases.
        para((IsCreditLine(n) ? "Crédito: " : "Desconto: ") + ShownLegend(n, line) + " = R$ " + money(line.value)
             + (IsFreeLine(n) && IsCreditLine(n) ? " (linha livre: fora das bases de INSS, IRRF e FGTS)" : ""));
    }
    const ExtraPayLines extra = ExtraPayLinesOf(month, t);
    for (const std::vector<ExtraPayLine>* list : {&extra.credits, &extra.debits})
        for (const ExtraPayLine& line : *list)
            para((line.credit ? "Crédito: " : "Desconto: ") + line.legend + " = R$ " + money(line.value)
                 + (line.inBases ? " (controle de ponto: dentro das bases de INSS, IRRF e FGTS)"
                                 : " (fora das bases de INSS, IRRF e FGTS)"));
    if (!t.workTimeCredits.IsZero() || !t.workTimeDebits.IsZero())
        para("Controle de ponto: valor da hora = salário ÷ divisor da jornada; cada valor vem do salário sem "
             "arredondar o valor da hora, e é arredondado uma só vez ao centavo. O DSR s/ variáveis é o total "
             "das horas extras e adicionais ÷ dias úteis × domingos e feriados do mês; o DSR perdido, um dia de "
             "salário (salário ÷ 30) por semana com falta injustificada.");
    // These two flags decide whether the remuneration sentence names the time record's credits and
    // debits.
    const bool work = !t.workTimeCredits.IsZero(), missing = !t.workTimeDebits.IsZero();
    para("Remuneração sujeita aos encargos = salário + diferença de férias + atestado médico"
         + std::string(work ? " + horas extras, adicionais e DSR do ponto (R$ " + money(t.workTimeCredits) + ")" : "")
         + " = R$ " + money(t.remuneration) + "; menos faltas"
         + (missing ? " e horas não trabalhadas e DSR perdido do ponto (R$ " + money(t.workTimeDebits) + ")" : "")
         + " de R$ " + money(t.absences) + " = R$ " + money(t.remuneration - t.absences) + ".");
    if (!t.maternityPay.IsZero())
        para("Salário-maternidade do mês (" + std::to_string(month.counts.maternityDays) + " dias): R$ "
             + money(t.maternityPay) + ", pago pelo INSS; entra na base de contribuição e do FGTS.");

    heading("INSS do empregado");
    para(std::string("Tabela do INSS da competência ") + MonthYearText(month.month, month.year)
         + (t.inssProgressive ? " (progressiva, desde 03/2020: cada alíquota incide só sobre a parte do salário "
                                "dentro da sua faixa; cada parcela é arredondada ao centavo)."
                              : " (até 02/2020: a alíquota da faixa em que a base se encaixa incide sobre toda a base)."));
    para("Base de contribuição: R$ " + money(t.contributionBase) + " (limitada ao teto da tabela).");
    for (const INSSSlice& slice : t.inssSlices) para("Faixa " + SliceText(slice));
    para("INSS do empregado: R$ " + money(t.employeeINSS) + " (alíquota efetiva " + FormatPercent(t.inssRate) + ")"
         + (deductINSS ? ", descontado do salário." : "; o empregador optou por não descontá-lo do salário e o recolhe por conta própria."));

    heading("Encargos do empregador");
    para("INSS do empregador: " + FormatPercent(t.employerRate) + " × R$ " + money(t.employerINSSBase) + " = R$ "
         + money(t.employerINSS) + (rules.employerBaseCapped ? " (LC 150/2015: base limitada ao teto do INSS)." : "."));
    if (!t.gilratRate.IsZero())
        para("Seguro contra acidentes (GILRAT): " + FormatPercent(t.gilratRate) + " × R$ " + money(t.employerINSSBase)
             + " = R$ " + money(t.gilrat) + ".");
    if (t.vacationInMonth)
        para("Férias com dias no mês: base R$ " + money(t.vacationINSSBase) + "; INSS do empregado R$ "
             + money(t.vacationINSS) + " (" + FormatPercent(t.vacationRate) + "), do empregador R$ "
             + money(t.vacationEmployerINSS) + (t.vacationGilrat.IsZero() ? "" : ", GILRAT R$ " + money(t.vacationGilrat)) + ".");
    para("INSS total do mês (empregado e empregador): R$ " + money(t.totalINSS) + ".");

    heading("Imposto de renda retido na fonte (IRRF)");
    const IncomeTaxResult& ir = t.incomeTax;
    para("Rendimento tributável: R$ " + money(ir.income) + ".");
    para("Deduções legais: INSS R$ " + money(ir.inss) + " + " + std::to_string(ir.dependants)
         + " dependente(s) = R$ " + money(ir.inss + ir.dependantsDeduction) + ".");
    if (!ir.simplifiedDiscount.IsZero())
        para("Desconto simplificado mensal: R$ " + money(ir.simplifiedDiscount)
             + (ir.simplifiedUsed ? "; usado, porque resulta em imposto menor que as deduções legais."
                                  : "; não usado, porque as deduções legais resultam em imposto igual ou menor."));
    para("Base de cálculo: R$ " + money(ir.base) + "; alíquota " + FormatPercent(ir.rate) + ", parcela a deduzir R$ "
         + money(ir.parcel) + "; imposto pela tabela: R$ " + money(ir.tableTax > Money() ? ir.tableTax : Money()) + ".");
    // The income-tax reduction paragraph appears only when the rules have it in force.
    if (rules.reduction.inForce)
        para("Redução da Lei 15.270/2025 sobre o rendimento de R$ " + money(ir.income) + ": R$ "
             + money(ir.reduction) + " (imposto zero até R$ " + money(rules.reduction.exemptUpTo)
             + "; até R$ " + money(rules.reduction.phaseOutUpTo) + ", R$ " + money(rules.reduction.constant)
             + " menos " + rules.reduction.factor.FractionText() + " × rendimento; nunca mais que o imposto).");
    para("IRRF do mês: R$ " + money(t.irpf) + ".");

    heading("FGTS");
    para("Base do FGTS: remuneração menos faltas, mais salário-maternidade e férias, mais parcelas do 13º pagas no mês = R$ "
         + money(t.FgtsTotal()) + " (sem teto).");
    para("FGTS: " + FormatPercent(t.fgtsRate) + " × R$ " + money(t.FgtsTotal()) + " = R$ " + money(t.fgtsDeposit) + ".");
    if (!t.fgtsIndemnityRate.IsZero())
        para("Indenização compensatória (LC 150/2015): " + FormatPercent(t.fgtsIndemnityRate) + " × R$ "
             + money(t.FgtsTotal()) + " = R$ " + money(t.fgtsIndemnity) + ".");

    Money credits, debits;
    for (int n = 1; n <= kPayLineCount; ++n) (IsCreditLine(n) ? credits : debits) += payLines[n].value;
    credits += extra.Credits();  // the net the sheet shows: the credits and debits outside the lines too
    debits += extra.Debits();
    heading("Líquido");
    para("Créditos R$ " + money(credits) + " menos descontos R$ " + money(debits) + " = R$ " + money(credits - debits) + ".");

    heading("Guia");
    // With a single guide the DAE total is shown; otherwise only the due date and the separate
    // guides are named.
    para(rules.SingleGuide()
             ? "INSS, FGTS e IRRF do mês são pagos numa só guia, o DAE do eSocial, com vencimento em "
                   + DateText(rules.GuideDueDate(month.year, month.month)) + ": total R$ " + money(DaeTotal(t)) + "."
             : "INSS pela GPS, com vencimento em " + DateText(rules.GuideDueDate(month.year, month.month))
                   + "; IRRF pelo DARF; FGTS pela guia do FGTS.");
    para("Os valores são arredondados ao centavo mais próximo; meio centavo vai ao centavo par.");
    return html;
}

void FillPayMemory(DocumentLines& lines, const PayMonth& month, const PayLines& payLines, const PayTaxes& taxes,
                   bool deductINSS)
{
    std::string text = JoinLines(lines);
    // {MMMM} takes the month panel text, leading blank included.
    ReplacePlaceholder(text, "{MMMM}", PV::Data(month.panelText));
    // The memory is inserted as markup, since CalculationMemoryHtml escapes each text it takes
    // from the data.
    ReplacePlaceholder(text, "{Memoria}", PV::Html(CalculationMemoryHtml(month, payLines, taxes, deductINSS)));
    lines = SplitLines(text);
}

}  // namespace kelvora
