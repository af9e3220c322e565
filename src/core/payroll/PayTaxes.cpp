#include "payroll/PayTaxes.h"

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/TaxCalculations.h"
#include "payroll/ExtraPayLines.h"
#include "payroll/FamilyChildren.h"
#include "vacations/VacationInss.h"

namespace kelvora {

namespace {

// The employee's INSS on B when the contribution base X = B + P was looked up in the table (X
// capped, B ≤ X). A flat table: B times the bracket's rate to four decimals. A progressive
// table: the progressive contribution on X, of which B's share when maternity pay made X larger.
Money EmployeeINSS(const TaxTables& tables, Money contributionOnX, Money x, Money b, Rate rate)
{
    if (!tables.inssProgressive) return CentRoundedProduct(rate, b);
    if (b >= x) return contributionOnX;
    if (x.IsZero()) return Money();
    return CentRoundedShare(contributionOnX, b, x);
}

int Dependants(AppContext& context)
{
    const Cursor& employee = context.DM.tblDOM;
    return employee.IsEmpty() ? 0 : employee.AsInteger("NUM_DEP");
}

}  // namespace

ThirteenthOfMonth ThirteenthInMonth(AppContext& context, int year, int month,
                                    const std::optional<Money>& withVacation)
{
    ThirteenthOfMonth result;
    Cursor& rows = context.DM.tblDECTERC;
    result.rowFound = rows.Locate("ID_DOM;ANO", {Value::Int(context.selection.CurrentEmployee),
                                                 Value::Int(year)});
    if (withVacation) {
        result.first = *withVacation;
    } else if (result.rowFound && !rows.IsNull("DATA_PARC1")
               && MonthOf(rows.AsDate("DATA_PARC1")) == month) {
        result.first = rows.AsMoney("VALOR_PARC1");
    }
    if (month == 12 && result.rowFound) {
        result.secondFilled = !rows.IsNull("VALOR_PARC2");
        result.second = rows.AsMoney("VALOR_PARC2");
        if (result.secondFilled) {
            result.irrf = rows.AsMoney("IRRF");
            result.irrfBase = rows.AsMoney("BRUTO") - rows.AsMoney("INSS");
        }
    }
    return result;
}

PayTaxes ComputePayTaxes(const PayTaxInputs& in, const PayLines& lines, const TaxTables& tables,
                         const LawRules& rules)
{
    PayTaxes t;
    t.rules = rules;
    t.employerRate = rules.employerINSS;
    t.gilratRate = rules.gilrat;
    t.fgtsRate = rules.fgts;
    t.fgtsIndemnityRate = rules.fgtsIndemnity;

    t.remuneration = lines[kLinePSAL].value + lines[kLinePDFR].value + lines[kLinePATM].value;
    t.absences = lines[kLineDFLT].value;
    if (in.workTime) {
        t.workTimeCredits = in.workTime->Credits();
        t.workTimeDebits = in.workTime->Debits();
        t.remuneration += t.workTimeCredits;
        t.absences += t.workTimeDebits;
    }
    Money b = t.remuneration - t.absences;
    Money f = b;
    const Money taxableIncome = b;

    t.maternityPay = CentRoundedQuotient(in.salary * in.maternityDays, in.daysInMonth);
    Money x = b + t.maternityPay;
    Rate rate;
    const Money contributionOnX = CalcINSS(tables, x, rate);
    t.contributionBase = x;
    t.inssSlices = INSSSlices(tables, x);
    t.inssProgressive = tables.inssProgressive;
    if (b > x) b = x;
    t.inssBase = b;
    // A flat table's rate is applied to B with four decimals of the fraction, as the sheet shows it.
    t.inssRate = tables.inssProgressive ? rate : RateRoundedToFourDecimals(rate);
    t.employeeINSS = EmployeeINSS(tables, contributionOnX, x, b, t.inssRate);

    // From LC 150/2015 the employer's parts are due on the employee's contribution base, which
    // the ceiling caps; before it, on the maternity pay plus B.
    t.employerINSSBase = rules.employerBaseCapped ? x : t.maternityPay + b;
    t.employerINSS = CentRoundedProduct(t.employerRate, t.employerINSSBase);
    t.gilrat = CentRoundedProduct(t.gilratRate, t.employerINSSBase);

    f += t.maternityPay;

    t.incomeTax = MonthlyIncomeTax(tables, rules, taxableIncome, t.employeeINSS, in.dependants);
    t.irpf = t.incomeTax.tax;
    t.irpfBase = t.incomeTax.base;
    t.irpfRate = t.incomeTax.rate;
    t.irpfDeduction = t.incomeTax.parcel;

    for (const PayVacation& vacation : in.vacations) {
        t.vacationInMonth = true;
        t.vacationFgtsPart += vacation.ferias + vacation.umTerco - CentRoundedQuotient(vacation.dobro * 4, 3);
    }
    f += t.vacationFgtsPart;
    if (in.vacationDays) {
        // The vacation's days join the month: one application of the table to the month's total
        // (RPS art. 214 §14, whatever the month).
        t.vacationInMonth = true;
        Money xt = t.remuneration - t.absences + t.maternityPay + in.vacationDays->base;
        Rate totalRate;
        const Money contributionOnTotal = CalcINSS(tables, xt, totalRate);
        Money bt = t.remuneration - t.absences + in.vacationDays->base;
        if (bt > xt) bt = xt;
        t.vacationRate = tables.inssProgressive ? totalRate : RateRoundedToFourDecimals(totalRate);
        const Money employeeOnTotal = EmployeeINSS(tables, contributionOnTotal, xt, bt, t.vacationRate);
        t.vacationINSS = in.vacationDays->withheld;
        t.employeeINSS = employeeOnTotal - t.vacationINSS;
        if (t.employeeINSS < Money()) t.employeeINSS = Money();
        t.vacationINSSBase = xt - t.employerINSSBase;
        t.vacationEmployerINSS = CentRoundedProduct(t.employerRate, xt) - t.employerINSS;
        t.vacationGilrat = CentRoundedProduct(t.gilratRate, xt) - t.gilrat;
        // The month's income tax deducts the INSS the pay itself withholds.
        t.incomeTax = MonthlyIncomeTax(tables, rules, taxableIncome, t.employeeINSS, in.dependants);
        t.irpf = t.incomeTax.tax;
        t.irpfBase = t.incomeTax.base;
        t.irpfRate = t.incomeTax.rate;
        t.irpfDeduction = t.incomeTax.parcel;
    }

    t.totalINSS = t.employeeINSS + t.vacationINSS + t.EmployerShare();

    t.thirteenthFirst = in.thirteenthFirst;
    t.thirteenthSecond = in.thirteenthSecond;
    if (rules.SingleGuide()) {
        t.thirteenthIRRF = in.thirteenthIRRF;
        t.thirteenthIRRFBase = in.thirteenthIRRFBase;
    }
    t.fgtsBase = f;
    t.fgtsDeposit = CentRoundedProduct(t.fgtsRate, t.FgtsTotal());
    t.fgtsIndemnity = CentRoundedProduct(t.fgtsIndemnityRate, t.FgtsTotal());
    // The salário-família is judged on the remuneration of the whole month, whatever the days
    // worked, and never enters a base.
    FamilyAllowanceMonth family;
    family.year = in.year;
    family.month = in.month;
    // Overtime and premiums count toward the limit too.
    family.remuneration = in.salary + lines[kLinePDFR].value - lines[kLineDFLT].value + t.workTimeCredits
                          - t.workTimeDebits;
    family.admission = in.admission;
    family.dismissal = in.dismissal;
    t.familyAllowance = FamilyAllowanceOfMonth(rules.familyAllowance, in.children, family);
    return t;
}

void SetTaxLines(PayLines& lines, const PayTaxes& taxes, bool deductINSS)
{
    lines[kLineDPRV].value = deductINSS ? taxes.employeeINSS : Money();
    lines[kLineDPRV].base = taxes.inssBase;
    lines[kLineDIRP].value = taxes.irpf;
    lines[kLineDIRP].base = taxes.irpfBase;
}

PayTaxes CalculateTaxes(AppContext& context, const PayMonth& month, PayLines& lines,
                        bool deductINSS, bool sheetStored)
{
    const MonthLaw law = ReadMonthLaw(context, month.year, month.month);
    const LawRules& rules = law.rules;

    PayTaxInputs in;
    in.year = month.year;
    in.month = month.month;
    in.salary = month.salary;
    in.daysInMonth = month.daysInMonth;
    in.maternityDays = month.counts.maternityDays;
    in.dependants = Dependants(context);
    in.children = ChildrenOf(context.DM.tblFILHOS.Data(), context.selection.CurrentEmployee);
    if (context.selection.AdmissionDate > 0) in.admission = context.selection.AdmissionDate;
    if (context.selection.ContractTerminated && context.selection.TerminationDate > 0)
        in.dismissal = context.selection.TerminationDate;
    in.vacations = rules.vacationChargesWhenPaid ? FindVacationsPaid(context, month.year, month.month)
                                                 : FindVacationsBeginning(context, month.year, month.month);
    const std::vector<PayVacationDays> withDays = FindVacationsWithDays(context, month.year, month.month);
    if (!withDays.empty()) {
        PayTaxInputs::VacationDaysPart part;
        for (const PayVacationDays& days : withDays) {
            // Each receipt withheld what its own days add to the month's salary outside them.
            const VacationMonthINSS share = VacationINSSOfMonth(
                law.tables, SalaryOutsideVacation(month.salary, month.year, month.month, days.daysInMonth),
                days.base);
            part.base += days.base;
            part.withheld += share.vacationShare;
        }
        in.vacationDays = part;
    }

    // One vacation a year may carry the thirteenth's advance (the vacation window refuses a second).
    std::optional<Money> advanceWithVacation;
    for (const PayVacation& vacation : in.vacations)
        if (vacation.comAd13) advanceWithVacation = vacation.adiant13;
    const ThirteenthOfMonth thirteenth =
        ThirteenthInMonth(context, month.year, month.month, advanceWithVacation);
    in.thirteenthFirst = thirteenth.first;
    in.thirteenthSecond = thirteenth.second;
    in.thirteenthIRRF = thirteenth.irrf;
    in.thirteenthIRRFBase = thirteenth.irrfBase;
    if (month.month == 12 && !thirteenth.rowFound && sheetStored) {
        context.messages.ShowMsg(kNoThirteenthWarning);
    }

    // A record with a day that cannot be read pays none of it (the pay window says which day).
    if (rules.workTimeRecord && month.workTimeError.empty() && !month.workTime.empty())
        in.workTime = WorkTimePayOf(month.workTime);

    const PayTaxes taxes = ComputePayTaxes(in, lines, law.tables, rules);
    SetTaxLines(lines, taxes, deductINSS);
    return taxes;
}

PayTaxPanel TaxPanelTexts(const PayTaxes& t)
{
    PayTaxPanel p;
    p.domINSSBase = FormatMoneyN(t.inssBase);
    p.domINSSAliq = FormatPercent(t.inssRate);
    p.domINSS = FormatMoneyN(t.employeeINSS);
    p.empINSSBase = FormatMoneyN(t.employerINSSBase);
    p.empINSSAliq = FormatPercent(t.employerRate);
    p.empINSS = FormatMoneyN(t.employerINSS);
    p.gilratShown = !t.gilratRate.IsZero();
    if (p.gilratShown) {
        p.gilratBase = FormatMoneyN(t.employerINSSBase);
        p.gilratAliq = FormatPercent(t.gilratRate);
        p.gilrat = FormatMoneyN(t.gilrat);
    }
    p.totINSS = FormatMoneyN(t.totalINSS);
    if (t.IRPFDue()) {
        p.irpfBase = FormatMoneyN(t.irpfBase);
        p.irpfAliq = t.irpfRate.PercentText(2);
        p.irpfDed = FormatMoneyN(t.irpfDeduction);
        p.irpf = FormatMoneyN(t.irpf);
        p.totIRPF = p.irpf;
    }
    if (t.vacationInMonth) {
        p.domFerBase = FormatMoneyN(t.vacationINSSBase);
        p.domFerAliq = FormatPercent(t.vacationRate);
        p.domFer = FormatMoneyN(t.vacationINSS);
        p.empFerBase = p.domFerBase;
        p.empFerAliq = FormatPercent(t.employerRate);
        p.empFer = FormatMoneyN(t.vacationEmployerINSS);
    }
    return p;
}

FgtsBreakdown FgtsBreakdownOf(const PayTaxes& t)
{
    FgtsBreakdown b;
    b.remuneracao = t.remuneration;
    b.faltas = t.absences;
    b.salarioMaternidade = t.maternityPay;
    b.ferias = t.vacationFgtsPart;
    b.decTercParcela1 = t.thirteenthFirst;
    b.decTercParcela2 = t.thirteenthSecond;
    b.total = t.FgtsTotal();
    b.fgts = t.fgtsDeposit;
    b.fgtsRate = t.fgtsRate;
    b.indemnityRate = t.fgtsIndemnityRate;
    b.withIndemnity = !t.fgtsIndemnityRate.IsZero();
    b.indenizacao = t.fgtsIndemnity;
    b.totalRecolher = t.fgtsDeposit + t.fgtsIndemnity;
    return b;
}

}  // namespace kelvora
