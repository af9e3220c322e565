#include "vacations/VacationMemory.h"

#include <cstdio>

#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "documents/PlaceholderValue.h"
#include "vacations/VacationDocuments.h"
#include "worktime/VariablePayAverageText.h"

namespace kelvora {

namespace {

std::string Money2(Money value)
{
    return "R$ " + FormatMoneyN(value);
}

std::string Days(int days)
{
    return std::to_string(days) + (days == 1 ? " dia" : " dias");
}

std::string MonthText(int year, int month)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%04d", month, year);
    return text;
}

// The figures a calculation gives that the record stores.
bool SameFigures(const VacationRecord& r, const VacationAmounts& a)
{
    return r.ferias == a.ferias && r.umTerco == a.umTerco && r.abonoValue == a.abono && r.adiant13 == a.adiant13
           && r.inss == a.inss && r.irpf == a.irpf && r.dias == a.dias;
}

}  // namespace

std::string VacationMemoryHtml(const VacationMemoryData& d)
{
    const VacationRecord& r = d.record;
    const VacationAmounts& a = d.amounts;
    std::string html;
    const auto heading = [&](const std::string& text) { html += "<h3>" + HtmlEscape(text) + "</h3>\n"; };
    const auto para = [&](const std::string& text) { html += "<p>" + HtmlEscape(text) + "</p>\n"; };

    heading("Período e dias");
    para("Período aquisitivo: " + d.periodText + ". Férias de " + DateText(r.start) + " a " + DateText(r.LastDay())
         + ": " + Days(r.dias) + " de descanso" + (r.abono ? " e " + Days(r.soldDays) + " vendidos (abono pecuniário)" : "")
         + ".");
    para("Pagamento e recibo em " + DateText(VacationPaymentDate(r.start))
         + " (dois dias antes do início; num domingo ou feriado, no dia útil anterior).");
    if (!SameFigures(r, a)) {
        para("Estas férias foram gravadas com a regra da época; os valores abaixo são os gravados, que o recibo "
             "imprime. Só um novo cálculo (alterar e salvar as férias) aplica a regra atual.");
        para("Férias " + Money2(r.ferias) + "; 1/3 " + Money2(r.umTerco) + "; abono " + Money2(r.abonoValue)
             + "; adiantamento do 13º " + Money2(r.adiant13) + "; INSS " + Money2(r.inss) + "; IRRF " + Money2(r.irpf)
             + ".");
    } else {
        para("Salário de referência em " + DateText(r.start) + ": " + Money2(r.salario) + ". Cada dia vale o salário ÷ 30.");
        if (a.doubleDays > 0)
            para(Days(a.singleDays) + " pagos uma vez e " + Days(a.doubleDays)
                 + " em dobro, por passarem do fim do período concessivo (" + DateText(d.concessionEnd) + ").");

        // The average's months, hours and hour value, only when the period had variable hours.
        html += VariablePayAverageHtml(a.variablePay, "Média das horas variáveis do período aquisitivo");
        const Money average = a.variablePay.Monthly();
        const bool withAverage = !average.IsZero();
        const std::string remuneration =
            withAverage ? "(salário " + Money2(r.salario) + " + média das verbas variáveis " + Money2(average) + " = "
                              + Money2(r.salario + average) + ")"
                        : Money2(r.salario);

        heading("Férias, 1/3 e abono");
        para("Férias: " + remuneration + " × " + std::to_string(a.singleDays + 2 * a.doubleDays) + " ÷ 30 = "
             + Money2(r.ferias) + ".");
        para("1/3 de férias: " + Money2(r.ferias) + " ÷ 3 = " + Money2(r.umTerco) + ".");
        if (r.abono)
            para("Abono pecuniário: " + Days(a.soldDays) + " vendidos (um terço dos dias devidos)"
                 + (withAverage ? ", sobre a mesma remuneração com a média," : "") + " com seu 1/3 = "
                 + Money2(r.abonoValue) + "; fora das bases do INSS e do IRRF.");
        if (r.advance13)
            para("Adiantamento do 13º salário: " + Money2(r.salario) + " × " + std::to_string(d.thirteenthMonths)
                 + " ÷ 24 = " + Money2(r.adiant13) + " (meses do ano que contam para o 13º).");

        heading("INSS");
        para("Base do INSS das férias: (dias pagos uma vez + valor simples dos dias em dobro) com 1/3 = "
             + Money2(a.baseInss) + ". A lei junta essa base ao salário do mês dos dias gozados e aplica a tabela uma "
             "só vez ao total de cada mês (RPS, art. 214, § 14).");
        for (std::size_t i = 0; i < a.inssMonths.size() && i < a.inssByMonth.size(); ++i) {
            const VacationMonthDays& m = a.inssMonths[i];
            const VacationMonthINSS& share = a.inssByMonth[i];
            para("Mês " + MonthText(m.year, m.month) + ": " + Days(m.days) + " de férias, base " + Money2(share.vacationPart)
                 + "; salário dos outros dias " + Money2(share.salaryPart) + ". INSS sobre o total "
                 + Money2(share.onTotal) + " menos o INSS só do salário " + Money2(share.onSalary) + " = "
                 + Money2(share.vacationShare) + ", retido neste recibo.");
        }
        para("INSS retido no recibo: " + Money2(r.inss) + (r.semInss ? " (o empregador assume e o devolve como crédito)." : "."));

        heading("Imposto de renda (IRRF)");
        const IncomeTaxResult& ir = a.incomeTax;
        const DateTime paid = VacationPaymentDate(r.start);
        para("Calculado à parte do salário do mês, com a tabela e as regras do mês do pagamento ("
             + MonthText(YearOf(paid), MonthOf(paid)) + ").");
        para("Rendimento tributável (férias e 1/3): " + Money2(ir.income) + ". Deduções: INSS " + Money2(ir.inss) + " e "
             + std::to_string(ir.dependants) + " dependente(s), " + Money2(ir.dependantsDeduction) + ".");
        if (!ir.simplifiedDiscount.IsZero())
            para("Desconto simplificado: " + Money2(ir.simplifiedDiscount)
                 + (ir.simplifiedUsed ? ", usado por dar imposto menor." : ", não usado."));
        para("Base " + Money2(ir.base) + "; alíquota " + FormatPercent(ir.rate) + ", parcela a deduzir "
             + Money2(ir.parcel) + "; imposto pela tabela " + Money2(ir.tableTax > Money() ? ir.tableTax : Money())
             + (ir.reduction.IsZero() ? "" : "; redução da Lei 15.270/2025 " + Money2(ir.reduction)) + ".");
        para("IRRF retido: " + Money2(r.irpf) + ".");
    }

    const VacationReceiptTotals totals = VacationReceiptTotalsOf(r);
    heading("Líquido do recibo");
    para("Créditos " + Money2(totals.credits) + " menos descontos " + Money2(totals.debits) + " = " + Money2(totals.net)
         + ".");
    para("Os valores são arredondados ao centavo mais próximo; meio centavo vai ao centavo par.");
    return html;
}

void FillVacationMemory(DocumentLines& lines, const VacationMemoryData& data)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Periodo}", PlaceholderValue::Data(data.periodText));
    ReplacePlaceholder(text, "{Memoria}", PlaceholderValue::Html(VacationMemoryHtml(data)));
    lines = SplitLines(text);
}

}  // namespace kelvora
