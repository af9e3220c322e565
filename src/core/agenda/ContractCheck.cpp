#include "agenda/ContractCheck.h"

#include <algorithm>

#include "agenda/DueDates.h"
#include "agenda/Obligation.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceTypes.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora {

namespace {

struct Month {
    int year = 0, month = 0;
    DateTime First() const { return EncodeDate(year, month, 1); }
    DateTime Last() const { return EncodeDate(year, month, DaysInMonth(year, month)); }
    Month Next() const { return month == 12 ? Month{year + 1, 1} : Month{year, month + 1}; }
    bool operator<=(const Month& o) const { return year < o.year || (year == o.year && month <= o.month); }
    std::string Text() const { return MonthYearText(month, year); }
};

Month MonthOfDate(DateTime day) { return {YearOf(day), MonthOf(day)}; }

// "03/2025" or "01/2020 a 12/2020 (12 meses)".
std::string RunText(const Month& first, const Month& last, int count)
{
    if (count == 1) return first.Text();
    return first.Text() + " a " + last.Text() + " (" + std::to_string(count) + " meses)";
}

std::string PeriodText(DateTime start, DateTime end) { return DateText(start) + " a " + DateText(end); }

class ContractChecker {
public:
    ContractChecker(const EmployeeFacts& e, const Legislation& law, const ConfiguredRates& rates, DateTime today)
        : e_(e), law_(law), rates_(rates), today_(DateOnly(today)), separation_(e.Separation())
    {
    }

    std::vector<Finding> Run()
    {
        if (e_.admission == 0 || e_.admission > today_) return out_;
        Sheets();
        MinimumWage();
        Concessions();
        Thirteenths();
        FgtsOption();
        Overlaps();
        std::stable_sort(out_.begin(), out_.end(),
                         [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
        return out_;
    }

private:
    const EmployeeFacts& e_;
    const Legislation& law_;
    const ConfiguredRates& rates_;
    DateTime today_;
    DateTime separation_;
    std::vector<Finding> out_;

    void Add(FindingKind kind, std::string what, std::string todo, int task)
    {
        out_.push_back(Finding{kind, e_.id, e_.name, std::move(what), std::move(todo), task});
    }

    // The months of the contract whose pay is already due: from the admission's to the one
    // before today's, up to the separation's.
    std::vector<Month> ClosedMonths() const
    {
        std::vector<Month> months;
        Month last = MonthOfDate(today_);
        last = last.month == 1 ? Month{last.year - 1, 12} : Month{last.year, last.month - 1};
        if (separation_ != 0 && MonthOfDate(separation_) <= last) last = MonthOfDate(separation_);
        for (Month m = MonthOfDate(e_.admission); m <= last; m = m.Next()) months.push_back(m);
        return months;
    }

    void Sheets()
    {
        const std::vector<Month> months = ClosedMonths();
        // Consecutive months without a sheet make one line.
        for (std::size_t i = 0; i < months.size();) {
            if (e_.sheets.contains(CompetenceKey(months[i].year, months[i].month))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j + 1 < months.size() && !e_.sheets.contains(CompetenceKey(months[j + 1].year, months[j + 1].month)))
                ++j;
            const int count = static_cast<int>(j - i + 1);
            Add(FindingKind::MissingSheets,
                std::string(count == 1 ? "Mês sem folha de pagamento: " : "Meses sem folha de pagamento: ")
                    + RunText(months[i], months[j], count) + ".",
                "Calcular e gravar a folha de cada mês em Pagamentos mensais.", kTaskMonthlyPay);
            i = j + 1;
        }
        for (const auto& [key, sheet] : e_.sheets) {
            if (!sheet.differs) continue;
            Add(FindingKind::SheetToRedo,
                "Folha de " + key.substr(5, 2) + "/" + key.substr(0, 4)
                    + " calculada com tabelas ou regras que mudaram depois (" + sheet.difference + ").",
                "Refazer a folha do mês em Pagamentos mensais e pagar a diferença.", kTaskMonthlyPay);
        }
    }

    void MinimumWage()
    {
        const std::vector<Month> months = ClosedMonths();
        for (std::size_t i = 0; i < months.size();) {
            const Money salary = e_.SalaryAt(months[i].Last());
            const Money minimum = law_.ForMonth(months[i].year, months[i].month, rates_).minimumWage;
            if (minimum.IsZero() || salary >= minimum) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j + 1 < months.size() && e_.SalaryAt(months[j + 1].Last()) == salary
                   && law_.ForMonth(months[j + 1].year, months[j + 1].month, rates_).minimumWage == minimum)
                ++j;
            Add(FindingKind::BelowMinimumWage,
                "Salário de R$ " + FormatMoneyN(salary) + " abaixo do salário mínimo de R$ " + FormatMoneyN(minimum)
                    + " em " + RunText(months[i], months[j], static_cast<int>(j - i + 1)) + ".",
                "Registrar o reajuste em Adiantamentos e alterações salariais (salvo jornada parcial, "
                "paga em proporção ao mínimo).",
                kTaskSalaryChanges);
            i = j + 1;
        }
    }

    void Concessions()
    {
        const AcquisitionPeriodList periods = BuildAcquisitionPeriods(e_.admission, today_, e_.RegisteredPeriods());
        for (const AcquisitionPeriod& p : periods.entries) {
            if (!p.open || p.end >= today_) continue;
            if (separation_ != 0 && p.end >= separation_) continue;
            const std::string period = "período " + std::to_string(p.number) + " (" + PeriodText(p.start, p.end) + ")";
            if (p.concessionEnd < today_) {
                Add(FindingKind::ConcessionEnded,
                    "As férias do " + period + " não foram concedidas até " + DateText(p.concessionEnd) + ".",
                    "Conceder as férias já, pagas em dobro, em Férias.", kTaskVacations);
            } else if (p.concessionEnd - today_ <= kConcessionWarningDays) {
                const int left = static_cast<int>(p.concessionEnd - today_);
                Add(FindingKind::ConcessionEndingSoon,
                    "O prazo para conceder as férias do " + period + " termina em " + DateText(p.concessionEnd)
                        + " (faltam " + std::to_string(left) + " dias).",
                    "Marcar as férias e dar o aviso 30 dias antes, em Férias, para não pagar em dobro.",
                    kTaskVacations);
            }
        }
    }

    bool Employed(DateTime day) const { return day >= e_.admission && (separation_ == 0 || day <= separation_); }

    void Thirteenths()
    {
        for (int y = YearOf(e_.admission); y <= YearOf(today_); ++y) {
            const auto found = e_.thirteenths.find(y);
            const ThirteenthFact paid = found == e_.thirteenths.end() ? ThirteenthFact{} : found->second;
            const std::string year = std::to_string(y);
            const DateTime first = ThirteenthFirstDueDate(y);
            if (first < today_ && Employed(first) && paid.firstPaid == 0 && !paid.firstWithVacation)
                Add(FindingKind::ThirteenthMissing,
                    "Primeira parcela do 13º salário de " + year + " sem registro (prazo: " + DateText(first) + ").",
                    "Registrar o pagamento em Décimo-terceiro salário.", kTaskThirteenth);
            const DateTime second = ThirteenthSecondDueDate(y);
            if (second < today_ && Employed(second) && paid.secondPaid == 0)
                Add(FindingKind::ThirteenthMissing,
                    "Segunda parcela do 13º salário de " + year + " sem registro (prazo: " + DateText(second) + ").",
                    "Calcular e registrar a segunda parcela em Décimo-terceiro salário.", kTaskThirteenth);
        }
    }

    void FgtsOption()
    {
        const std::vector<Month> months = ClosedMonths();
        const auto mandatory = std::find_if(months.begin(), months.end(), [&](const Month& m) {
            return law_.ForMonth(m.year, m.month, rates_).fgtsMandatory;
        });
        if (mandatory == months.end()) return;
        const DateTime from = std::max(mandatory->First(), e_.admission);
        if (e_.hasFgtsOption && e_.fgtsOptionDate != 0 && e_.fgtsOptionDate <= from) return;
        const std::string since = mandatory->Text();
        Add(FindingKind::FgtsOptionMissing,
            e_.hasFgtsOption ? "A data da opção pelo FGTS (" + DateText(e_.fgtsOptionDate)
                                   + ") é posterior ao início do depósito obrigatório (" + since + ")."
                             : "O contrato não tem a opção pelo FGTS, obrigatória para os meses a partir de " + since + ".",
            "Marcar a opção pelo FGTS com a data " + DateText(from) + " em FGTS - guias e opção.", kTaskFgts);
    }

    void Overlaps()
    {
        for (const VacationFact& v : e_.vacations) {
            if (v.start == 0 || v.days <= 0) continue;
            const DateTime end = v.start + v.days - 1;
            for (const LeaveFact& leave : e_.leaves) {
                if (leave.start > end || leave.end < v.start) continue;
                Add(FindingKind::VacationOverlapsLeave,
                    "As férias de " + PeriodText(v.start, end) + " coincidem com " + OccurrenceTypeName(leave.type)
                        + " de " + PeriodText(leave.start, leave.end) + ".",
                    "Remarcar as férias para depois do afastamento, em Férias.", kTaskVacations);
            }
        }
    }
};

}  // namespace

const char* FindingKindKey(FindingKind kind)
{
    switch (kind) {
    case FindingKind::MissingSheets: return "sem-folha";
    case FindingKind::SheetToRedo: return "refazer";
    case FindingKind::BelowMinimumWage: return "abaixo-do-minimo";
    case FindingKind::ConcessionEndingSoon: return "ferias-prazo-perto";
    case FindingKind::ConcessionEnded: return "ferias-em-dobro";
    case FindingKind::ThirteenthMissing: return "decimo-sem-registro";
    case FindingKind::FgtsOptionMissing: return "sem-opcao-fgts";
    case FindingKind::VacationOverlapsLeave: return "ferias-no-afastamento";
    }
    return "";
}

std::vector<Finding> CheckContract(const EmployeeFacts& employee, const Legislation& law,
                                   const ConfiguredRates& rates, DateTime today)
{
    return ContractChecker(employee, law, rates, today).Run();
}

}  // namespace kelvora
