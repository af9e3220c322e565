#include "fgts/GfipGuide.h"

#include <functional>
#include <optional>

#include "app/AppContext.h"
#include "common/DocumentNumbers.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "common/TaxCalculations.h"
#include "documents/PlaceholderValue.h"
#include "fgts/EmployeeSheetTaxes.h"
#include "fgts/SheetRows.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

// A value of a row by field name; null when the table lacks the field.
class RowReader {
public:
    RowReader(const Table& table, const Row& row) : table_(table), row_(row) {}
    Value operator[](std::string_view field) const
    {
        const int index = table_.FieldIndex(field);
        return index < 0 ? Value() : row_[index];
    }

private:
    const Table& table_;
    const Row& row_;
};

// The first row of `table`, in stored order, that `test` accepts.
std::optional<RowReader> FirstRow(const Table& table, const std::function<bool(const RowReader&)>& test)
{
    for (const Row& row : table.rows) {
        RowReader reader(table, row);
        if (test(reader)) return reader;
    }
    return std::nullopt;
}

bool InCompetence(const Value& date, const GfipCompetence& competence)
{
    return !date.IsNull() && CompetenceKey(date.AsDate()) == competence.key;
}

// One row of the guide from the line template; without an employee, a blank row.
std::string GfipRow(const std::string& lineTemplate, AppContext* context, int employeeId,
                    const GfipEmployeeValues* values)
{
    std::string row = lineTemplate;
    if (!context || !values) {
        for (const char* token : {"{D_NITPIS}", "{D_Nome}", "{D_CTPS}", "{C_Admissao}", "{D_Nasc}", "{CX}",
                                  "{RemunSal}", "{Remun13}"})
            ReplacePlaceholder(row, token, PV::Data(""));
        return row;
    }
    const Table& employees = context->DM.tblDOM.Data();
    const Table& contracts = context->DM.tblCONTRATO.Data();
    const auto employee = FirstRow(employees, [&](const RowReader& r) { return r["ID"].AsInteger() == employeeId; });
    const auto contract =
        FirstRow(contracts, [&](const RowReader& r) { return r["ID_DOM"].AsInteger() == employeeId; });
    const auto text = [&](const char* field) { return employee ? (*employee)[field].AsText() : std::string(); };
    const std::string nit = text("NIT").empty() ? text("PIS_PASEP") : text("NIT");
    ReplacePlaceholder(row, "{CX}", PV::Data("6"));  // the category of a household worker
    ReplacePlaceholder(row, "{D_NITPIS}", PV::Html(FormatNIT(nit)));
    ReplacePlaceholder(row, "{D_Nome}", PV::Data(text("NOME")));
    ReplacePlaceholder(row, "{D_CTPS}", PV::Data(text("CTPS") + "/" + text("CTPS_SERIE")));
    ReplacePlaceholder(row, "{C_Admissao}", PV::Data(contract ? DateOrBlank((*contract)["ADMISSAO"].AsDate()) : ""));
    ReplacePlaceholder(row, "{D_Nasc}", PV::Data(employee ? DateOrBlank((*employee)["DATANASC"].AsDate()) : ""));
    ReplacePlaceholder(row, "{RemunSal}", PV::Data(MoneyText(values->fgtsBase)));
    ReplacePlaceholder(row, "{Remun13}", PV::Data(MoneyText(values->thirteenth)));
    return row;
}

}  // namespace

GfipEmployeeValues GfipValuesOf(AppContext& context, int employeeId, const GfipCompetence& competence,
                                const MonthLaw& law)
{
    GfipEmployeeValues v;
    const Cursor& folha = context.DM.tblFOLHA;
    const auto psal = FindSheetRow(folha, employeeId, competence.key, "PSAL");
    const auto dprv = FindSheetRow(folha, employeeId, competence.key, "DPRV");
    const bool deducted = dprv && dprv->param2 != kEmployerPaysEmployeeINSS;
    const bool stored = psal && psal->inssTotal && dprv && dprv->inssTotal && deducted;
    std::optional<PayTaxes> taxes;
    if (!stored) taxes = StoredSheetTaxes(context, employeeId, competence.year, competence.month);
    v.recalculated = taxes.has_value();
    const auto take = [&](const std::optional<Money>& storedValue, Money PayTaxes::*computed) {
        if (storedValue) return *storedValue;
        return taxes ? (*taxes).*computed : Money();
    };
    v.fgtsBase = take(psal ? psal->inssTotal : std::nullopt, &PayTaxes::fgtsBase);
    v.employeeINSS = take(deducted ? std::optional<Money>(dprv->valor) : std::nullopt, &PayTaxes::employeeINSS);
    v.totalINSS = take(dprv ? dprv->inssTotal : std::nullopt, &PayTaxes::totalINSS);

    Money advanceWithVacation;
    const auto vacation = FirstRow(context.DM.tblFERIAS.Data(), [&](const RowReader& r) {
        return r["ID_DOM"].AsInteger() == employeeId && InCompetence(r["DATAINI"], competence);
    });
    if (vacation) {
        v.vacationINSS = (*vacation)["INSS"].AsMoney();
        if ((*vacation)["COM_AD13"].AsText() == "S") advanceWithVacation = (*vacation)["ADIANT13"].AsMoney();
    }

    const auto thirteenth = FirstRow(context.DM.tblDECTERC.Data(), [&](const RowReader& r) {
        return r["ID_DOM"].AsInteger() == employeeId && r["ANO"].AsInteger() == competence.year;
    });
    if (advanceWithVacation > Money()) {
        v.thirteenth = advanceWithVacation;
    } else if (thirteenth && InCompetence((*thirteenth)["DATA_PARC1"], competence)) {
        v.thirteenth = (*thirteenth)["VALOR_PARC1"].AsMoney();
    }
    if (thirteenth && InCompetence((*thirteenth)["DATA_PARC2"], competence))
        v.thirteenth += (*thirteenth)["VALOR_PARC2"].AsMoney();

    // The contributions on the thirteenth stop at the ceiling; the FGTS on it does not.
    Money capped = v.thirteenth;
    v.thirteenthEmployeeINSS = INSSValue(law.tables, capped);
    v.thirteenthEmployerINSS = CentRoundedProduct(law.rules.employerINSS, capped);
    return v;
}

GfipGuide BuildGfip(AppContext& context, const std::string& lineTemplate, const std::vector<GfipEntry>& entries,
                    const GfipCompetence& competence, const MonthLaw& law)
{
    GfipGuide guide;
    for (std::size_t position = 0; position < static_cast<std::size_t>(kGfipRows); ++position) {
        if (position >= entries.size()) {
            guide.block += GfipRow(lineTemplate, nullptr, 0, nullptr);
            continue;
        }
        const GfipEntry& entry = entries[position];
        if (!entry.checked) continue;
        if (entry.employeeId == 0 || !HasPaySheet(context.DM.tblFOLHA, entry.employeeId, competence.key)) {
            guide.missingSheets.push_back(entry.text);
            continue;
        }
        const GfipEmployeeValues values = GfipValuesOf(context, entry.employeeId, competence, law);
        guide.block += GfipRow(lineTemplate, &context, entry.employeeId, &values);
        guide.totals.deducted += values.employeeINSS + values.thirteenthEmployeeINSS + values.vacationINSS;
        guide.totals.dueToINSS += values.totalINSS + values.thirteenthEmployerINSS;
        guide.totals.salaries += values.fgtsBase;
        guide.totals.thirteenths += values.thirteenth;
    }
    for (std::size_t position = kGfipRows; position < entries.size(); ++position)
        if (entries[position].checked) guide.leftOut.push_back(entries[position].text);
    guide.totals.fgts = CentRoundedProduct(law.rules.fgts, guide.totals.salaries + guide.totals.thirteenths);
    return guide;
}

void FillGfip(DocumentLines& lines, const std::string& competenceText, const GfipGuide& guide)
{
    const GfipTotals& t = guide.totals;
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Compet}", PV::Data(competenceText));
    ReplacePlaceholder(text, "{PER}", PV::Data(""));
    ReplacePlaceholder(text, "{BLOCO}", PV::Html(guide.block));
    ReplacePlaceholder(text, "{CDE}", PV::Data(MoneyText(t.deducted)));
    ReplacePlaceholder(text, "{VDPS}", PV::Data(MoneyText(t.dueToINSS)));
    ReplacePlaceholder(text, "{SOMA}", PV::Data(MoneyText(t.deducted + t.dueToINSS)));
    ReplacePlaceholder(text, "{SOMA2}", PV::Data(MoneyText(t.salaries)));
    ReplacePlaceholder(text, "{SOMA3}", PV::Data(MoneyText(t.thirteenths)));
    ReplacePlaceholder(text, "{REM+13}", PV::Data(MoneyText(t.salaries + t.thirteenths)));
    ReplacePlaceholder(text, "{TOTAL}", PV::Data(MoneyText(t.fgts)));
    for (const char* token : {"{SM4}", "{Md}", "{Mc}"}) ReplacePlaceholder(text, token, PV::Data(""));
    lines = SplitLines(text);
}

std::string LeftOutMessage(const std::vector<std::string>& names)
{
    std::string text = "A GFIP tem lugar para " + std::to_string(kGfipRows)
                       + " empregados e estes não entraram nesta guia:\n";
    for (const std::string& name : names) text += "\n" + name;
    text += "\n\nEmita outra guia do mesmo mês só com eles (desmarque os que já saíram nesta).";
    return text;
}

void ReportGfipOmissions(AppContext& context, const GfipGuide& guide)
{
    if (!guide.missingSheets.empty()) {
        std::string list;
        for (const std::string& name : guide.missingSheets) list += "\n" + name;
        context.messages.PlainMessage(kMissingSheetsHeading + list);
    }
    if (!guide.leftOut.empty()) context.messages.ShowMsg(LeftOutMessage(guide.leftOut));
}

}  // namespace kelvora
