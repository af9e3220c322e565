#include "thirteenth/ThirteenthMemory.h"

#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "documents/PlaceholderValue.h"
#include "worktime/VariablePayAverageText.h"

namespace kelvora {

namespace {

std::string Money2(Money value)
{
    return "R$ " + FormatMoneyN(value);
}

}  // namespace

std::string ThirteenthMemoryHtml(const ThirteenthMemoryData& d)
{
    const ThirteenthReceiptData& r = d.receipt;
    const ThirteenthInputs& in = d.inputs;
    const ThirteenthAmounts& a = d.amounts;
    std::string html;
    const auto heading = [&](const std::string& text) { html += "<h3>" + HtmlEscape(text) + "</h3>\n"; };
    const auto para = [&](const std::string& text) { html += "<p>" + HtmlEscape(text) + "</p>\n"; };

    heading("Meses e valor do ano");
    para("Meses de " + std::to_string(r.year) + " que contam para o 13º (15 dias ou mais de trabalho no mês): "
         + std::to_string(in.months) + "; com os de licença-maternidade, para a base do INSS: "
         + std::to_string(in.monthsWithMaternity) + ".");
    const bool same = a.gross.value_or(Money()) == r.gross && a.inss.value_or(Money()) == r.inss
                      && a.irrf.value_or(Money()) == r.irrf && a.net.value_or(Money()) == r.net;
    if (!same)
        para("Os valores gravados diferem do cálculo de hoje (dados alterados depois, ou regra da época): os "
             "recibos imprimem os gravados, mostrados abaixo.");
    if (same && a.gross && a.variablePart.IsZero())
        para("13º do ano: salário de dezembro " + Money2(in.salaryAtDecember) + " × " + std::to_string(in.months)
             + " ÷ 12 = " + Money2(r.gross) + ".");
    else if (same && a.gross)
        para("13º do ano: salário de dezembro " + Money2(in.salaryAtDecember) + " × " + std::to_string(in.months)
             + " ÷ 12 = " + Money2(r.gross - a.variablePart) + ", mais a média das verbas variáveis (1/11 da soma de "
             "janeiro a novembro) " + Money2(a.variablePart) + " = " + Money2(r.gross) + ".");
    else
        para("13º do ano: " + Money2(r.gross) + ".");
    if (same && a.gross)
        html += VariablePayAverageHtml(in.variableDecember, "Média das horas variáveis de janeiro a novembro (1/11)");

    heading("Parcelas");
    para("Primeira parcela" + std::string(in.advanceWithVacation ? " (paga com as férias)" : "") + ": "
         + Money2(r.firstValue) + (r.firstDate ? ", paga em " + DateText(*r.firstDate) : "") + ".");
    if (same && !in.advanceWithVacation && !a.firstVariablePart.IsZero()) {
        para("Na primeira parcela: (salário " + Money2(in.salaryAtFirstDate) + " + média das verbas variáveis "
             + Money2(in.variableFirst.Monthly()) + ") × " + std::to_string(in.months) + " ÷ 24; a média entra com "
             + Money2(a.firstVariablePart) + ".");
        html += VariablePayAverageHtml(in.variableFirst, "Média das horas variáveis dos meses antes da primeira parcela");
    }
    if (r.secondDate)
        para("Segunda parcela, paga em " + DateText(*r.secondDate) + ": " + Money2(r.gross) + " − "
             + Money2(r.firstValue) + " = " + Money2(r.gross - r.firstValue) + " antes dos descontos.");

    if (same && a.gross) {
        heading("INSS");
        para("Base: salário × " + std::to_string(in.monthsWithMaternity) + " ÷ 12"
             + (a.variablePart.IsZero() ? "" : " + média das verbas variáveis") + ", limitada ao teto = "
             + Money2(a.contributionBase) + ". INSS do empregado: " + Money2(r.inss) + " (alíquota efetiva "
             + FormatPercent(a.inssRate) + "), calculado à parte do salário de dezembro."
             + (r.withoutINSS ? " O empregador assume esse valor e o devolve no recibo." : ""));
        para("INSS do empregador: " + FormatPercent(a.employerRate) + " × " + Money2(a.contributionBase) + " = "
             + Money2(a.employerINSS) + (a.gilratRate.IsZero() ? "." : "; GILRAT " + Money2(a.gilrat) + "."));

        heading("Imposto de renda (IRRF)");
        const IncomeTaxResult& ir = a.incomeTax;
        para("Tributação exclusiva, à parte do salário, com a tabela de dezembro: rendimento " + Money2(ir.income)
             + " menos INSS " + Money2(ir.inss) + " e " + std::to_string(ir.dependants) + " dependente(s) ("
             + Money2(ir.dependantsDeduction) + ") = base " + Money2(ir.base) + "; alíquota " + FormatPercent(ir.rate)
             + ", parcela a deduzir " + Money2(ir.parcel) + "; imposto pela tabela "
             + Money2(ir.tableTax > Money() ? ir.tableTax : Money())
             + (ir.reduction.IsZero() ? "" : "; redução da Lei 15.270/2025 " + Money2(ir.reduction)) + ".");
    }
    para("INSS " + Money2(r.inss) + "; IRRF " + Money2(r.irrf) + ".");

    heading("Líquido da segunda parcela");
    const Money credits = r.gross + (r.withoutINSS ? r.inss : Money());
    const Money debits = r.irrf + r.inss + r.firstValue;
    para("Créditos " + Money2(credits) + " menos descontos (IRRF, INSS e primeira parcela) " + Money2(debits) + " = "
         + Money2(credits - debits) + ".");

    if (same && a.adjustment && in.variableWithDecember) {
        const ThirteenthAdjustment& adj = *a.adjustment;
        heading("Ajuste até 10 de janeiro de " + std::to_string(r.year + 1));
        para("Com as horas de dezembro, a média das verbas variáveis é revista para 1/12 da soma do ano (Decreto "
             "10.854/2021, art. 77, parágrafo único): 13º revisto " + Money2(adj.revisedGross) + ".");
        html += VariablePayAverageHtml(*in.variableWithDecember, "Média das horas variáveis de janeiro a dezembro (1/12)");
        para("Diferença do 13º: " + Money2(adj.gross) + "; INSS " + Money2(adj.inss) + "; IRRF " + Money2(adj.irrf)
             + "; líquido " + Money2(adj.net) + ", " + AdjustmentDirection(adj.net) + ".");
    }
    para("Os valores são arredondados ao centavo mais próximo; meio centavo vai ao centavo par.");
    return html;
}

void FillThirteenthMemory(DocumentLines& lines, const ThirteenthMemoryData& data)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Ano}", PlaceholderValue::Data(std::to_string(data.receipt.year)));
    ReplacePlaceholder(text, "{Memoria}", PlaceholderValue::Html(ThirteenthMemoryHtml(data)));
    lines = SplitLines(text);
}

}  // namespace kelvora
