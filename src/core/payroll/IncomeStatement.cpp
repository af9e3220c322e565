#include "payroll/IncomeStatement.h"

#include <algorithm>
#include <functional>

#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "data/TDM.h"
#include "documents/DocumentService.h"
#include "documents/PlaceholderValue.h"
#include "fgts/SheetRows.h"
#include "payroll/ExtraPayLines.h"
#include "payroll/PaySheetStore.h"

namespace kelvora {

namespace {

// The value of `field` in `row` of `table`; a null value when the table lacks the field.
Value FieldOf(const Table& table, const Row& row, const char* field)
{
    const int index = table.FieldIndex(field);
    return index < 0 ? Value() : row[static_cast<std::size_t>(index)];
}

// Every row of `table` belonging to employee `employeeId`.
void ForEmployeeRows(const Table& table, int employeeId, const std::function<void(const Row&)>& visit)
{
    for (const Row& row : table.rows)
        if (FieldOf(table, row, "ID_DOM").AsInteger() == employeeId) visit(row);
}

Money SheetValue(const Cursor& folha, int employeeId, const std::string& key, const char* legend)
{
    const auto row = FindSheetRow(folha, employeeId, key, legend);
    return row ? row->valor : Money();
}

int MonthNumber(int year, int month)
{
    return year * 12 + month - 1;
}

}  // namespace

IncomeStatement BuildIncomeStatement(const TDM& dm, int employeeId, int year, DateTime today)
{
    IncomeStatement s;
    s.year = year;
    for (const Row& row : dm.tblDOM.Data().rows)
        if (FieldOf(dm.tblDOM.Data(), row, "ID").AsInteger() == employeeId)
            s.dependants = FieldOf(dm.tblDOM.Data(), row, "NUM_DEP").AsInteger();

    // The contract's months: from the admission to the termination, and never after today.
    int first = MonthNumber(year, 1);
    int last = std::min(MonthNumber(year, 12), MonthNumber(YearOf(today), MonthOf(today)));
    bool contract = false;
    ForEmployeeRows(dm.tblCONTRATO.Data(), employeeId, [&](const Row& row) {
        const Value admission = FieldOf(dm.tblCONTRATO.Data(), row, "ADMISSAO");
        if (admission.IsNull()) return;
        contract = true;
        first = std::max(first, MonthNumber(YearOf(admission.AsDate()), MonthOf(admission.AsDate())));
    });
    ForEmployeeRows(dm.tblRESCISAO.Data(), employeeId, [&](const Row& row) {
        const Table& table = dm.tblRESCISAO.Data();
        const Value date = FieldOf(table, row, "DATA");
        if (date.IsNull()) return;
        const DateTime day = date.AsDate();
        // The termination's own amounts are not stored with its record: the months end there.
        last = std::min(last, MonthNumber(YearOf(day), MonthOf(day)));
    });

    const Cursor& folha = dm.tblFOLHA;
    for (int month = 1; month <= 12; ++month) {
        IncomeStatementMonth& m = s.months[static_cast<std::size_t>(month)];
        const std::string key = CompetenceKey(year, month);
        const int number = MonthNumber(year, month);
        m.inContract = contract && number >= first && number <= last;
        m.sheetStored = HasPaySheet(folha, employeeId, key);
        if (!m.sheetStored) {
            if (m.inContract) s.monthsWithoutSheet.push_back(month);
            continue;
        }
        m.income = SheetValue(folha, employeeId, key, "PSAL") + SheetValue(folha, employeeId, key, "PDFR")
                   + SheetValue(folha, employeeId, key, "PATM") - SheetValue(folha, employeeId, key, "DFLT");
        for (const WorkTimeRowCode& code : kWorkTimeRowCodes) {
            const Money value = SheetValue(folha, employeeId, key, code.code);
            m.income += code.credit ? value : -value;
        }
        m.inss = SheetValue(folha, employeeId, key, "DPRV");
        m.irrf = SheetValue(folha, employeeId, key, "DIRP");
        m.familyAllowance = SheetValue(folha, employeeId, key, kFamilyAllowanceLegend);
        s.monthlyIncome += m.income;
        s.officialPension += m.inss;
        s.irrfWithheld += m.irrf;
        s.familyAllowance += m.familyAllowance;
    }

    ForEmployeeRows(dm.tblFERIAS.Data(), employeeId, [&](const Row& row) {
        const Table& table = dm.tblFERIAS.Data();
        const Value start = FieldOf(table, row, "DATAINI");
        if (start.IsNull() || YearOf(start.AsDate()) != year) return;
        s.vacationIncome += FieldOf(table, row, "FERIAS").AsMoney() + FieldOf(table, row, "DOBRO").AsMoney()
                            + FieldOf(table, row, "UMTERCO").AsMoney();
        s.abonoPecuniario += FieldOf(table, row, "ABONO").AsMoney();
        s.officialPension += FieldOf(table, row, "INSS").AsMoney();
        s.irrfWithheld += FieldOf(table, row, "IRPF").AsMoney();
    });

    ForEmployeeRows(dm.tblDECTERC.Data(), employeeId, [&](const Row& row) {
        const Table& table = dm.tblDECTERC.Data();
        if (FieldOf(table, row, "ANO").AsInteger() != year) return;
        s.thirteenth += FieldOf(table, row, "BRUTO").AsMoney();
        s.thirteenthINSS += FieldOf(table, row, "INSS").AsMoney();
        s.thirteenthIRRF += FieldOf(table, row, "IRRF").AsMoney();
    });
    return s;
}

void AddTerminationIncome(IncomeStatement& s, const TerminationIncome& t)
{
    if (t.separation <= 0 || YearOf(t.separation) != s.year) return;
    const int month = MonthOf(t.separation);
    IncomeStatementMonth& m = s.months[static_cast<std::size_t>(month)];
    m.termination = true;
    m.income += t.taxable;
    m.inss += t.inss;
    m.irrf += t.irrf;
    m.familyAllowance += t.familyAllowance;
    std::erase(s.monthsWithoutSheet, month);
    s.monthlyIncome += t.taxable;
    s.officialPension += t.inss;
    s.irrfWithheld += t.irrf;
    s.familyAllowance += t.familyAllowance;
    s.indemnities += t.indemnities;
    s.thirteenth = t.thirteenth;
    s.thirteenthINSS = t.thirteenthINSS;
    s.thirteenthIRRF = t.thirteenthIRRF;
}

std::string MissingSheetsWarning(const IncomeStatement& s)
{
    if (s.monthsWithoutSheet.empty()) return {};
    std::string months;
    for (std::size_t i = 0; i < s.monthsWithoutSheet.size(); ++i) {
        if (i > 0) months += i + 1 == s.monthsWithoutSheet.size() ? " e " : ", ";
        months += MonthYearText(s.monthsWithoutSheet[i], s.year);
    }
    return "Atenção: não há contracheque salvo para " + months
           + "; os valores desses meses não entram no comprovante.";
}

std::vector<std::pair<std::string, std::string>> IncomeStatementFields(const IncomeStatement& s)
{
    const auto money = [](Money m) { return FormatMoneyF(m); };
    std::string missing;
    for (int month : s.monthsWithoutSheet) missing += (missing.empty() ? "" : ",") + MonthYearText(month, s.year);
    return {
        {"ano", std::to_string(s.year)},
        {"rendimentos_tributaveis", money(s.TaxableIncome())},
        {"rendimentos_mensais", money(s.monthlyIncome)},
        {"rendimentos_ferias", money(s.vacationIncome)},
        {"inss", money(s.officialPension)},
        {"dependentes", std::to_string(s.dependants)},
        {"irrf", money(s.irrfWithheld)},
        {"salario_familia", money(s.familyAllowance)},
        {"abono_pecuniario", money(s.abonoPecuniario)},
        {"indenizacoes_rescisao", money(s.indemnities)},
        {"rendimentos_isentos", money(s.ExemptIncome())},
        {"decimo_terceiro", money(s.thirteenth)},
        {"decimo_terceiro_inss", money(s.thirteenthINSS)},
        {"decimo_terceiro_irrf", money(s.thirteenthIRRF)},
        {"meses_sem_contracheque", missing},
    };
}

void FillIncomeStatement(DocumentLines& lines, const IncomeStatement& s, DateTime today)
{
    using PV = PlaceholderValue;
    const auto money = [](Money m) { return PV::Data(FormatMoneyN(m)); };
    std::string rows;
    for (int month = 1; month <= 12; ++month) {
        const IncomeStatementMonth& m = s.months[static_cast<std::size_t>(month)];
        if (!m.sheetStored && !m.inContract && !m.termination) continue;
        const auto cell = [](const std::string& text) { return "<td align=\"right\">" + text + "</td>"; };
        rows += "<tr><td>" + MonthYearText(month, s.year) + (m.termination ? " (rescisão)" : "") + "</td>";
        if (m.sheetStored || m.termination)
            rows += cell(FormatMoneyN(m.income)) + cell(FormatMoneyN(m.inss)) + cell(FormatMoneyN(m.irrf))
                    + cell(FormatMoneyN(m.familyAllowance)) + "</tr>\n";
        else
            rows += "<td colspan=\"4\" align=\"center\"><i>sem contracheque salvo</i></td></tr>\n";
    }
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Ano}", PV::Data(std::to_string(s.year)));
    ReplacePlaceholder(text, "{AnoExercicio}", PV::Data(std::to_string(s.year + 1)));
    ReplacePlaceholder(text, "{Rend}", money(s.TaxableIncome()));
    ReplacePlaceholder(text, "{Prev}", money(s.officialPension));
    ReplacePlaceholder(text, "{IRRF}", money(s.irrfWithheld));
    ReplacePlaceholder(text, "{Dependentes}", PV::Data(std::to_string(s.dependants)));
    ReplacePlaceholder(text, "{SalFam}", money(s.familyAllowance));
    ReplacePlaceholder(text, "{Abono}", money(s.abonoPecuniario));
    ReplacePlaceholder(text, "{Indenizacoes}", money(s.indemnities));
    ReplacePlaceholder(text, "{Isentos}", money(s.ExemptIncome()));
    ReplacePlaceholder(text, "{Decimo}", money(s.thirteenth));
    ReplacePlaceholder(text, "{DecimoINSS}", money(s.thirteenthINSS));
    ReplacePlaceholder(text, "{DecimoIRRF}", money(s.thirteenthIRRF));
    ReplacePlaceholder(text, "{Aviso}", PV::Data(MissingSheetsWarning(s)));
    ReplacePlaceholder(text, "{Meses}", PV::Html(rows));
    ReplacePlaceholder(text, "{DataEmissao}", PV::Data(LongDateText(today)));
    lines = SplitLines(text);
}

void RegisterIncomeStatementFiller(DocumentService& documents, IncomeStatement statement, DateTime today)
{
    documents.RegisterFiller(kIncomeStatementCode, [statement = std::move(statement), today](DocumentLines& lines) {
        FillIncomeStatement(lines, statement, today);
    });
}

}  // namespace kelvora
