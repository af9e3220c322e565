#pragma once

#include <optional>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class AppContext;

// What the pay sheet and its receipt read of a vacation row of tblFERIAS (all money in reais).
struct PayVacation {
    DateTime dataIni = 0;  // first vacation day
    int dias = 0;          // vacation days (the return day is dataIni + dias)
    Money salario;         // the salary the vacation was paid on
    Money inss, irpf;      // the vacation's own withholdings
    Money baseInss, baseIrpf;
    Money ferias, umTerco, dobro, abono;  // vacation pay, one-third bonus, double pay, sold days
    bool comAd13 = false;  // COM_AD13 = "S": the thirteenth advance was paid with the vacation
    Money adiant13;        // that advance
    Money descontos, liquido;

    DateTime LastDay() const { return dataIni + dias - 1; }
    // The receipt is dated, and the vacation paid, two days before the first day (the working day
    // before when that is a Sunday or a holiday).
    DateTime PaymentDay() const;
};

// The first vacation of the current employee, scanning tblFERIAS from its first row, that begins
// in `month` of `year`; none when there is no such row.
std::optional<PayVacation> FindVacationBeginning(AppContext& context, int year, int month);

// The first vacation whose return day (DATAINI + DIAS) lies in `month` of `year`.
std::optional<PayVacation> FindVacationEnding(AppContext& context, int year, int month);

// The vacations paid in `month` of `year` (each one's payment day, two days before DATAINI, in
// the month), in table order: from 2015-10 their FGTS and the thirteenth advance paid with one go
// in that month's guide. A split vacation may have both its periods paid in one month.
std::vector<PayVacation> FindVacationsPaid(AppContext& context, int year, int month);

// The vacations beginning in `month` of `year`, in table order (before 2015-10 their FGTS goes in
// the month they begin).
std::vector<PayVacation> FindVacationsBeginning(AppContext& context, int year, int month);

// A vacation with days of rest in `month` of `year`, with how many: its INSS base joins that
// month's total by days.
struct PayVacationDays {
    PayVacation vacation;
    int daysInMonth = 0;  // days of rest that fall in the month
    Money base;           // the vacation's INSS base that belongs to the month
};
// Every vacation with days of rest in the month, in table order: the two periods of a split
// vacation may both fall in one month, or one end and the other begin in it.
std::vector<PayVacationDays> FindVacationsWithDays(AppContext& context, int year, int month);

}  // namespace kelvora
