#include "vacations/ThirteenthAdvanceQueries.h"

#include "app/AppContext.h"
#include "common/Formats.h"

namespace kelvora {

std::optional<PaidThirteenthAdvance> ThirteenthAdvancePaid(AppContext& context, int year)
{
    const Table& table = context.DM.tblDECTERC.Data();
    const int idDom = table.FieldIndex("ID_DOM");
    const int ano = table.FieldIndex("ANO");
    const int date = table.FieldIndex("DATA_PARC1");
    const int value = table.FieldIndex("VALOR_PARC1");
    if (idDom < 0 || ano < 0 || date < 0 || value < 0) return std::nullopt;
    for (const Row& row : table.rows) {
        const Value& rowIdDom = row[static_cast<std::size_t>(idDom)];
        const Value& rowYear = row[static_cast<std::size_t>(ano)];
        if (rowIdDom.IsNull() || rowYear.IsNull()) continue;
        if (rowIdDom.AsInteger() != context.selection.CurrentEmployee || rowYear.AsInteger() != year) continue;
        // The first row of the key decides, as a locate by "ID_DOM;ANO" would.
        const Value& paidOn = row[static_cast<std::size_t>(date)];
        if (paidOn.IsNull()) return std::nullopt;
        PaidThirteenthAdvance paid;
        paid.date = DateOnly(paidOn.AsDate());
        paid.value = row[static_cast<std::size_t>(value)].AsMoney();
        paid.text = "Data: " + DateText(paid.date);
        return paid;
    }
    return std::nullopt;
}

std::optional<VacationThirteenthAdvance> VacationWithThirteenthAdvance(AppContext& context, int year,
                                                                        std::optional<int> excludedId)
{
    Cursor& rows = context.DM.tblFER_AUX;
    // Reopened so it reads what tblFERIAS last wrote to the file.
    rows.Close();
    if (!rows.Open()) return std::nullopt;
    if (!rows.SetFilter("ID_DOM = " + std::to_string(context.selection.CurrentEmployee))) return std::nullopt;
    for (rows.First(); !rows.Eof() && !rows.IsEmpty(); rows.Next()) {
        if (rows.AsText("COM_AD13") != "S" || rows.IsNull("DATAINI")) continue;
        const DateTime start = DateOnly(rows.AsDate("DATAINI"));
        if (YearOf(start) != year || rows.AsInteger("ID") == excludedId) continue;  // never equal to none
        VacationThirteenthAdvance found;
        found.id = rows.AsInteger("ID");
        found.start = start;
        found.adiant13 = rows.AsMoney("ADIANT13");
        found.text = "Data: " + DateText(start) + "  [Junto com férias]";
        return found;
    }
    return std::nullopt;
}

}  // namespace kelvora
