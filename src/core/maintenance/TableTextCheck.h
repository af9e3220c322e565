#pragma once

#include <string>
#include <vector>

#include "common/TaxTablesLoader.h"
#include "maintenance/UpdatableFiles.h"

namespace kelvora {

// What a new table or rules file would change, and whether the program can use it.
struct TableTextCheck {
    std::vector<TaxTableProblem> problems;  // empty when the text loads cleanly
    std::vector<std::string> added;         // data lines of the new text the installed one lacks
    std::vector<std::string> removed;       // data lines of the installed text the new one lacks
    std::vector<std::string> pastChanges;   // of those, the lines of months before the current
                                            // one, "+ " (new) or "- " (gone) in front; empty
                                            // when nothing was installed

    bool Loads() const { return problems.empty(); }
};

// Checks `newText` (UTF-8) with the program's own loaders before it may replace `installedText`
// (UTF-8; empty when nothing is installed): it must begin with "# Kelvora"; every data line of a
// tax table must load on its own (a month key, readable amounts and rates, at most ten brackets,
// limits rising) and one line must be in force in `currentMonth` ("yyyy-mm"); the rules file must
// give no problem to Legislation::FromText. Lines are compared by their text, blanks at the ends
// left out; comment lines ("#") and blank lines are not compared.
TableTextCheck CheckTableText(UpdatableFile kind, const std::string& newText,
                              const std::string& installedText, const std::string& currentMonth);

// The month ("yyyy-mm") a data line applies from: its key, up to the first "|" and ";"; empty when
// the key does not begin with a month.
std::string LineMonth(const std::string& line);

}  // namespace kelvora
