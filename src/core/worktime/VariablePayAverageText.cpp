/*
 * Renders a VariablePayAverage as HTML for the Memória: a table of the reference months by kind of
 * hours, with sum and average rows, then the hour value at payment, the non-zero amounts and the
 * monthly total. ColumnsOf picks the columns from the totals, so a kind with no minutes in any
 * month gets no column. ClockHoursText and AverageHoursText only format minutes for reading. Every
 * piece of text goes through HtmlEscape before it enters the markup.
 */
#include "worktime/VariablePayAverageText.h"

#include <cstdio>
#include <functional>
#include <vector>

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
    // For example, year 2024 and month 3 give "03/2024".
    std::snprintf(text, sizeof text, "%02d/%04d", month, year);
    return text;
}

// A column of the months' table: a kind of hours and how to read it from the hours.
struct HoursColumn {
    std::string label;
    std::function<long(const WorkTimeHours&)> minutes;
};

// The kinds the months have, in a fixed order.
std::vector<HoursColumn> ColumnsOf(const WorkTimeHours& totals)
{
    const std::vector<HoursColumn> all = {
        {"Horas extras 50 %", [](const WorkTimeHours& h) { return long{h.overtime50}; }},
        {"das quais noturnas", [](const WorkTimeHours& h) { return long{h.overtime50Night}; }},
        {"Domingos e feriados (100 %)", [](const WorkTimeHours& h) { return long{h.overtime100}; }},
        {"dos quais noturnas", [](const WorkTimeHours& h) { return long{h.overtime100Night}; }},
        {"Noturnas na jornada", [](const WorkTimeHours& h) { return long{h.night}; }},
        {"Viagem", [](const WorkTimeHours& h) { return long{h.travel}; }},
    };
    std::vector<HoursColumn> present;
    for (const HoursColumn& c : all)
        if (c.minutes(totals) > 0) present.push_back(c);
    return present;
}

}  // namespace

std::string ClockHoursText(long minutes)
{
    char text[32];
    // For example, 750 minutes gives "12:30".
    std::snprintf(text, sizeof text, "%ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

std::string AverageHoursText(long minutes, int months)
{
    // A non-positive month count prints zero instead of dividing by zero.
    if (months <= 0) return "0,00";
    // Hundredths of an hour: minutes × 100 ÷ (60 × months), half up.
    const long denominator = 60L * months;
    // Doubling the numerator and adding the denominator before dividing by twice the denominator
    // rounds half up: 6250 minutes over 12 months gives (1250000 + 720) / 1440 = 868, printed
    // "8,68".
    const long hundredths = (minutes * 100 * 2 + denominator) / (2 * denominator);
    char text[32];
    std::snprintf(text, sizeof text, "%ld,%02ld", hundredths / 100, hundredths % 100);
    return text;
}

std::string VariablePayAverageHtml(const VariablePayAverage& a, const std::string& title)
{
    // With no variable hour there is nothing to explain, so the caller gets an empty string.
    if (!a.Any()) return {};
    const VariablePayAverageInput& in = a.basis;
    std::string html = "<h3>" + HtmlEscape(title) + "</h3>\n";
    const auto para = [&](const std::string& text) { html += "<p>" + HtmlEscape(text) + "</p>\n"; };

    para("Pela Súmula 347 do TST, a média é das horas efetivamente trabalhadas nos meses de referência (horas do "
         "relógio, da folha de ponto), valoradas pelo valor da hora na data do pagamento.");
    // One row a month, one column for each kind the months have.
    const std::vector<HoursColumn> columns = ColumnsOf(a.totals);
    const auto cell = [](const std::string& text) { return "<td align=\"right\">" + HtmlEscape(text) + "</td>"; };
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr bgcolor=\"#e6e6e6\"><th>Mês</th>";
    for (const HoursColumn& c : columns) html += "<th>" + HtmlEscape(c.label) + "</th>";
    html += "</tr>";
    bool unrecorded = false;
    for (const VariablePayMonth& m : in.months) {
        html += "<tr><td>" + HtmlEscape(MonthText(m.year, m.month)) + "</td>";
        // A month without a time record shows "—" instead of "0:00"; the note below the table
        // explains the mark.
        for (const HoursColumn& c : columns) html += cell(m.recorded ? ClockHoursText(c.minutes(m.hours)) : "—");
        html += "</tr>";
        unrecorded = unrecorded || !m.recorded;
    }
    html += "<tr><td><b>Soma</b></td>";
    for (const HoursColumn& c : columns) html += cell(ClockHoursText(c.minutes(a.totals)));
    html += "</tr><tr><td><b>Média (÷ " + std::to_string(in.monthsDivisor) + ")</b></td>";
    for (const HoursColumn& c : columns) html += cell(AverageHoursText(c.minutes(a.totals), in.monthsDivisor) + " h");
    html += "</tr></table>\n";
    if (unrecorded) para("— : mês sem folha de ponto, conta como zero hora.");

    // Shown as salary × 60 ÷ divisor minutes: for example, 2200,00 with 13200 minutes gives 10,00
    // per hour.
    para("Valor da hora na data do pagamento: salário " + Money2(in.salary) + " ÷ " + ClockHoursText(in.divisorMinutes)
         + " horas = " + Money2(CentRoundedQuotient(in.salary * 60, in.divisorMinutes))
         + " (arredondado só para exibição; as contas usam o valor exato). A hora noturna vale 60/52,5 da hora do relógio.");
    std::string amounts;
    const auto add = [&](const std::string& label, Money value) {
        // Zero amounts are left out of the list.
        if (value.IsZero()) return;
        amounts += (amounts.empty() ? "" : "; ") + label + " " + Money2(value);
    };
    add("horas extras 50 % (média × hora × 1,5)", a.overtime50);
    add("domingos e feriados (média × hora × 2)", a.overtime100);
    add("adicional noturno (média das horas noturnas × 20 % da hora paga)", a.nightPremium);
    add("adicional de viagem (média × 25 % da hora)", a.travelPremium);
    add("reflexo no DSR (média, pelos " + std::to_string(in.monthsDivisor)
            + " meses, das verbas de cada mês ÷ dias úteis × domingos e feriados, nos meses a partir de 04/2023, TST "
              "Tema 9)",
        a.restReflection);
    para("Valores da média: " + amounts + ". Média mensal das verbas variáveis: " + Money2(a.Monthly()) + ".");
    return html;
}

}  // namespace kelvora
