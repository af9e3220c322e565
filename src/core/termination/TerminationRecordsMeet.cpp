#include "termination/TerminationRecordsMeet.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/ThirteenthAdvanceQueries.h"
#include "vacations/VacationFlow.h"

namespace kelvora {

namespace {

// The index of `field` in `table`, or -1.
std::size_t Column(const Table& table, const char* field, bool& missing)
{
    const int index = table.FieldIndex(field);
    if (index < 0) missing = true;
    return static_cast<std::size_t>(index < 0 ? 0 : index);
}

}  // namespace

std::vector<BookedVacation> VacationsBeginningAfter(AppContext& context, DateTime day)
{
    std::vector<BookedVacation> found;
    // The whole table as held, without moving the cursor.
    const Table& table = context.DM.tblFERIAS.Data();
    bool missing = false;
    const std::size_t id = Column(table, "ID", missing), idDom = Column(table, "ID_DOM", missing),
                      period = Column(table, "PER_AQUIS", missing), start = Column(table, "DATAINI", missing),
                      days = Column(table, "DIAS", missing);
    if (missing) return found;
    for (const Row& row : table.rows) {
        if (row[idDom].IsNull() || row[idDom].AsInteger() != context.selection.CurrentEmployee) continue;
        if (row[start].IsNull() || row[period].IsNull() || DateOnly(row[start].AsDate()) <= DateOnly(day)) continue;
        found.push_back({row[id].AsInteger(), row[period].AsInteger(), DateOnly(row[start].AsDate()),
                         row[days].IsNull() ? 30 : row[days].AsInteger()});
    }
    return found;
}

std::string BookedVacationQuestion(const BookedVacation& vacation, DateTime separation)
{
    return "As férias do " + std::to_string(vacation.period) + "º período aquisitivo estão marcadas para "
           + DateText(vacation.start) + " a " + DateText(vacation.start + vacation.days - 1)
           + ", depois do afastamento (" + DateText(separation) + "), e já não podem ser gozadas.\n"
           + "O período é pago na rescisão como férias vencidas.\n\n"
           + "Deseja cancelar essas férias?";
}

bool CancelBookedVacation(AppContext& context, int id, std::string& message)
{
    Cursor& rows = context.DM.tblFERIAS;
    if (rows.State() == CursorState::Edit || rows.State() == CursorState::Insert) rows.Cancel();
    if (!rows.Locate("ID_DOM;ID", {Value::Int(context.selection.CurrentEmployee), Value::Int(id)})) {
        message = "As férias a cancelar não foram encontradas.";
        return false;
    }
    const bool was = context.DM.SilentDelete;
    context.DM.SilentDelete = true;
    const CursorResult deleted = rows.Delete();
    context.DM.SilentDelete = was;
    if (!deleted) {
        message = deleted.message;
        return false;
    }
    const CursorResult saved = context.DM.SaveTable(rows);
    if (!saved) {
        message = saved.message;
        return false;
    }
    if (!DeleteVacationOccurrences(context, id)) {
        message = "As férias foram canceladas, mas a sua ocorrência não pôde ser apagada.";
        return false;
    }
    return true;
}

ThirteenthPaidBefore RecordedThirteenthInstalments(AppContext& context, int year)
{
    ThirteenthPaidBefore paid;
    if (const auto vacation = VacationWithThirteenthAdvance(context, year, kNoVacationExcluded)) {
        paid.first = vacation->adiant13;
        paid.firstDate = vacation->start;
        paid.firstWithVacation = true;
    }
    const Table& table = context.DM.tblDECTERC.Data();
    bool missing = false;
    const std::size_t idDom = Column(table, "ID_DOM", missing), ano = Column(table, "ANO", missing),
                      date1 = Column(table, "DATA_PARC1", missing), value1 = Column(table, "VALOR_PARC1", missing),
                      date2 = Column(table, "DATA_PARC2", missing), value2 = Column(table, "VALOR_PARC2", missing),
                      inss = Column(table, "INSS", missing), irrf = Column(table, "IRRF", missing);
    if (missing) return paid;
    for (const Row& row : table.rows) {
        if (row[idDom].IsNull() || row[ano].IsNull()) continue;
        if (row[idDom].AsInteger() != context.selection.CurrentEmployee || row[ano].AsInteger() != year) continue;
        // The first row of the key decides, as a locate by "ID_DOM;ANO" would.
        if (!paid.firstWithVacation && !row[date1].IsNull()) {
            paid.first = row[value1].IsNull() ? Money() : row[value1].AsMoney();
            paid.firstDate = DateOnly(row[date1].AsDate());
        }
        if (!row[date2].IsNull()) {
            paid.second = row[value2].IsNull() ? Money() : row[value2].AsMoney();
            paid.secondDate = DateOnly(row[date2].AsDate());
            paid.inssWithheld = row[inss].IsNull() ? Money() : row[inss].AsMoney();
            paid.irrfWithheld = row[irrf].IsNull() ? Money() : row[irrf].AsMoney();
        }
        break;
    }
    return paid;
}

std::string LateInstalmentQuestion(int instalment, DateTime date, DateTime separation)
{
    return std::string(instalment == 1 ? "A primeira" : "A segunda") + " parcela do décimo terceiro salário de "
           + std::to_string(YearOf(date)) + " está registrada com a data " + DateText(date)
           + ", depois do afastamento (" + DateText(separation) + ").\n\n"
           + "Essa parcela já foi paga?\n"
           + "(Sim: ela é descontada na rescisão. Não: a rescisão paga o décimo terceiro sem descontá-la.)";
}

std::set<int> SettleVacationsAfter(AppContext& context, DateTime separation)
{
    std::set<int> freed;
    for (const BookedVacation& vacation : VacationsBeginningAfter(context, separation)) {
        freed.insert(vacation.id);
        if (context.messages.AskMsg(BookedVacationQuestion(vacation, separation), "SN") != kAnswerYes) continue;
        std::string message;
        if (!CancelBookedVacation(context, vacation.id, message)) context.messages.ShowMsg(message);
    }
    return freed;
}

ThirteenthPaidBefore SettleThirteenthInstalments(AppContext& context, int year, DateTime separation)
{
    ThirteenthPaidBefore paid = RecordedThirteenthInstalments(context, year);
    const DateTime day = DateOnly(separation);
    if (paid.firstDate > day && context.messages.AskMsg(LateInstalmentQuestion(1, paid.firstDate, day), "SN") != kAnswerYes) {
        paid.first = Money();
        paid.firstDate = 0;
        paid.firstWithVacation = false;
    }
    if (paid.secondDate > day && context.messages.AskMsg(LateInstalmentQuestion(2, paid.secondDate, day), "SN") != kAnswerYes) {
        paid.second = paid.inssWithheld = paid.irrfWithheld = Money();
        paid.secondDate = 0;
    }
    return paid;
}

}  // namespace kelvora
