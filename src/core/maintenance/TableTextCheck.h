#pragma once

#include <string>
#include <vector>

#include "common/TaxTablesLoader.h"
#include "maintenance/FigureChanges.h"
#include "maintenance/UpdatableFiles.h"

namespace kelvora {

// What a new table or rules file would change, and whether the program can use it.
struct TableTextCheck {
    std::vector<TaxTableProblem> problems;  // empty when the text loads cleanly and covers every
                                            // month the installed one covers
    std::vector<FigureChange> changes;      // the periods whose figures change; empty when every
                                            // month would compute as before
    bool compared = false;                  // the installed text had data lines to compare with

    bool Loads() const { return problems.empty(); }
    // The changes of periods that begin before the current month; none when nothing was installed.
    std::vector<FigureChange> PastChanges() const;
};

// Checks `newText` (UTF-8) with the program's own loaders before it may replace `installedText`
// (UTF-8; empty when nothing is installed): it must begin with "# Kelvora"; every data line of a
// tax table must load on its own (a month key, readable amounts and rates, at most ten brackets,
// limits rising), no two lines may share a key, and one line must be in force in `currentMonth`
// ("yyyy-mm"); the rules file must give no problem to Legislation::FromText. The two texts are
// then compared by what each month would compute, whatever the order of their lines; a month the
// installed text gives figures for and the new one does not is a problem.
TableTextCheck CheckTableText(UpdatableFile kind, const std::string& newText,
                              const std::string& installedText, const std::string& currentMonth);

}  // namespace kelvora
