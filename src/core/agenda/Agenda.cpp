#include "agenda/Agenda.h"

#include <algorithm>
#include <tuple>

#include "agenda/DueDates.h"
#include "agenda/TerminationDeadline.h"
#include "common/DaySalary.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationDaysDue.h"

namespace kelvora {

namespace {

// Gathers one employee's obligations and keeps those the request asks for.
class EmployeeAgenda {
public:
    EmployeeAgenda(const EmployeeFacts& employee, const Legislation& law, const ConfiguredRates& rates,
                   const AgendaRequest& request, std::vector<Obligation>& out)
        : e_(employee), law_(law), rates_(rates), r_(request), out_(out),
          separation_(employee.Separation()),
          lookBack_(IncMonth(std::min(request.from, request.today), -kOverdueLookBackMonths))
    {
    }

    void Build()
    {
        if (e_.admission == 0) return;
        Months();
        Thirteenths();
        Vacations();
        Experience();
        Termination();
        IncomeStatements();
    }

private:
    const EmployeeFacts& e_;
    const Legislation& law_;
    const ConfiguredRates& rates_;
    const AgendaRequest& r_;
    std::vector<Obligation>& out_;
    DateTime separation_;
    DateTime lookBack_;

    // What a guide due on `due` costs if paid today.
    std::string FineText(DateTime due) const
    {
        const Rate fine = GuideLateFine(static_cast<int>(r_.today - due));
        return "Multa de " + fine.PercentText() + "% do valor da guia (0,33% ao dia, até 20%), mais juros";
    }

    bool Employed(DateTime day) const { return day >= e_.admission && (separation_ == 0 || day <= separation_); }

    Obligation Make(ObligationKind kind, DateTime due, std::string title, std::string action, int task,
                    const std::string& key) const
    {
        Obligation o;
        o.kind = kind;
        o.employeeId = e_.id;
        o.employeeName = e_.name;
        o.due = due;
        o.title = std::move(title);
        o.action = std::move(action);
        o.task = task;
        o.uid = std::string(ObligationKindKey(kind)) + "-" + std::to_string(e_.id) + "-" + key + "@kelvora";
        return o;
    }

    // Keeps `o` when its date is in the range, or when it is overdue: past, not `settled`, and
    // not before `lookBack` (0: however old).
    void Offer(Obligation o, bool settled, DateTime lookBack)
    {
        const bool inRange = o.due >= r_.from && o.due <= r_.to;
        o.overdue = !settled && o.due < r_.today;
        if (!o.overdue) o.cost.clear();
        if (inRange || (o.overdue && o.due >= lookBack)) out_.push_back(std::move(o));
    }

    // The months from the one before the look-back to the one of the range's end.
    void Months()
    {
        const CalendarDate first = DecodeDate(std::max(e_.admission, IncMonth(lookBack_, -2)));
        const CalendarDate last = DecodeDate(r_.to);
        for (int y = first.year, m = first.month; y < last.year || (y == last.year && m <= last.month);
             m == 12 ? (++y, m = 1) : ++m) {
            const DateTime firstDay = EncodeDate(y, m, 1);
            const DateTime lastDay = EncodeDate(y, m, DaysInMonth(y, m));
            if (lastDay < e_.admission || (separation_ != 0 && firstDay > separation_)) continue;
            const std::string key = CompetenceKey(y, m);
            const bool sheet = e_.sheets.contains(key);
            const std::string month = MonthYearText(m, y);
            // The separation month's salary goes with the termination.
            if (separation_ == 0 || separation_ > lastDay)
                Offer(Make(ObligationKind::Salary, SalaryDueDate(y, m), "Salário de " + month,
                           "Calcular a folha do mês e pagar o salário.", kTaskMonthlyPay, key),
                      sheet, lookBack_);
            const LawRules rules = law_.ForMonth(y, m, rates_);
            const std::string guide = rules.SingleGuide() ? "DAE" : "GPS";
            Obligation o = Make(ObligationKind::MonthGuide, rules.GuideDueDate(y, m), guide + " de " + month,
                                rules.SingleGuide() ? "Emitir o DAE no eSocial, pagar e entregar uma cópia ao empregado."
                                                    : "Pagar a guia de recolhimento do mês.",
                                kTaskMonthlyPay, key);
            o.cost = FineText(o.due);
            Offer(std::move(o), sheet, lookBack_);
        }
    }

    void Thirteenths()
    {
        const int firstYear = std::max(YearOf(e_.admission), YearOf(lookBack_));
        for (int y = firstYear; y <= YearOf(r_.to); ++y) {
            const auto found = e_.thirteenths.find(y);
            const ThirteenthFact paid = found == e_.thirteenths.end() ? ThirteenthFact{} : found->second;
            const std::string year = std::to_string(y);
            const DateTime firstDue = ThirteenthFirstDueDate(y);
            if (Employed(firstDue))
                Offer(Make(ObligationKind::ThirteenthFirst, firstDue, "13º salário de " + year + " – 1ª parcela",
                           "Pagar a primeira parcela do décimo terceiro.", kTaskThirteenth, year),
                      paid.firstPaid != 0 || paid.firstWithVacation, lookBack_);
            const DateTime secondDue = ThirteenthSecondDueDate(y);
            if (!Employed(secondDue)) continue;
            Offer(Make(ObligationKind::ThirteenthSecond, secondDue, "13º salário de " + year + " – 2ª parcela",
                       "Pagar a segunda parcela do décimo terceiro.", kTaskThirteenth, year),
                  paid.secondPaid != 0, lookBack_);
            const LawRules december = law_.ForMonth(y, 12, rates_);
            Obligation guide = Make(ObligationKind::ThirteenthGuide, december.ThirteenthGuideDueDate(y),
                                    std::string(december.SingleGuide() ? "DAE" : "GPS") + " do 13º salário de " + year,
                                    "Pagar a guia do INSS do décimo terceiro.", kTaskThirteenth, year);
            guide.cost = FineText(guide.due);
            Offer(std::move(guide), paid.secondPaid != 0, lookBack_);
        }
    }

    void Vacations()
    {
        for (const VacationFact& v : e_.vacations) {
            if (v.start == 0) continue;
            const std::string key = std::to_string(v.period);
            const std::string what = "férias do período " + key + " (início em " + DateText(v.start) + ")";
            Offer(Make(ObligationKind::VacationNotice, VacationNoticeDueDate(v.start), "Aviso de " + what,
                       "Entregar o aviso de férias por escrito, com o recibo assinado.", kTaskVacations, key),
                  true, 0);
            Offer(Make(ObligationKind::VacationPayment, VacationPaymentDueDate(v.start), "Pagamento de " + what,
                       "Pagar as férias com o terço e entregar o recibo.", kTaskVacations, key),
                  true, 0);
        }
        const AcquisitionPeriodList periods =
            BuildAcquisitionPeriods(e_.admission, std::max(r_.to, r_.today) + 1, e_.RegisteredPeriods());
        for (const AcquisitionPeriod& p : periods.entries) {
            // A period that ends after the separation is paid with the termination.
            if (separation_ != 0 && p.end >= separation_) continue;
            const std::string key = std::to_string(p.number);
            Obligation end = Make(ObligationKind::ConcessionEnd, p.concessionEnd,
                                  "Fim do prazo para conceder as férias do período " + key + " ("
                                      + DateText(p.start) + " a " + DateText(p.end) + ")",
                                  "Marcar as férias para terminarem até esta data.", kTaskVacations, key);
            // A part-time contract's period earns fewer days (LC 150 art. 3 §3).
            const int days = PeriodDaysDue(e_.weeklyHours, p.end);
            const Money salary = e_.SalaryAt(r_.today);
            const Money vacation = SalaryOfDays(salary, days);
            end.cost = "Férias em dobro: R$ " + FormatMoneyN(vacation + CentRoundedQuotient(vacation, 3)) + " a mais";
            Offer(std::move(end), !p.open, lookBack_);
            if (!p.open || p.concessionEnd < r_.today) continue;
            // The last notice that still lets the period's days of rest end inside its concession period.
            Offer(Make(ObligationKind::VacationNotice, VacationNoticeDueDate(p.concessionEnd - (days - 1)),
                       "Último dia para avisar as férias do período " + key,
                       "Marcar as férias e entregar o aviso, para não pagar em dobro.", kTaskVacations,
                       key + "-limite"),
                  true, 0);
        }
    }

    void Experience()
    {
        const ExperienceTerm& term = e_.experience;
        if (term.totalDays <= 0) return;
        if (term.secondPeriod > 0 && term.firstPeriod > 0) {
            const DateTime end = e_.admission + term.firstPeriod - 1;
            if (Employed(end))
                Offer(Make(ObligationKind::ExperienceEnd, end,
                           "Fim do 1º período de experiência (" + std::to_string(term.firstPeriod) + " dias)",
                           "Decidir: prorrogar por mais " + std::to_string(term.secondPeriod)
                               + " dias ou encerrar o contrato neste dia.",
                           kTaskContract, "1"),
                      true, 0);
        }
        const DateTime end = e_.admission + term.totalDays - 1;
        if (Employed(end))
            Offer(Make(ObligationKind::ExperienceEnd, end,
                       "Fim do contrato de experiência (" + std::to_string(term.totalDays) + " dias)",
                       "Encerrar o contrato neste dia; sem isso, ele passa a ser por prazo indeterminado.",
                       kTaskTermination, "total"),
                  true, 0);
    }

    void Termination()
    {
        if (!e_.termination) return;
        const DateTime deadline = TerminationPaymentDeadline(*e_.termination, e_.admission, law_, rates_);
        if (deadline == 0) return;
        Offer(Make(ObligationKind::TerminationPayment, deadline, "Pagamento da rescisão",
                   "Pagar a rescisão e entregar os documentos (termo de rescisão e guias).", kTaskTermination,
                   CompetenceKey(separation_)),
              true, 0);
    }

    void IncomeStatements()
    {
        for (int year : e_.incomeTaxYears) {
            Offer(Make(ObligationKind::IncomeStatement, IncomeStatementDueDate(year),
                       "Informe de rendimentos de " + std::to_string(year),
                       "Entregar ao empregado o comprovante de rendimentos e do imposto retido (eSocial).",
                       kTaskHistory, std::to_string(year)),
                  true, 0);
        }
    }
};

}  // namespace

std::vector<Obligation> BuildAgenda(const std::vector<EmployeeFacts>& employees, const Legislation& law,
                                    const ConfiguredRates& rates, const AgendaRequest& request)
{
    std::vector<Obligation> out;
    for (const EmployeeFacts& employee : employees) EmployeeAgenda(employee, law, rates, request, out).Build();
    std::stable_sort(out.begin(), out.end(), [](const Obligation& a, const Obligation& b) {
        return std::tuple(!a.overdue, a.due, a.employeeName, static_cast<int>(a.kind))
             < std::tuple(!b.overdue, b.due, b.employeeName, static_cast<int>(b.kind));
    });
    return out;
}

}  // namespace kelvora
