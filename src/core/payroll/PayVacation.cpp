#include "payroll/PayVacation.h"

#include <functional>

#include "app/AppContext.h"
#include "vacations/VacationCalculation.h"
#include "vacations/VacationInss.h"

namespace kelvora {

namespace {

PayVacation ReadVacation(const Cursor& row)
{
    PayVacation v;
    v.dataIni = DateOnly(row.AsDate("DATAINI"));
    v.dias = row.AsInteger("DIAS");
    v.salario = row.AsMoney("SALARIO");
    v.inss = row.AsMoney("INSS");
    v.irpf = row.AsMoney("IRPF");
    v.baseInss = row.AsMoney("BASEINSS");
    v.baseIrpf = row.AsMoney("BASEIRPF");
    v.ferias = row.AsMoney("FERIAS");
    v.umTerco = row.AsMoney("UMTERCO");
    v.dobro = row.AsMoney("DOBRO");
    v.abono = row.AsMoney("ABONO");
    v.comAd13 = row.AsText("COM_AD13") == "S";
    v.adiant13 = row.AsMoney("ADIANT13");
    v.descontos = row.AsMoney("DESCONTOS");
    v.liquido = row.AsMoney("LIQUIDO");
    return v;
}

bool InMonth(DateTime day, int year, int month)
{
    return YearOf(day) == year && MonthOf(day) == month;
}

// The rows of the employee (tblFERIAS is filtered to the employee by the selection; the key is
// checked again so a row of another employee can never be taken) matching `test`, in table
// order; the first only when `firstOnly`.
std::vector<PayVacation> FindVacations(AppContext& context, const std::function<bool(const PayVacation&)>& test,
                                       bool firstOnly = false)
{
    std::vector<PayVacation> found;
    Cursor& rows = context.DM.tblFERIAS;
    for (rows.First(); !rows.Eof() && !rows.IsEmpty(); rows.Next()) {
        if (rows.AsInteger("ID_DOM") != context.selection.CurrentEmployee) continue;
        if (rows.IsNull("DATAINI")) continue;
        const PayVacation vacation = ReadVacation(rows);
        if (!test(vacation)) continue;
        found.push_back(vacation);
        if (firstOnly) break;
    }
    return found;
}

std::optional<PayVacation> FindVacation(AppContext& context,
                                        const std::function<bool(const PayVacation&)>& test)
{
    const std::vector<PayVacation> found = FindVacations(context, test, true);
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace

DateTime PayVacation::PaymentDay() const
{
    return VacationPaymentDate(dataIni);
}

std::optional<PayVacation> FindVacationBeginning(AppContext& context, int year, int month)
{
    return FindVacation(context, [&](const PayVacation& v) { return InMonth(v.dataIni, year, month); });
}

std::optional<PayVacation> FindVacationEnding(AppContext& context, int year, int month)
{
    return FindVacation(context, [&](const PayVacation& v) {
        return InMonth(v.dataIni + v.dias, year, month);
    });
}

std::vector<PayVacation> FindVacationsPaid(AppContext& context, int year, int month)
{
    return FindVacations(context, [&](const PayVacation& v) { return InMonth(v.PaymentDay(), year, month); });
}

std::vector<PayVacation> FindVacationsBeginning(AppContext& context, int year, int month)
{
    return FindVacations(context, [&](const PayVacation& v) { return InMonth(v.dataIni, year, month); });
}

std::vector<PayVacationDays> FindVacationsWithDays(AppContext& context, int year, int month)
{
    const DateTime first = EncodeDate(year, month, 1);
    const DateTime last = EncodeDate(year, month, DaysInMonth(year, month));
    std::vector<PayVacationDays> result;
    for (const PayVacation& vacation : FindVacations(context, [&](const PayVacation& v) {
             return v.dias > 0 && v.dataIni <= last && v.LastDay() >= first;
         })) {
        for (const VacationMonthDays& m : VacationMonths(vacation.dataIni, vacation.dias, vacation.baseInss)) {
            if (m.year == year && m.month == month) result.push_back(PayVacationDays{vacation, m.days, m.base});
        }
    }
    return result;
}

}  // namespace kelvora
