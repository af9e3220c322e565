#pragma once

#include <optional>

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
};

// The first vacation of the current employee, scanning tblFERIAS from its first row, that begins
// in `month` of `year`; none when there is no such row.
std::optional<PayVacation> FindVacationBeginning(AppContext& context, int year, int month);

// The first vacation whose return day (DATAINI + DIAS) lies in `month` of `year`.
std::optional<PayVacation> FindVacationEnding(AppContext& context, int year, int month);

}  // namespace kelvora
