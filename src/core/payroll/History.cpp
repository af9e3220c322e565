#include "payroll/History.h"

#include <charconv>

#include "app/AppContext.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "occurrences/OccurrenceScan.h"
#include "occurrences/OccurrenceTypes.h"
#include "termination/TerminationCodes.h"

namespace kelvora {

namespace {

constexpr int kNoticeDays = 30;

// CODMOTIVO as a number; 0 when it is not one.
int ReasonCode(const std::string& text)
{
    const std::string trimmed = Trim(text);
    if (const std::optional<int> lettered = ParseTerminationCode(trimmed); lettered && *lettered >= 100) return *lettered;
    int code = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), code);
    return error == std::errc() && end == trimmed.data() + trimmed.size() ? code : 0;
}

bool WithNotice(int code)
{
    return code == 11 || code == 21;
}

// The line of one occurrence, or nothing for a type the history does not list.
std::optional<HistoryEvent> OccurrenceEvent(const Cursor& row, const HistoryOptions& options)
{
    const std::string date = DateText(row.AsDate("DATA"));
    const std::string endText = row.IsNull("DATA_FIM") ? HtmlEscape("<N/I>") : DateText(row.AsDate("DATA_FIM"));
    const std::string periodEnd = "Data final: " + endText;
    switch (row.AsInteger("TIPO")) {
    case kSalaryChange:
        return HistoryEvent{date, "Alteração Salarial", "Novo salário: " + FormatMoneyN(row.AsMoney("VALOR"))};
    case kSalaryAdvance:
        if (!options.includeAdvances) return std::nullopt;
        return HistoryEvent{date, "Adiantamento (vale)", "Valor: " + FormatMoneyN(row.AsMoney("VALOR"))};
    case kUnjustifiedAbsence:
        if (!options.includeAbsences) return std::nullopt;
        return HistoryEvent{date, "Falta não justificada", "&nbsp;"};
    case kMaternityLeave:
        return HistoryEvent{date, "Afastamento por licença-maternidade", periodEnd};
    case kSicknessBenefit:
        return HistoryEvent{date, "Afastamento por auxílio-doença", periodEnd};
    case kMedicalCertificate:
        return HistoryEvent{date, "Afastamento por doença (com atestado médico)", periodEnd};
    case kVacation:
        return HistoryEvent{date, "Férias", periodEnd};
    default:
        return std::nullopt;
    }
}

}  // namespace

std::string TerminationReasonText(int code)
{
    switch (code) {
    case 11: case 12: case 90: return "Demissão sem justa causa";
    case 21: case 22: case 23: return "Demissão a pedido do empregado";
    case 30: return "Falecimento do empregado";
    case 40: return "Término do contrato de experiência";
    case 50: case 60: return "Rescisão antecipada do contrato";
    case 70: return "Aposentadoria";
    case 80: return "Demissão por justa causa";
    case termination_code::kAgreement: case termination_code::kIndirect: case termination_code::kMutualFault:
        return ReasonCaption(ReasonOfCode(code));
    default: return "";
    }
}

std::vector<HistoryEvent> HistoryEvents(AppContext& context, const HistoryOptions& options)
{
    std::vector<HistoryEvent> events;
    const Cursor& contract = context.DM.tblCONTRATO;
    const DateTime admission = contract.IsNull("ADMISSAO") ? 0 : DateOnly(contract.AsDate("ADMISSAO"));
    std::string admissionComplement = "Salário inicial: " + FormatMoneyN(contract.AsMoney("SALARIO"));
    if (contract.AsText("EXPERIENCIA") == "S")
        admissionComplement += "<br>Contrato por experiência pelo prazo de " + HtmlEscape(contract.AsText("PRAZO"));
    events.push_back({contract.IsNull("ADMISSAO") ? std::string() : DateText(admission), "Admissão",
                      admissionComplement});

    const Cursor& termination = context.DM.tblRESCISAO;
    const bool terminated = !termination.IsEmpty() && !termination.AsText("CODMOTIVO").empty();
    const int code = terminated ? ReasonCode(termination.AsText("CODMOTIVO")) : 0;
    const DateTime terminationDate = terminated ? DateOnly(termination.AsDate("DATA")) : 0;
    const DateTime cutOff = terminationDate + (WithNotice(code) ? kNoticeDays : 0);

    for (Cursor& rows = EmployeeOccurrences(context); !rows.Eof(); rows.Next()) {
        const DateTime date = rows.AsDate("DATA");
        if (date < admission) continue;
        if (terminated && date > cutOff) continue;
        if (std::optional<HistoryEvent> event = OccurrenceEvent(rows, options))
            events.push_back(std::move(*event));
    }

    if (terminated) {
        const std::string date = DateText(terminationDate);
        if (WithNotice(code)) events.push_back({date, "Aviso prévio", ""});
        events.push_back({date, TerminationReasonText(code), ""});
    }
    return events;
}

std::string HistoryLine(const std::string& lineTemplate, const HistoryEvent& event)
{
    std::string line = lineTemplate;
    ReplacePlaceholder(line, "{DATA}", PlaceholderValue::Data(event.date));
    ReplacePlaceholder(line, "{TIPO}", PlaceholderValue::Data(event.type));
    ReplacePlaceholder(line, "{COMPL}", PlaceholderValue::Html(event.complement));
    return line;
}

void FillHistory(DocumentLines& lines, const std::string& lineTemplate,
                 const std::vector<HistoryEvent>& events)
{
    std::string list;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) list += '\n';
        list += HistoryLine(lineTemplate, events[i]);
    }
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{RELACAO}", PlaceholderValue::Html(list));
    lines = SplitLines(text);
}

HistoryReport::HistoryReport(AppContext& context)
    : context_(context), state_(std::make_shared<State>())
{
    context.documents.RegisterFiller(kHistoryCode, [&context, state = state_](DocumentLines& lines) {
        FillHistory(lines, state->lineTemplate, HistoryEvents(context, state->options));
    });
}

DocumentService::Page HistoryReport::Preview()
{
    DocumentLines templateLines;
    DocumentService::Page page;
    if (!LoadDocumentLines(context_.Paths().TemplatesDir() / kHistoryLineTemplate, templateLines,
                           page.error))
        return page;
    state_->lineTemplate = JoinLines(templateLines);
    context_.documents.SetDocumentCode(kHistoryCode);
    return context_.documents.ShowDocument(kHistoryTemplate);
}

}  // namespace kelvora
