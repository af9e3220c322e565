#pragma once

#include <optional>
#include <string>

#include "common/Money.h"

namespace kelvora {

class Cursor;

// One stored row of a pay sheet, read from the whole of tblFOLHA whatever its filter, so the
// FGTS guide can read every employee's sheet.
struct StoredSheetRow {
    Money valor;                      // VALOR, reais
    int param2 = 0;                   // PARAM2 (kEmployerPaysEmployeeINSS on "DPRV" when not deducted)
    std::optional<Money> inssTotal;   // INSSTOTAL in reais; none when the field is empty
};

// The first row of `employeeId` and `monthKey` ("2011-03") with LEGENDA `legend`, in stored order.
std::optional<StoredSheetRow> FindSheetRow(const Cursor& folha, int employeeId, const std::string& monthKey,
                                           const std::string& legend);

// The employee has a pay sheet for the month: its row "-SB-" exists.
bool HasPaySheet(const Cursor& folha, int employeeId, const std::string& monthKey);

}  // namespace kelvora
