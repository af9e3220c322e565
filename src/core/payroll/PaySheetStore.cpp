#include "payroll/PaySheetStore.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "payroll/ExtraPayLines.h"

namespace kelvora {

namespace {

// INSSTOTAL is a float field: the amount in reais.
Value StoredAmount(Money amount)
{
    return Value::Real(static_cast<double>(amount.Scaled()) / static_cast<double>(Money::kScale));
}

bool LocateRow(Cursor& rows, int employee, const std::string& monthKey, const std::string& legend)
{
    return rows.Locate("ID_DOM;MES;LEGENDA",
                       {Value::Int(employee), Value::Text(monthKey), Value::Text(legend)});
}

struct NewRow {
    std::string legenda;
    Money valor;
    std::int32_t param1 = 0;
    Money base;
    std::int32_t param2 = 0;
    std::optional<Money> inssTotal;  // INSSTOTAL; null when not given
    std::string descricao;           // null when empty
};

void InsertRow(AppContext& context, const std::string& monthKey, const NewRow& row)
{
    Cursor& rows = context.DM.tblFOLHA;
    rows.Insert();
    rows.SetInteger("ID_DOM", context.selection.CurrentEmployee);
    rows.SetText("MES", monthKey);
    rows.SetText("LEGENDA", row.legenda);
    rows.SetMoney("VALOR", row.valor);
    rows.SetInteger("PARAM1", row.param1);
    if (row.param2 != 0) rows.SetInteger("PARAM2", row.param2);
    rows.SetMoney("BASE", row.base);
    if (row.inssTotal) rows.SetValue("INSSTOTAL", StoredAmount(*row.inssTotal));
    if (!row.descricao.empty()) rows.SetText("DESCRICAO", row.descricao);
    rows.Post();  // every post writes Folha.xml (a failed write is shown by the data module)
}

}  // namespace

StoredPaySheet LoadPaySheet(AppContext& context, const std::string& monthKey)
{
    StoredPaySheet sheet;
    sheet.lines = EmptyPayLines();
    Cursor& rows = context.DM.tblFOLHA;
    const int employee = context.selection.CurrentEmployee;
    if (!LocateRow(rows, employee, monthKey, kSheetMarkerLegend)) return sheet;
    sheet.stored = true;
    for (int number = 1; number <= kPayLineCount; ++number) {
        if (!LocateRow(rows, employee, monthKey, PayLineKindOf(number).code)) continue;
        PayLine& line = sheet.lines[number];
        line.value = rows.AsMoney("VALOR");
        line.param1 = rows.AsInteger("PARAM1");
        line.param2 = rows.AsInteger("PARAM2");
        line.base = rows.AsMoney("BASE");
        if (IsFreeLine(number)) line.legendText = rows.AsText("DESCRICAO");
    }
    for (const WorkTimeRowCode& code : kWorkTimeRowCodes) {
        if (!LocateRow(rows, employee, monthKey, code.code)) continue;
        sheet.workTime.push_back({code.code, rows.AsText("DESCRICAO"), rows.AsMoney("VALOR"), rows.AsInteger("PARAM1"),
                                  code.credit, true});
    }
    // Sheets of earlier versions had no "DPRV" row when the box was off; newer ones always have
    // it, with PARAM2 = kEmployerPaysEmployeeINSS when the box is off.
    sheet.deductINSS = LocateRow(rows, employee, monthKey, PayLineKindOf(kLineDPRV).code)
                       && rows.AsInteger("PARAM2") != kEmployerPaysEmployeeINSS;
    return sheet;
}

void DeletePaySheetRows(AppContext& context, const std::string& monthKey, bool writeFile)
{
    Cursor& rows = context.DM.tblFOLHA;
    context.selection.FilterPayLines(monthKey);
    const bool silent = context.DM.SilentDelete;
    context.DM.SilentDelete = true;
    bool deleted = false;
    while (!rows.IsEmpty()) {
        rows.First();
        if (!rows.Delete()) break;
        deleted = true;
    }
    context.DM.SilentDelete = silent;
    if (deleted && writeFile) context.DM.SaveTable(rows);
}

void WritePaySheetRows(AppContext& context, const PayMonth& month, const PayLines& lines,
                       const PayTaxes& taxes, bool deductINSS)
{
    DeletePaySheetRows(context, month.key, false);  // the first insert writes the file
    NewRow sheetMarker;
    sheetMarker.legenda = kSheetMarkerLegend;
    sheetMarker.valor = month.salary;
    InsertRow(context, month.key, sheetMarker);
    if (month.MarkerDue()) {
        NewRow occurrenceMarker;
        occurrenceMarker.legenda = month.marker;
        occurrenceMarker.valor = Money::FromReais(1);
        InsertRow(context, month.key, occurrenceMarker);
    }
    for (int number = 1; number <= kPayLineCount; ++number) {
        const PayLine& line = lines[number];
        // "DPRV" is kept even at zero: it carries the month's total INSS and the box's state.
        if (number != kLinePSAL && number != kLineDPRV && line.value < Money::FromCents(1)) continue;
        NewRow row;
        row.legenda = PayLineKindOf(number).code;
        row.valor = line.value;
        row.param1 = line.param1;
        row.base = line.base;
        if (number == kLineDPRV) {
            row.inssTotal = taxes.totalINSS;
            if (!deductINSS) row.param2 = kEmployerPaysEmployeeINSS;
        }
        if (number == kLinePSAL) row.inssTotal = taxes.fgtsBase;
        row.descricao = Trim(ShownLegend(number, line));
        InsertRow(context, month.key, row);
    }
    // The credits and debits outside the thirteen lines (the working time, the salário-família):
    // each a row of its own, so that the yearly statement finds what was paid.
    const ExtraPayLines extra = ExtraPayLinesOf(month, taxes);
    for (const std::vector<ExtraPayLine>* list : {&extra.credits, &extra.debits}) {
        for (const ExtraPayLine& line : *list) {
            NewRow row;
            row.legenda = line.code;
            row.valor = line.value;
            row.param1 = line.quantity;
            row.descricao = line.legend;
            InsertRow(context, month.key, row);
        }
    }
}

Money LoadCashFares(AppContext& context, const std::string& monthKey)
{
    Cursor& rows = context.DM.tblFOLHA;
    if (!LocateRow(rows, context.selection.CurrentEmployee, monthKey, kCashFaresLegend)) return Money();
    return rows.AsMoney("VALOR");
}

void WriteCashFaresRow(AppContext& context, const std::string& monthKey, Money fares)
{
    if (fares < Money::FromCents(1)) return;
    NewRow row;
    row.legenda = kCashFaresLegend;
    row.valor = fares;
    row.descricao = "Vale-transporte em dinheiro";
    InsertRow(context, monthKey, row);
}

}  // namespace kelvora
