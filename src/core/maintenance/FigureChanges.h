#pragma once

#include <string>
#include <vector>

#include "maintenance/UpdatableFiles.h"

namespace kelvora {

// A period in which a new table or rules file gives other figures than the installed one.
struct FigureChange {
    std::string period;      // "01/2025 a 12/2025", "a partir de 04/2026"
    std::string what;        // the figures before and after, in Portuguese
    bool past = false;       // the period begins before the current month
    bool uncovered = false;  // the installed file gives figures there and the new one none

    std::string Text() const { return period + ": " + what; }
};

// Compares, month by month, what the tax table `kind` (INSS or IRPF) of each text would give to a
// calculation: the line in force, wherever it stands in its file, read with the program's loader.
// Texts are UTF-8. Adjacent months with the same change form one period.
std::vector<FigureChange> TaxFigureChanges(UpdatableFile kind, const std::string& installedText,
                                           const std::string& newText, const std::string& currentMonth);

// The same for the rules file: each name's value in force, day by day.
std::vector<FigureChange> RulesFigureChanges(const std::string& installedText, const std::string& newText,
                                             const std::string& currentMonth);

// The month ("yyyy-mm") a data line applies from: its key, up to the first "|" and ";"; empty when
// the key does not begin with a month.
std::string LineMonth(const std::string& line);

}  // namespace kelvora
