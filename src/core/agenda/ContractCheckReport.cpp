#include "agenda/ContractCheckReport.h"

#include <cstdio>

#include "agenda/Obligation.h"
#include "app/AppContext.h"
#include "common/Formats.h"
#include "common/HtmlEscape.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

std::string FindingRow(const Finding& f)
{
    return "<tr><td>" + HtmlEscape(f.employeeName) + "</td><td>" + HtmlEscape(f.what) + "</td><td>"
           + HtmlEscape(f.todo) + "</td><td><a href=\"" + TaskLink(f.task, f.employeeId) + "\">"
           + HtmlEscape(TaskCaption(f.task)) + "</a></td></tr>\n";
}

}  // namespace

std::string TaskCaption(int task)
{
    switch (task) {
    case kTaskContract: return "CONTRATAÇÃO DO EMPREGADO";
    case kTaskOccurrences: return "AFASTAMENTOS E OUTRAS OCORRÊNCIAS";
    case kTaskMonthlyPay: return "PAGAMENTOS MENSAIS";
    case kTaskVacations: return "FÉRIAS";
    case kTaskThirteenth: return "DÉCIMO-TERCEIRO SALÁRIO";
    case kTaskTermination: return "AVISO PRÉVIO E RESCISÃO DE CONTRATO";
    case kTaskSalaryChanges: return "ADIANTAMENTOS E ALTERAÇÕES SALARIAIS";
    case kTaskHistory: return "HISTÓRICO DE MOVIMENTAÇÕES";
    case kTaskFgts: return "FGTS - GUIAS E OPÇAO";
    default: return "";
    }
}

std::string TaskLink(int task, int employeeId)
{
    return "kelvora:tarefa/" + std::to_string(task) + "/" + std::to_string(employeeId);
}

bool ReadTaskLink(const std::string& link, int& task, int& employeeId)
{
    int t = 0, e = 0, used = 0;
    if (std::sscanf(link.c_str(), "kelvora:tarefa/%d/%d%n", &t, &e, &used) != 2) return false;
    if (used != static_cast<int>(link.size()) || TaskCaption(t).empty() || e <= 0) return false;
    task = t;
    employeeId = e;
    return true;
}

void FillContractCheckReport(DocumentLines& lines, const std::vector<Finding>& findings, DateTime today,
                             const std::string& scope)
{
    std::string rows;
    for (const Finding& f : findings) rows += FindingRow(f);
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Data}", PV::Data(DateText(today)));
    ReplacePlaceholder(text, "{Alcance}", PV::Data(scope));
    ReplacePlaceholder(text, "{LinhasConferencia}", PV::Html(rows));
    ReplacePlaceholder(text, "{Total}", PV::Data(findings.empty() ? std::string("Nada a acertar.")
                                                 : findings.size() == 1 ? std::string("1 item a acertar.")
                                                 : std::to_string(findings.size()) + " itens a acertar."));
    lines = SplitLines(text);
}

void RegisterContractCheckReport(AppContext& context, const std::vector<Finding>& findings, const std::string& scope)
{
    context.documents.RegisterFiller(kContractCheckCode, [&context, &findings, scope](DocumentLines& lines) {
        FillContractCheckReport(lines, findings, context.clock.Today(), scope);
    });
}

}  // namespace kelvora
