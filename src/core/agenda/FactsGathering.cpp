#include "agenda/FactsGathering.h"

#include <algorithm>
#include <functional>

#include "common/Formats.h"
#include "data/TDM.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/PayLines.h"
#include "payroll/PaySheetStore.h"
#include "termination/TerminationCodes.h"

namespace kelvora {

namespace {

// One row of a table, read by field name; a missing field reads as null.
class RowView {
public:
    RowView(const Table& table, const Row& row) : table_(table), row_(row) {}
    const Value& operator[](std::string_view name) const
    {
        static const Value kNull;
        const int index = table_.FieldIndex(name);
        return index < 0 ? kNull : row_[static_cast<std::size_t>(index)];
    }

private:
    const Table& table_;
    const Row& row_;
};

void ForEachRow(const Cursor& cursor, const std::function<void(const RowView&)>& visit)
{
    const Table& table = cursor.Data();
    for (const Row& row : table.rows) visit(RowView(table, row));
}

DateTime DateOf(const Value& value) { return value.IsNull() ? 0 : DateOnly(value.AsDate()); }

// "2026-03" → year and month; false for anything else.
bool ReadCompetence(const std::string& key, int& year, int& month)
{
    if (key.size() != 7 || key[4] != '-') return false;
    try {
        year = std::stoi(key.substr(0, 4));
        month = std::stoi(key.substr(5, 2));
    } catch (...) {
        return false;
    }
    return month >= 1 && month <= 12;
}

}  // namespace

std::vector<EmployeeFacts> GatherEmployeeFacts(const TDM& dm)
{
    std::vector<EmployeeFacts> employees;
    ForEachRow(dm.tblDOM, [&](const RowView& row) {
        EmployeeFacts e;
        e.id = row["ID"].AsInteger();
        e.name = Trim(row["NOME"].AsText());
        if (e.id > 0) employees.push_back(std::move(e));
    });
    std::sort(employees.begin(), employees.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    const auto find = [&](const Value& idDom) -> EmployeeFacts* {
        const auto it = std::find_if(employees.begin(), employees.end(),
                                     [&](const EmployeeFacts& e) { return e.id == idDom.AsInteger(); });
        return it == employees.end() ? nullptr : &*it;
    };

    ForEachRow(dm.tblCONTRATO, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e) return;
        e->admission = DateOf(row["ADMISSAO"]);
        e->contractSalary = row["SALARIO"].AsMoney();
        e->weeklyHours = row["HORAS_SEMANA"].IsNull() ? 0 : row["HORAS_SEMANA"].AsFloat();
        e->hasFgtsOption = row["COM_FGTS"].AsText() == "S";
        e->fgtsOptionDate = DateOf(row["DATA_FGTS"]);
        e->experience = ParseExperienceTerm(row["EXPERIENCIA"].AsText(), row["PRAZO"].AsText());
    });
    ForEachRow(dm.tblOCORRENCIAS, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e) return;
        const int type = row["TIPO"].AsInteger();
        const DateTime start = DateOf(row["DATA"]);
        if (type == kSalaryChange) e->salaryChanges[start] = row["VALOR"].AsMoney();
        if (type == kMaternityLeave || type == kSicknessBenefit || type == kMedicalCertificate) {
            const DateTime end = DateOf(row["DATA_FIM"]);
            e->leaves.push_back(LeaveFact{type, start, end == 0 ? start : end});
        }
    });
    ForEachRow(dm.tblFERIAS, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e || row["PER_AQUIS"].IsNull()) return;
        e->vacations.push_back(VacationFact{row["PER_AQUIS"].AsInteger(), DateOf(row["DATAINI"]), row["DIAS"].AsInteger()});
    });
    ForEachRow(dm.tblDECTERC, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e) return;
        ThirteenthFact t;
        t.year = row["ANO"].AsInteger();
        t.firstPaid = DateOf(row["DATA_PARC1"]);
        t.firstWithVacation = row["EM_FERIAS"].AsText() == "S";
        t.secondPaid = DateOf(row["DATA_PARC2"]);
        e->thirteenths[t.year] = t;
        // The thirteenth's tax is withheld in December, with the second instalment.
        if (row["IRRF"].AsMoney() >= Money::FromCents(1)) e->incomeTaxYears.insert(t.year);
    });
    ForEachRow(dm.tblRESCISAO, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e) return;
        TerminationRecord record;
        record.code = ParseTerminationCode(row["CODMOTIVO"].AsText()).value_or(0);
        record.date = DateOf(row["DATA"]);
        record.paidNotice = row["COM_AVPREV"].AsText() == "S";
        if (record.code != 0 && record.date != 0) e->termination = record;
    });
    ForEachRow(dm.tblFOLHA, [&](const RowView& row) {
        EmployeeFacts* e = find(row["ID_DOM"]);
        if (!e) return;
        const std::string key = row["MES"].AsText();
        const std::string legend = Trim(row["LEGENDA"].AsText());
        int year = 0, month = 0;
        if (!ReadCompetence(key, year, month)) return;
        if (legend == kSheetMarkerLegend) e->sheets[key].salary = row["VALOR"].AsMoney();
        // A month's tax is withheld when its salary is paid, in the following month.
        if (legend == PayLineKindOf(kLineDIRP).code && row["VALOR"].AsMoney() >= Money::FromCents(1))
            e->incomeTaxYears.insert(month == 12 ? year + 1 : year);
    });
    return employees;
}

}  // namespace kelvora
