#include "agenda/ContextCheck.h"

#include "agenda/FactsGathering.h"
#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "app/QuietContext.h"
#include "common/Formats.h"
#include "payroll/PayMonth.h"
#include "payroll/PaySheetStore.h"
#include "payroll/PayTaxes.h"

namespace kelvora {

namespace {

// Sheets older than this are not recomputed: claims on them lapse after five years (LC 150
// art. 43), and each recomputation reads the month's tables.
constexpr int kRedoLookBackMonths = 60;

// Recomputes the taxes of each recent stored sheet of the employee selected in the context and
// notes in `facts` those whose INSS or IRRF come out different now.
void CompareStoredSheets(AppContext& context, EmployeeFacts& facts)
{
    const std::string oldest = CompetenceKey(IncMonth(context.clock.Today(), -kRedoLookBackMonths));
    for (auto& [key, sheet] : facts.sheets) {
        if (key < oldest) continue;
        // A month whose recomputation needs a message (its tables missing, records at odds) is
        // the pay window's to show; the check does not judge it.
        const QuietContext quiet(context);
        const int year = std::stoi(key.substr(0, 4));
        const int month = std::stoi(key.substr(5, 2));
        PayMonth prepared = PrepareMonth(context, year, month);
        const StoredPaySheet stored = LoadPaySheet(context, key);
        if (!stored.stored) continue;
        // The working time as the sheet kept it: a changed time record is the pay window's to tell.
        prepared.workTime = stored.workTime;
        PayLines lines = stored.lines;
        // Not as a stored sheet: the December warning belongs to the pay window.
        CalculateTaxes(context, prepared, lines, stored.deductINSS, false);
        if (quiet.HeldBack() > 0) continue;
        sheet.recomputed = true;
        std::string difference;
        for (const auto& [line, name] : {std::pair{kLineDPRV, "INSS"}, std::pair{kLineDIRP, "IRRF"}}) {
            const Money before = stored.lines[line].value;
            const Money now = lines[line].value;
            if (before == now) continue;
            difference += (difference.empty() ? "" : "; ") + std::string(name) + " gravado " + FormatMoneyN(before)
                          + ", agora " + FormatMoneyN(now);
        }
        sheet.differs = !difference.empty();
        sheet.difference = difference;
    }
}

}  // namespace

std::vector<Finding> ContextContractCheck(AppContext& context, int employeeId)
{
    Selection& selection = context.selection;
    const int previous = selection.CurrentEmployee;
    const Legislation law = LoadLegislation(context);
    std::vector<Finding> findings;
    for (EmployeeFacts& facts : GatherEmployeeFacts(context.DM)) {
        if (employeeId != 0 && facts.id != employeeId) continue;
        selection.CurrentEmployee = facts.id;
        selection.PositionCurrentRows();
        CompareStoredSheets(context, facts);
        for (Finding& finding : CheckContract(facts, law, context.rates, context.clock.Today()))
            findings.push_back(std::move(finding));
    }
    selection.CurrentEmployee = previous;
    selection.PositionCurrentRows();
    return findings;
}

}  // namespace kelvora
