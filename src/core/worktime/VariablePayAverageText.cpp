#include "worktime/VariablePayAverageText.h"

#include <cstdio>
#include <functional>

#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "common/Rounding.h"

namespace kelvora {

namespace {

std::string Money2(Money value)
{
    return "R$ " + FormatMoneyN(value);
}

std::string MonthText(int year, int month)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%04d", month, year);
    return text;
}

// The kinds a month or a sum has, "horas extras 50 % 10:00 (noturnas 1:00); viagem 8:00".
std::string KindsText(const WorkTimeHours& h, const std::function<std::string(long)>& hours)
{
    std::string text;
    const auto add = [&](const std::string& label, long minutes, long nightMinutes) {
        if (minutes <= 0) return;
        if (!text.empty()) text += "; ";
        text += label + " " + hours(minutes);
        if (nightMinutes > 0) text += " (noturnas " + hours(nightMinutes) + ")";
    };
    add("horas extras 50 %", h.overtime50, h.overtime50Night);
    add("horas em domingos e feriados (100 %)", h.overtime100, h.overtime100Night);
    add("horas noturnas na jornada", h.night, 0);
    add("horas de viagem", h.travel, 0);
    return text;
}

}  // namespace

std::string ClockHoursText(long minutes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

std::string AverageHoursText(long minutes, int months)
{
    if (months <= 0) return "0,00";
    // Hundredths of an hour: minutes × 100 ÷ (60 × months), half up.
    const long denominator = 60L * months;
    const long hundredths = (minutes * 100 * 2 + denominator) / (2 * denominator);
    char text[32];
    std::snprintf(text, sizeof text, "%ld,%02ld", hundredths / 100, hundredths % 100);
    return text;
}

std::string VariablePayAverageHtml(const VariablePayAverage& a, const std::string& title)
{
    if (!a.Any()) return {};
    const VariablePayAverageInput& in = a.basis;
    std::string html = "<h3>" + HtmlEscape(title) + "</h3>\n";
    const auto para = [&](const std::string& text) { html += "<p>" + HtmlEscape(text) + "</p>\n"; };

    para("Pela Súmula 347 do TST, a média é das horas efetivamente trabalhadas nos meses de referência, "
         "valoradas pelo valor da hora na data do pagamento.");
    for (const VariablePayMonth& m : in.months) {
        const std::string kinds = KindsText(m.hours, ClockHoursText);
        para(MonthText(m.year, m.month) + ": "
             + (!m.recorded ? "sem folha de ponto (conta como zero hora)" : kinds.empty() ? "sem horas variáveis" : kinds)
             + ".");
    }
    para("Soma dos " + std::to_string(in.months.size()) + " meses: " + KindsText(a.totals, ClockHoursText) + ". Dividida por "
         + std::to_string(in.monthsDivisor) + ": média de "
         + KindsText(a.totals, [&](long minutes) { return AverageHoursText(minutes, in.monthsDivisor) + " h"; }) + ".");
    para("Valor da hora na data do pagamento: salário " + Money2(in.salary) + " ÷ " + ClockHoursText(in.divisorMinutes)
         + " horas = " + Money2(CentRoundedQuotient(in.salary * 60, in.divisorMinutes))
         + " (arredondado só para exibição; as contas usam o valor exato). A hora noturna vale 60/52,5 da hora do relógio.");
    const auto line = [&](const std::string& label, Money value) {
        if (!value.IsZero()) para(label + ": " + Money2(value) + ".");
    };
    line("Horas extras 50 %: média de horas × valor da hora × 1,5", a.overtime50);
    line("Domingos e feriados: média de horas × valor da hora × 2", a.overtime100);
    line("Adicional noturno: média de horas noturnas × 20 % da hora paga", a.nightPremium);
    line("Adicional de viagem: média de horas de viagem × 25 % do valor da hora", a.travelPremium);
    if (!a.restReflection.IsZero())
        para("Reflexo no DSR: média, pelos " + std::to_string(in.monthsDivisor)
             + " meses, das verbas variáveis de cada mês ÷ dias úteis × domingos e feriados do mês, só nos meses a partir "
               "de 04/2023 (TST, Tema 9), com o mesmo valor da hora = "
             + Money2(a.restReflection) + ".");
    para("Média mensal das verbas variáveis: " + Money2(a.Monthly()) + ".");
    return html;
}

}  // namespace kelvora
