#include "fgts/FgtsStatement.h"

#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "documents/PlaceholderValue.h"
#include "fgts/EmployeeSheetTaxes.h"
#include "payroll/PayStatements.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

std::string EmployeeHeading(const std::string& name)
{
    return "<tr bgcolor=\"#f2f2f2\"><td colspan=\"4\"><b>" + HtmlEscape(name) + "</b></td></tr>\n";
}

std::string SubtotalRow(Money value)
{
    return "<tr><td colspan=\"3\" align=\"right\">Subtotal do empregado</td><td align=\"right\"><b>"
           + FormatMoneyN(value) + "</b></td></tr>\n";
}

}  // namespace

std::string SingleGuideExplanation(const std::string& competenceText)
{
    return "A partir da competência 10/2015 o FGTS do empregado doméstico não é mais recolhido pela "
           "GFIP: ele faz parte do DAE do mês, a guia única emitida pelo eSocial, com a indenização "
           "compensatória.\n\nSerá mostrado o demonstrativo do FGTS de " + competenceText
           + " dos empregados selecionados, para conferir com o DAE.";
}

FgtsStatement BuildFgtsStatement(AppContext& context, const std::vector<GfipEntry>& entries,
                                 const GfipCompetence& competence)
{
    FgtsStatement statement;
    for (const GfipEntry& entry : entries) {
        if (!entry.checked) continue;
        const auto taxes = entry.employeeId == 0
                               ? std::nullopt
                               : StoredSheetTaxes(context, entry.employeeId, competence.year, competence.month);
        if (!taxes) {
            statement.missingSheets.push_back(entry.text);
            continue;
        }
        statement.rows += EmployeeHeading(entry.text);
        statement.rows += GuidePartRows(FgtsGuideParts(*taxes));
        statement.rows += SubtotalRow(taxes->fgtsDeposit + taxes->fgtsIndemnity);
        statement.fgts += taxes->fgtsDeposit;
        statement.indemnity += taxes->fgtsIndemnity;
    }
    return statement;
}

void FillFgtsStatement(DocumentLines& lines, const FgtsStatement& statement, const GfipCompetence& competence,
                       DateTime dueDate)
{
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Compet}", PV::Data(competence.text));
    ReplacePlaceholder(text, "{Vencimento}", PV::Data(DateText(dueDate)));
    ReplacePlaceholder(text, "{LinhasFGTS}", PV::Html(statement.rows));
    ReplacePlaceholder(text, "{TotalFGTS}", PV::Data(FormatMoneyN(statement.fgts)));
    ReplacePlaceholder(text, "{TotalIndenizacao}", PV::Data(FormatMoneyN(statement.indemnity)));
    ReplacePlaceholder(text, "{TotalGeral}", PV::Data(FormatMoneyN(statement.fgts + statement.indemnity)));
    lines = SplitLines(text);
}

}  // namespace kelvora
