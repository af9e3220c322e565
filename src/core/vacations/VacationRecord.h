#pragma once

#include "common/DateTime.h"
#include "common/Money.h"
#include "vacations/VacationCalculation.h"

namespace kelvora {

class Cursor;

// One row of tblFERIAS (money in reais).
struct VacationRecord {
    int id = 0;              // ID; 0 for a record not yet stored
    int idDom = 0;
    int period = 0;          // PER_AQUIS
    DateTime start = 0;      // DATAINI; 0 when not typed yet
    int dias = 30;           // DIAS: days of rest: 30, 20 with abono, or a split's part
    bool abono = false;      // COM_ABONO
    int soldDays = 0;        // DIAS_ABONO with the abono (a third of the days due); 0 without
    bool advance13 = false;  // COM_AD13
    bool semInss = false;    // SEM_INSS: the employer bears the employee's INSS
    Money salario;           // SALARIO: SalaryAtDate(start)
    Money adiant13, ferias, dobro, abonoValue, umTerco, inss, baseInss, baseIrpf, irpf, descontos, liquido;

    DateTime LastDay() const { return start + dias - 1; }
    // The amounts of a calculation, taken into the record.
    void Take(const VacationAmounts& amounts);
};

// The current row of `rows` (tblFERIAS).
VacationRecord ReadVacationRecord(const Cursor& rows);

// Stores every field but ID in the row being edited or inserted; false when a value is refused.
bool WriteVacationRecord(Cursor& rows, const VacationRecord& record);

}  // namespace kelvora
