#pragma once

#include "app/AppPaths.h"
#include <set>
#include <string>
#include <vector>

#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxTables.h"

namespace kelvora::calc {

// The tax tables and rules of the law read as `paths` finds them, month by month, for the
// commands that fill a calculation's inputs from typed values. The files' problems are shown
// once, on standard error, through `messages`.
class CalcLaw {
public:
    CalcLaw(AppPaths paths, Messages& messages);

    TaxTables Tables(int year, int month) const;
    LawRules Rules(int year, int month) const;

private:
    void ShowOnce(const std::vector<TaxTableProblem>& problems) const;  // each problem's text once

    AppPaths paths_;
    Messages& messages_;
    Legislation law_;
    mutable std::set<std::string> shown_;
};

}  // namespace kelvora::calc
