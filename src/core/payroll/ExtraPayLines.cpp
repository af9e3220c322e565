#include "payroll/ExtraPayLines.h"

#include <algorithm>

#include "common/Formats.h"
#include "payroll/PayMonth.h"
#include "payroll/PaySheetStore.h"
#include "payroll/PayTaxes.h"

namespace kelvora {

namespace {

std::string WithHours(const char* name, int minutes)
{
    return std::string(name) + " (" + HoursAndMinutesText(minutes) + ")";
}

std::string RestDaysText(int days)
{
    return std::to_string(days) + (days == 1 ? " dia" : " dias");
}

}  // namespace

std::string HoursAndMinutesText(int minutes)
{
    const int sign = minutes < 0 ? -1 : 1;
    const int whole = minutes * sign;
    return std::string(sign < 0 ? "-" : "") + std::to_string(whole / 60) + ":" + PadNumber(whole % 60, 2);
}

std::vector<ExtraPayLine> WorkTimePayLines(const MonthWorkTime& work)
{
    std::vector<ExtraPayLine> lines;
    if (!work.recorded || !work.error.empty()) return lines;
    const WorkTimeHours& h = work.payable;
    const WorkTimePay& pay = work.pay;
    // Legends in the order of kWorkTimeRowCodes.
    const ExtraPayLine all[] = {
        {"HEXT", WithHours("Horas extras 50%", h.overtime50), pay.overtime50, h.overtime50, true, true},
        {"HE100", WithHours("Horas extras 100%", h.overtime100), pay.overtime100, h.overtime100, true, true},
        {"ADNOT", WithHours("Adicional noturno", h.night + h.overtime50Night + h.overtime100Night),
         pay.nightPremium, h.night + h.overtime50Night + h.overtime100Night, true, true},
        {"ADVIA", WithHours("Adicional de viagem", h.travel), pay.travelPremium, h.travel, true, true},
        {"DSRV", "DSR s/ variáveis", pay.dsrReflection, 0, true, true},
        {"HFAL", WithHours("Horas não trabalhadas", h.missing), pay.missingHours, h.missing, false, true},
        {"DSRP", "DSR perdido (" + RestDaysText(work.restDaysLost) + ")", pay.dsrLost, work.restDaysLost, false,
         true},
    };
    for (const ExtraPayLine& line : all)
        if (line.value >= Money::FromCents(1)) lines.push_back(line);
    return lines;
}

WorkTimePay WorkTimePayOf(const std::vector<ExtraPayLine>& lines)
{
    WorkTimePay pay;
    for (const ExtraPayLine& line : lines)
        for (const WorkTimeRowCode& code : kWorkTimeRowCodes)
            if (line.code == code.code) pay.*code.amount = line.value;
    return pay;
}

bool SameAmounts(const std::vector<ExtraPayLine>& a, const std::vector<ExtraPayLine>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ExtraPayLine& x, const ExtraPayLine& y) {
        return x.code == y.code && x.value == y.value && x.quantity == y.quantity;
    });
}

Money ExtraPayLines::Credits() const
{
    Money total;
    for (const ExtraPayLine& line : credits) total += line.value;
    return total;
}

Money ExtraPayLines::Debits() const
{
    Money total;
    for (const ExtraPayLine& line : debits) total += line.value;
    return total;
}

std::vector<ExtraPayLine> PaidWorkTimeLines(const PayMonth& month, const PayTaxes& taxes)
{
    if (!taxes.rules.workTimeRecord || !month.workTimeError.empty()) return {};
    return month.workTime;
}

ExtraPayLines ExtraPayLinesOf(const PayMonth& month, const PayTaxes& taxes)
{
    ExtraPayLines extra;
    for (ExtraPayLine& line : PaidWorkTimeLines(month, taxes))
        (line.credit ? extra.credits : extra.debits).push_back(std::move(line));
    if (const FamilyAllowance& family = taxes.familyAllowance; family.total >= Money::FromCents(1))
        extra.credits.push_back({kFamilyAllowanceLegend, FamilyAllowanceLegend(family), family.total, family.quotas,
                                 true, false});
    return extra;
}

std::string WorkTimeErrorMessage(const PayMonth& month, const PayTaxes& taxes)
{
    if (!taxes.rules.workTimeRecord || month.workTimeError.empty()) return {};
    return "O controle de ponto de " + month.competenceText + " tem um dia que não pode ser calculado. "
           + month.workTimeError
           + "\n\nCorrija esse dia em \"Controle de ponto\" e depois refaça o contracheque. Até lá, o mês é "
             "calculado sem o controle de ponto: sem horas extras, adicionais, horas não trabalhadas e DSR.";
}

}  // namespace kelvora
