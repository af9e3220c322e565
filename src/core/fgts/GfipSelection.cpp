#include "fgts/GfipSelection.h"

#include <algorithm>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "data/TDM.h"
#include "fgts/FgtsOption.h"
#include "fgts/GfipMonth.h"
#include "fgts/SheetRows.h"

namespace kelvora {

namespace {

// The NOME of the employee row `id`, or none.
const Row* EmployeeRow(const Table& employees, int id)
{
    const int idField = employees.FieldIndex("ID");
    for (const Row& row : employees.rows)
        if (row[idField].AsInteger() == id) return &row;
    return nullptr;
}

}  // namespace

std::vector<GfipEntry> GfipSelectionList(const TDM& dm, const GfipCompetence& competence, const LawRules& rules)
{
    std::vector<GfipEntry> entries;
    const Table& contracts = dm.tblCONTRATO.Data();
    const Table& employees = dm.tblDOM.Data();
    const int idDom = contracts.FieldIndex("ID_DOM");
    const int admissao = contracts.FieldIndex("ADMISSAO");
    const int comFgts = contracts.FieldIndex("COM_FGTS");
    const int dataFgts = contracts.FieldIndex("DATA_FGTS");
    const int nome = employees.FieldIndex("NOME");
    for (const Row& contract : contracts.rows) {
        const int id = contract[idDom].AsInteger();
        const Row* employee = EmployeeRow(employees, id);
        if (!employee) continue;
        GfipEntry entry;
        entry.text = (*employee)[nome].AsText();
        const bool admitted = competence.key >= CompetenceKey(contract[admissao].AsDate());
        if (admitted && FgtsCoversMonth(contract[comFgts].AsText(), contract[dataFgts].AsDate(), competence.year,
                                        competence.month, rules.fgtsMandatory)) {
            if (HasPaySheet(dm.tblFOLHA, id, competence.key)) {
                entry.employeeId = id;
                entry.enabled = true;
                entry.checked = true;
            } else {
                entry.text += kNoSheetSuffix;
            }
        }
        entries.push_back(std::move(entry));
    }
    // The list shows its entries in the order of their texts, letter case aside.
    std::stable_sort(entries.begin(), entries.end(), [](const GfipEntry& a, const GfipEntry& b) {
        return UpperCaseText(a.text) < UpperCaseText(b.text);
    });
    return entries;
}

}  // namespace kelvora
