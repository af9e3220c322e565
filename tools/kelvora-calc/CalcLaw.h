#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxTables.h"

namespace kelvora::calc {

// The tax tables and rules of the law read from a configuration folder, month by month, for the
// commands that fill a calculation's inputs from typed values. The files' problems are shown
// once, on standard error, through `messages`.
class CalcLaw {
public:
    CalcLaw(std::filesystem::path confFolder, Messages& messages);

    TaxTables Tables(int year, int month) const;
    LawRules Rules(int year, int month) const;

private:
    void ShowOnce(const std::vector<TaxTableProblem>& problems) const;  // each problem's text once

    std::filesystem::path conf_;
    Messages& messages_;
    Legislation law_;
    mutable std::set<std::string> shown_;
};

}  // namespace kelvora::calc
