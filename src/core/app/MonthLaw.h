#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/AppPaths.h"
#include "common/DateTime.h"
#include "common/Legislation.h"
#include "common/TaxTables.h"

namespace kelvora {

class AppContext;

// Remembers which problems of the rules and tax-table files the user has been shown, so that a
// problem is shown once for each change of the files, not again at every recalculation.
class FileNotices {
public:
    // True the first time `text` is offered while the tax and rules files of `paths` are as they are now.
    bool FirstTime(const AppPaths& paths, const std::string& text);

private:
    std::set<std::pair<std::string, std::string>> shown_;  // (state of the files, text)
};

// The tax tables and the law of one competence month.
struct MonthLaw {
    TaxTables tables;
    LawRules rules;
    bool keyAccepted = false;  // false for a month the tables cannot hold (before 1950): no tables
};

// Reads the tax tables and the law of competence `month` of `year`, leaving the context's tables
// as they are; shows the files' problems (each once per change of the files).
MonthLaw ReadMonthLaw(AppContext& context, int year, int month);

// The whole rules file, for calculations that span many months, with the same showing of problems.
Legislation LoadLegislation(AppContext& context);

// The law in force on `day` (minimum age at an admission, minimum wage of a salary), with the
// same showing of problems.
LawRules LoadLawAt(AppContext& context, DateTime day);

}  // namespace kelvora
