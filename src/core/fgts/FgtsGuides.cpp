#include "fgts/FgtsGuides.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "fgts/FgtsStatement.h"
#include "fgts/GfipGuide.h"

namespace kelvora {

FgtsGuides::FgtsGuides(AppContext& context) : context_(context), state_(std::make_shared<State>())
{
    context.documents.RegisterFiller(kGfipCode, [&context, state = state_](DocumentLines& lines) {
        const GfipGuide guide = BuildGfip(context, state->lineTemplate, state->selection.entries,
                                          state->selection.competence, state->law);
        FillGfip(lines, state->selection.competence.text, guide);
        ReportGfipOmissions(context, guide);
    });
    context.documents.RegisterFiller(kFgtsStatementCode, [&context, state = state_](DocumentLines& lines) {
        const GfipCompetence& competence = state->selection.competence;
        const FgtsStatement statement = BuildFgtsStatement(context, state->selection.entries, competence);
        FillFgtsStatement(lines, statement, competence,
                          state->law.rules.GuideDueDate(competence.year, competence.month));
        if (!statement.missingSheets.empty()) {
            std::string list;
            for (const std::string& name : statement.missingSheets) list += "\n" + name;
            context.messages.PlainMessage(kMissingSheetsHeading + list);
        }
    });
}

std::optional<FgtsGuides::Selection> FgtsGuides::Begin(const std::string& competenceText)
{
    context_.guideCompetence = competenceText;
    const auto competence = ParseGfipCompetence(competenceText);
    if (!competence) {
        context_.messages.ShowMsg(kMalformedCompetenceMessage);
        return std::nullopt;
    }
    const LawRules rules = ReadMonthLaw(context_, competence->year, competence->month).rules;
    Selection selection;
    selection.competence = *competence;
    selection.singleGuide = rules.SingleGuide();
    if (selection.singleGuide) context_.messages.ShowMsg(SingleGuideExplanation(competence->text));
    selection.entries = GfipSelectionList(context_.DM, *competence, rules);
    return selection;
}

FgtsGuides::Issue FgtsGuides::Prepare(const Selection& selection)
{
    Issue issue;
    const bool anyChecked = std::any_of(selection.entries.begin(), selection.entries.end(),
                                        [](const GfipEntry& entry) { return entry.checked; });
    if (!anyChecked) return issue;
    if (!selection.singleGuide) {
        DocumentLines lineTemplate;
        if (!LoadDocumentLines(context_.Paths().TemplatesDir() / kGfipLineTemplate, lineTemplate, issue.error))
            return issue;
        state_->lineTemplate = JoinLines(lineTemplate);
    }
    state_->selection = selection;
    // The guide's figures are read with the tables and law of its month.
    state_->law = ReadMonthLaw(context_, selection.competence.year, selection.competence.month);
    context_.documents.SetDocumentCode(selection.singleGuide ? kFgtsStatementCode : kGfipCode);
    context_.documents.SetDocumentName((selection.singleGuide ? "Demonstrativo do FGTS " : "GFIP ")
                                       + selection.competence.key);
    issue.templatePath = selection.singleGuide ? kFgtsStatementTemplate : kGfipTemplate;
    return issue;
}

}  // namespace kelvora
