#include "fgts/SheetRows.h"

#include <cmath>

#include "data/Cursor.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

std::optional<StoredSheetRow> FindSheetRow(const Cursor& folha, int employeeId, const std::string& monthKey,
                                           const std::string& legend)
{
    const Table& table = folha.Data();
    const int idDom = table.FieldIndex("ID_DOM");
    const int mes = table.FieldIndex("MES");
    const int legenda = table.FieldIndex("LEGENDA");
    const int valor = table.FieldIndex("VALOR");
    const int param2 = table.FieldIndex("PARAM2");
    const int inssTotal = table.FieldIndex("INSSTOTAL");
    if (idDom < 0 || mes < 0 || legenda < 0 || valor < 0 || param2 < 0 || inssTotal < 0) return std::nullopt;
    for (const Row& row : table.rows) {
        if (row[idDom].AsInteger() != employeeId || row[mes].AsText() != monthKey
            || row[legenda].AsText() != legend)
            continue;
        StoredSheetRow found;
        found.valor = row[valor].AsMoney();
        found.param2 = row[param2].AsInteger();
        // A float field of reais written from exact cents: back to money's ten-thousandths.
        if (!row[inssTotal].IsNull())
            found.inssTotal = Money::FromScaled(std::llround(row[inssTotal].AsFloat() * Money::kScale));
        return found;
    }
    return std::nullopt;
}

bool HasPaySheet(const Cursor& folha, int employeeId, const std::string& monthKey)
{
    return FindSheetRow(folha, employeeId, monthKey, kSheetMarkerLegend).has_value();
}

}  // namespace kelvora
