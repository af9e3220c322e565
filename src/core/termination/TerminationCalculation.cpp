#include <algorithm>

#include "common/Calendar.h"
#include "common/DaySalary.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/TaxCalculations.h"
#include "fgts/FgtsOption.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationResult.h"
#include "termination/TerminationSummary.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora {

namespace {

using namespace termination_code;

// Twelfths of the thirteenth salary earned in the year of `day`: a month counts from its 15th day;
// in the admission's year the admission month counts when it had 15 days of work.
int ThirteenthMonthsAt(DateTime day, DateTime admission)
{
    const CalendarDate d = DecodeDate(day);
    const CalendarDate a = DecodeDate(admission);
    const int beforeFifteenth = d.day < 15 ? 1 : 0;
    if (d.year != a.year) return d.month - beforeFifteenth;
    if (d.month == a.month) return std::min((d.day - a.day + 1) / 15, 1);
    return std::min((DaysInMonth(a.year, a.month) - a.day + 1) / 15, 1) + d.month - a.month - beforeFifteenth;
}

// Twelfths the paid notice adds: the months reached by the notice's last day beyond those of the
// separation; a notice that crosses into the next year completes this year and starts the next.
// Before the proportional notice the paid notice always added one twelfth.
int ThirteenthNoticeMonths(const TerminationDates& dates, DateTime admission, int monthsAtSeparation,
                           int code, const TerminationLaw& law)
{
    if (law.noticeDaysPerYear == 0) return IsPaidNoticeCode(code) ? 1 : 0;
    if (dates.projectedEnd <= dates.separation) return 0;
    const int atEnd = ThirteenthMonthsAt(dates.projectedEnd, admission);
    if (YearOf(dates.projectedEnd) == YearOf(dates.separation)) return std::max(atEnd - monthsAtSeparation, 0);
    return std::max(12 - monthsAtSeparation, 0) + atEnd;
}

// Days left of a broken experience contract: to the end of the first period when the separation
// is before it, else to the end of the whole term.
int ContractBreakDays(DateTime admission, const ExperienceTerm& term, DateTime separation)
{
    const int first = term.firstPeriod > 0 ? term.firstPeriod : term.totalDays;
    const DateTime firstEnd = admission + first - 1;
    const DateTime fullEnd = admission + term.totalDays - 1;
    if (separation < firstEnd) return static_cast<int>(firstEnd - separation);
    if (separation > firstEnd && separation < fullEnd) return static_cast<int>(fullEnd - separation);
    return 0;
}

Money AtLeastZero(Money amount) { return amount < Money() ? Money() : amount; }

// The pregnant employee's stability lasts to five months after the childbirth (ADCT art. 10 II
// b; LC 150 art. 25). The days the notice already pays are not paid again: the indemnity runs
// from the notice's last day to the stability's, whole months at S and the rest at S ÷ 30 a day.
void IndemnifyStability(TerminationResult& r, DateTime childBirth, Money s)
{
    r.stabilityEnd = IncMonth(childBirth, 5);
    const DateTime from = r.dates.projectedEnd;
    if (r.stabilityEnd <= from) return;
    int months = 0;
    while (IncMonth(from, months + 1) <= r.stabilityEnd) ++months;
    const int days = static_cast<int>(r.stabilityEnd - IncMonth(from, months));
    r.pregnancyIndemnity = s * months + SalaryOfDays(s, days);
    r.stabilityMonths = ProportionalMonths(from, r.stabilityEnd);
    r.pregnancyThirteenth = CentRoundedQuotient(s * r.stabilityMonths, 12);
    r.pregnancyVacation = CentRoundedQuotient(s * r.stabilityMonths, 12);
    r.pregnancyVacationThird = CentRoundedQuotient(r.pregnancyVacation, 3);
}

IndemnityFundTo FundRecipient(int code)
{
    if (IsDismissalWithoutCause(code) || code == kExperienceBreakByEmployer || code == kIndirect)
        return IndemnityFundTo::Employee;
    if (IsHalfNoticeCode(code)) return IndemnityFundTo::HalfEach;
    return IndemnityFundTo::Employer;
}

DateTime PaymentDeadline(int code, DateTime separation, const TerminationLaw& law)
{
    if (law.paymentDays > 0) return PreviousBusinessDay(separation + law.paymentDays);
    if (IsWorkedNoticeCode(code) || code == kExperienceEnd) return NextBusinessDay(separation + 1);
    return PreviousBusinessDay(separation + 10);
}

std::string DeadlineText(DateTime deadline)
{
    std::string weekday = ShortDayNames[static_cast<std::size_t>(DayOfWeek(deadline))];
    if (!weekday.empty()) weekday[0] = static_cast<char>(weekday[0] - 'a' + 'A');
    return " Até o dia " + DateText(deadline) + " (" + weekday + ") ";
}

}  // namespace

TerminationResult CalculateTermination(const TerminationInputs& in)
{
    TerminationResult r;
    const int code = in.record.code;
    const Money s = in.history.salary;
    r.code = code;
    r.admission = DateOnly(in.contract.admission);
    r.salary = s;
    r.dates = PlanTermination(in.record, r.admission, in.law);
    const DateTime separation = r.dates.separation;
    // From competence 2015-10 every contract deposits FGTS, so every reason has its termination FGTS.
    r.grfcEnabled = IsDismissalWithoutCause(code) || code == kExperienceBreakByEmployer || IsPaidNoticeCode(code)
                    || in.monthRules.fgtsMandatory;

    if (r.admission > separation) {
        r.error = "Condição de erro: Admissão posterior ao afastamento";
        return r;
    }
    r.ok = true;
    const CalendarDate sep = DecodeDate(separation);
    const CalendarDate adm = DecodeDate(r.admission);

    // Habitual variable pay joins the salary of the notice, the thirteenth and the vacations by
    // its averages; the balance of salary and the other items stay on S.
    r.variablePay = in.variablePay;
    r.noticeRemuneration = s + in.variablePay.lastMonths.Monthly();
    r.thirteenthRemuneration = s + in.variablePay.year.Monthly();
    const Money lastMonthsR = r.noticeRemuneration;
    const Money yearR = r.thirteenthRemuneration;

    // Notice paid: S × days ÷ 30; the agreement pays half of it.
    if (r.dates.paidNoticeDays > 0) {
        const long divisor = IsHalfNoticeCode(code) ? 60 : 30;
        r.noticePaid = CentRoundedQuotient(lastMonthsR * r.dates.paidNoticeDays, divisor);
    }

    // Balance of salary: the day's salary is the month's ÷ 30 whatever the month's length, and a
    // whole month worked is the month's salary (30 days, in February too).
    const int monthDays = DaysInMonth(sep.year, sep.month);
    const bool admittedThisMonth = sep.year == adm.year && sep.month == adm.month;
    const int daysWorked = std::min(admittedThisMonth ? sep.day - adm.day + 1 : sep.day, monthDays);
    r.balanceDays = daysWorked >= monthDays ? 30 : std::min(daysWorked, 30);
    r.salaryBalance = SalaryOfDays(s, r.balanceDays);

    // Thirteenth salary: none on just cause.
    if (code != kJustCause) {
        // Culpa recíproca pays half the thirteenth (TST Súmula 14).
        const long twelfths = code == kMutualFault ? 24 : 12;
        r.thirteenthMonths = ThirteenthMonthsAt(separation, r.admission);
        r.thirteenth = CentRoundedQuotient(yearR * r.thirteenthMonths, twelfths);
        r.thirteenthNoticeMonths = ThirteenthNoticeMonths(r.dates, r.admission, r.thirteenthMonths, code, in.law);
        r.thirteenthNotice = CentRoundedQuotient(yearR * r.thirteenthNoticeMonths, twelfths);
    }

    // Vacations at the position date.
    // The newest vested period is paid simply; an older one has passed its concession period and
    // is paid double. A period partly taken pays its days left as thirtieths of the salary.
    const std::vector<int>& vested = in.history.vestedDays;
    r.duePeriods = static_cast<int>(vested.size());
    for (std::size_t i = 0; i < vested.size(); ++i) {
        const int days = vested[i];
        const Money amount = SalaryOfDays(lastMonthsR, days);
        if (i + 1 == vested.size()) {
            r.vacationDueDays = days;
            r.vacationDue = amount;
        } else {
            r.vacationDoubleDays += days;
            r.vacationDouble = r.vacationDouble + amount * 2;
        }
    }
    const bool proportionalDue = code != kJustCause || in.law.justCauseProportionalVacation;
    r.vacationMonths = proportionalDue ? in.history.proportionalMonths : 0;
    // Culpa recíproca pays half the proportional vacation (TST Súmula 14).
    // A part-time contract's period earns fewer days: M/12 of those days, each S ÷ 30.
    r.proportionalDueDays = in.history.proportionalDueDays;
    if (r.vacationMonths > 0)
        r.vacationProportional = CentRoundedQuotient(lastMonthsR * (r.vacationMonths * r.proportionalDueDays),
                                                     code == kMutualFault ? 720 : 360);
    const Money vacations = r.vacationDue + r.vacationDouble + r.vacationProportional;
    if (vacations > Money()) r.vacationThird = CentRoundedQuotient(vacations, 3);

    if ((code == kPregnantWorked || code == kPregnantPaid) && in.record.childBirth > 0)
        IndemnifyStability(r, DateOnly(in.record.childBirth), s);

    if (code == kExperienceBreakByEmployee || code == kExperienceBreakByEmployer) {
        r.contractBreakDays = ContractBreakDays(r.admission, in.contract.experience, separation);
        const Money amount = CentRoundedQuotient(s * r.contractBreakDays, 60);
        (code == kExperienceBreakByEmployee ? r.contractBreakDebit : r.contractBreakCredit) = amount;
    }

    r.absences = in.history.absences;
    if (r.absences > 0) r.absenceDiscount = SalaryOfDays(s, r.absences);
    r.advances = AtLeastZero(in.history.advances);

    // The salário-família is judged on the whole month's salary less the absences, and paid for
    // the month's days of contract.
    FamilyAllowanceMonth familyMonth;
    familyMonth.year = sep.year;
    familyMonth.month = sep.month;
    familyMonth.remuneration = AtLeastZero(s - r.absenceDiscount);
    familyMonth.admission = r.admission;
    familyMonth.dismissal = separation;
    r.familyAllowance = FamilyAllowanceOfMonth(in.monthRules.familyAllowance, in.children, familyMonth);

    // INSS, the employee's and the employer's, on the salary and on the thirteenth.
    TaxTables tables = in.tables;
    r.inssBase = AtLeastZero(r.salaryBalance - r.absenceDiscount);
    r.inssSalary = AtLeastZero(INSSValue(tables, r.inssBase));
    // The thirteenth's INSS and IRRF are of the whole thirteenth; what the second instalment
    // already withheld is not withheld again, and the employer's parts run on what no
    // instalment has carried yet.
    const ThirteenthPaidBefore& paid = in.history.thirteenthPaid;
    r.thirteenthAdvance = AtLeastZero(paid.first);
    r.thirteenthSecondPaid = AtLeastZero(paid.second);
    r.thirteenthFirstDate = r.thirteenthAdvance > Money() ? paid.firstDate : 0;
    r.thirteenthSecondDate = r.thirteenthSecondPaid > Money() ? paid.secondDate : 0;
    Money thirteenthWholeBase = r.thirteenth;
    r.thirteenthInssWhole = AtLeastZero(INSSValue(tables, thirteenthWholeBase));
    r.inssThirteenth = AtLeastZero(r.thirteenthInssWhole - paid.inssWithheld);
    const bool secondPaid = r.thirteenthSecondPaid > Money();
    r.inssThirteenthBase = secondPaid ? AtLeastZero(thirteenthWholeBase - r.thirteenthAdvance - r.thirteenthSecondPaid)
                                      : thirteenthWholeBase;
    r.employerInssSalary = CentRoundedProduct(in.monthRules.employerINSS, r.inssBase);
    r.employerInssThirteenth = CentRoundedProduct(in.monthRules.employerINSS, r.inssThirteenthBase);
    r.gilratSalary = CentRoundedProduct(in.monthRules.gilrat, r.inssBase);
    r.gilratThirteenth = CentRoundedProduct(in.monthRules.gilrat, r.inssThirteenthBase);

    // IRRF: the salary's base less its INSS, as the monthly pay; the thirteenth taxed alone;
    // vacations paid at termination are indemnities and pay none.
    const int dependants = in.contract.dependants;
    r.irrfSalaryTax = MonthlyIncomeTax(tables, in.monthRules, r.salaryBalance, r.inssSalary, dependants);
    r.irrfSalary = r.irrfSalaryTax.tax;
    r.irrfThirteenthTax = ThirteenthIncomeTax(tables, in.monthRules, r.thirteenth + r.thirteenthNotice,
                                              r.thirteenthInssWhole, dependants);
    r.thirteenthIrrfWhole = r.irrfThirteenthTax.tax;
    r.irrfThirteenth = AtLeastZero(r.thirteenthIrrfWhole - paid.irrfWithheld);
    r.irrfTotal = r.irrfSalary + r.irrfThirteenth + r.irrfVacation;

    if (code == kResignationDiscounted) r.noticeDiscount = s;

    // The FGTS of the termination: an instalment paid in an earlier month went in that month's
    // guide (TerminationFgtsMonthBase leaves it out).
    for (const auto& [value, date] : {std::pair{r.thirteenthAdvance, r.thirteenthFirstDate},
                                      std::pair{r.thirteenthSecondPaid, r.thirteenthSecondDate}}) {
        if (date > 0 && date < EncodeDate(sep.year, sep.month, 1)) r.thirteenthDeposited += value;
    }

    BuildTerminationRows(r);

    r.valuesMayChange = separation > in.today && (code == kWorkedNotice || code == kResignationWorked);
    r.paymentDeadline = PaymentDeadline(code, separation, in.law);
    r.paymentDeadlineText = DeadlineText(r.paymentDeadline);

    r.gpsEnabled = r.inssSalary + r.inssThirteenth + r.employerInssSalary + r.employerInssThirteenth
                       + r.gilratSalary + r.gilratThirteenth > Money();
    r.darfEnabled = r.irrfTotal > Money();
    r.singleGuide = in.monthRules.SingleGuide();
    if (!in.monthRules.fgtsIndemnity.IsZero()) r.indemnityFund = FundRecipient(code);
    if (IsDismissalWithoutCause(code) || code == kExperienceBreakByEmployer || code == kIndirect)
        r.fgtsFineRate = in.fgtsFineRate;
    else if (IsHalfNoticeCode(code))
        r.fgtsFineRate = Rate::FromScaled(in.fgtsFineRate.Scaled() / 2);
    r.fineOnlyOnDepositsBefore = in.monthRules.fineOnlyOnDepositsBefore;
    // Before 2015-10 FGTS was optional: a contract without the option has no FGTS guide and no fine.
    r.fgtsDue = FgtsCoversMonth(in.contract.comFgts, in.contract.dataFgts, sep.year, sep.month,
                                in.monthRules.fgtsMandatory);
    if (const DateTime before = r.fineOnlyOnDepositsBefore; before > 0) {
        const DateTime lastMonth = IncMonth(before, -1);
        r.optionalDepositsUnderFine = r.admission < before
                                      && FgtsCoversMonth(in.contract.comFgts, in.contract.dataFgts, YearOf(lastMonth),
                                                         MonthOf(lastMonth), false);
    }
    r.grfcEarliestOption = in.monthRules.grfcEarliestOption;
    if (!r.fgtsDue) r.grfcEnabled = false;
    if (!r.fgtsDue) r.fgtsFineRate = Rate();
    r.unemploymentInsurance = IsDismissalWithoutCause(code) || code == kIndirect;
    return r;
}

std::string IndemnityFundKey(IndemnityFundTo to)
{
    switch (to) {
    case IndemnityFundTo::Employee: return "empregado";
    case IndemnityFundTo::Employer: return "empregador";
    case IndemnityFundTo::HalfEach: return "metade";
    case IndemnityFundTo::None: break;
    }
    return "";
}

std::string IndemnityFundText(IndemnityFundTo to)
{
    const std::string fund = "O fundo de 3,2 % (indenização compensatória do FGTS) ";
    switch (to) {
    case IndemnityFundTo::Employee: return fund + "é sacado pelo empregado.";
    case IndemnityFundTo::Employer: return fund + "volta para o empregador.";
    case IndemnityFundTo::HalfEach: return fund + "fica metade com o empregado e metade com o empregador.";
    case IndemnityFundTo::None: break;
    }
    return "";
}

}  // namespace kelvora
