#include "payroll/PayTaxes.h"

#include <cmath>

#include "app/AppContext.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"

namespace kelvora {

namespace {

double ToFourDecimals(double rate)
{
    return std::round(rate * 10000.0) / 10000.0;
}

// `contribution` × part ÷ whole, to the cent: the share of a contribution on `whole` that falls
// on `part` (part < whole).
Money ShareOf(Money contribution, Money part, Money whole)
{
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(contribution.Scaled(), part.Scaled(), &product)) {
        return CentRoundedQuotient(Money::FromScaled(product), whole.Scaled());
    }
    // Amounts far beyond any ceiling: the share as a rate.
    const long double share = static_cast<long double>(part.Scaled()) / whole.Scaled();
    return CentRoundedProduct(static_cast<double>(share), contribution);
}

// The employee's INSS on B when the contribution base X = B + P was looked up in the table (X
// capped, B ≤ X). A flat table: B times the bracket's rate to four decimals. A progressive
// table: the progressive contribution on X, of which B's share when maternity pay made X larger.
Money EmployeeINSS(const TaxTables& tables, Money contributionOnX, Money x, Money b, double rate)
{
    if (!tables.inssProgressive) return CentRoundedProduct(ToFourDecimals(rate), b);
    if (b >= x) return contributionOnX;
    if (x.IsZero()) return Money();
    return ShareOf(contributionOnX, b, x);
}

int Dependants(AppContext& context)
{
    const Cursor& employee = context.DM.tblDOM;
    return employee.IsEmpty() ? 0 : employee.AsInteger("NUM_DEP");
}

void LoadMonthTables(AppContext& context, const std::string& key)
{
    const TaxTablesLoadResult result =
        LoadTaxTables(key, context.Paths().ConfDir(), context.taxTables, context.messages);
    for (const TaxTableProblem& problem : result.problems) context.messages.ShowMsg(problem.Text());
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
    }
    return result;
}

PayTaxes CalculateTaxes(AppContext& context, const PayMonth& month, PayLines& lines,
                        bool deductINSS, bool sheetStored)
{
    LoadMonthTables(context, month.key);
    const TaxTables& tables = context.taxTables;
    PayTaxes t;
    t.employerRate = context.rates.employerINSS;
    t.fgtsRate = context.rates.fgts;

    t.remuneration = lines[kLinePSAL].value + lines[kLinePDFR].value + lines[kLinePATM].value;
    t.absences = lines[kLineDFLT].value;
    Money b = t.remuneration - t.absences;
    Money f = b;
    Money i = b;

    t.maternityPay = CentRoundedQuotient(month.salary * month.counts.maternityDays, month.daysInMonth);
    Money x = b + t.maternityPay;
    double rate = 0.0;
    const Money contributionOnX = CalcINSS(tables, x, rate);
    if (b > x) b = x;
    t.inssBase = b;
    t.inssRate = rate;
    t.employeeINSS = EmployeeINSS(tables, contributionOnX, x, b, rate);

    t.employerINSSBase = t.maternityPay + b;
    t.employerINSS = CentRoundedProduct(t.employerRate, t.employerINSSBase);

    f += t.maternityPay;

    i -= t.employeeINSS;
    const Money irpf = CalcIRPF(tables, i, t.irpfRate, t.irpfDeduction, Dependants(context));
    // A negative result is no withholding (the line would otherwise add to the net pay).
    t.irpf = irpf > Money() ? irpf : Money();
    t.irpfBase = i;

    std::optional<Money> advanceWithVacation;
    const std::optional<PayVacation> vacation = FindVacationBeginning(context, month.year, month.month);
    if (vacation) {
        t.vacationInMonth = true;
        Money base = vacation->baseInss;
        t.vacationINSS = CalcINSS(tables, base, t.vacationRate);
        t.vacationINSSBase = base;
        t.vacationEmployerINSS = CentRoundedProduct(t.employerRate, base);
        t.vacationFgtsPart = vacation->ferias + vacation->umTerco
                             - CentRoundedQuotient(vacation->dobro * 4, 3);
        f += t.vacationFgtsPart;
        if (vacation->comAd13) advanceWithVacation = vacation->adiant13;
    }

    t.totalINSS = t.employerINSS + t.employeeINSS + t.vacationINSS + t.vacationEmployerINSS;

    const ThirteenthOfMonth thirteenth =
        ThirteenthInMonth(context, month.year, month.month, advanceWithVacation);
    t.thirteenthFirst = thirteenth.first;
    t.thirteenthSecond = thirteenth.second;
    if (month.month == 12 && !thirteenth.rowFound && sheetStored) {
        context.messages.ShowMsg(kNoThirteenthWarning);
    }

    t.fgtsBase = f;
    t.fgtsDeposit = CentRoundedProduct(t.fgtsRate, t.FgtsTotal());

    lines[kLineDPRV].value = deductINSS ? t.employeeINSS : Money();
    lines[kLineDPRV].base = t.inssBase;
    lines[kLineDIRP].value = t.irpf;
    lines[kLineDIRP].base = t.irpfBase;
    return t;
}

PayTaxPanel TaxPanelTexts(const PayTaxes& t)
{
    PayTaxPanel p;
    p.domINSSBase = FormatMoneyN(t.inssBase);
    p.domINSSAliq = FormatPercent(t.inssRate * 100.0);
    p.domINSS = FormatMoneyN(t.employeeINSS);
    p.empINSSBase = FormatMoneyN(t.employerINSSBase);
    p.empINSSAliq = FormatPercent(t.employerRate * 100.0);
    p.empINSS = FormatMoneyN(t.employerINSS);
    p.totINSS = FormatMoneyN(t.totalINSS);
    if (t.IRPFDue()) {
        p.irpfBase = FormatMoneyN(t.irpfBase);
        p.irpfAliq = FormatNumberN(t.irpfRate * 100.0, 2);
        p.irpfDed = FormatMoneyN(t.irpfDeduction);
        p.irpf = FormatMoneyN(t.irpf);
        p.totIRPF = p.irpf;
    }
    if (t.vacationInMonth) {
        p.domFerBase = FormatMoneyN(t.vacationINSSBase);
        p.domFerAliq = FormatPercent(t.vacationRate * 100.0);
        p.domFer = FormatMoneyN(t.vacationINSS);
        p.empFerBase = p.domFerBase;
        p.empFerAliq = FormatPercent(t.employerRate * 100.0);
        p.empFer = FormatMoneyN(t.vacationEmployerINSS);
    }
    return p;
}

FgtsBreakdown FgtsBreakdownOf(const PayTaxes& t)
{
    return {t.remuneration,    t.absences,         t.maternityPay,   t.vacationFgtsPart,
            t.thirteenthFirst, t.thirteenthSecond, t.FgtsTotal(),    t.fgtsDeposit};
}

}  // namespace kelvora
