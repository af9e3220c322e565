#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "documents/DocumentService.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

class AppContext;

// The financial and labour history of the current employee's contract (window TfHistorico): one
// dated line per event, each made from the line template "modelos\linhahistorico.dat" (with
// "{DATA}", "{TIPO}" and "{COMPL}"), put in place of "{RELACAO}" of "modelos\Historico.html".

inline constexpr const char* kHistoryCode = "HST";

// The two check boxes of the window, both checked at start.
struct HistoryOptions {
    bool includeAbsences = true;  // cbFaltas "Incluir faltas não justificadas"
    bool includeAdvances = true;  // cbVales "Incluir adiantamentos (vales)"
};

// One line of the history.
struct HistoryEvent {
    std::string date;        // "{DATA}": "dd/mm/yyyy" (escaped when inserted)
    std::string type;        // "{TIPO}": "Admissão", "Férias"... (escaped when inserted)
    std::string complement;  // "{COMPL}": HTML, its data parts already escaped ("&nbsp;", "<br>")
};

// The events in order: the admission, the occurrences of the employee from the admission on (up
// to the cut-off when the contract is terminated: the termination date, 30 days later for the
// reason codes 11 and 21), then for codes 11 and 21 "Aviso prévio" and the termination itself.
std::vector<HistoryEvent> HistoryEvents(AppContext& context, const HistoryOptions& options);

// "{TIPO}" of the termination line for a reason code; empty for an unknown code.
std::string TerminationReasonText(int code);

// One line: the template with its three placeholders replaced, every occurrence of each.
std::string HistoryLine(const std::string& lineTemplate, const HistoryEvent& event);

// Replaces "{RELACAO}" with the lines, one per event, joined by line breaks.
void FillHistory(DocumentLines& lines, const std::string& lineTemplate,
                 const std::vector<HistoryEvent>& events);

// The window's state and its "HST" filler. The filler is registered with the context's documents
// on construction and keeps what it needs alive by itself, so it never outlives its data.
class HistoryReport {
public:
    explicit HistoryReport(AppContext& context);

    HistoryOptions& Options() { return state_->options; }

    // "Visualizar": reads the line template whole, sets the code "HST" and prepares the page.
    // A line template that cannot be read gives a page that is not ok, with the reason.
    DocumentService::Page Preview();

private:
    struct State {
        HistoryOptions options;
        std::string lineTemplate;
    };
    AppContext& context_;
    std::shared_ptr<State> state_;
};

}  // namespace kelvora
