#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora::calc {

// The options of one command: "--name value" pairs and bare flags ("--csv").
class CalcArguments {
public:
    // Reads argv from `first`; `flags` are the options without a value. False with `error` set
    // for an unknown option, a missing value or a repeated option.
    bool Parse(int argc, char** argv, int first, const std::vector<std::string>& valued,
               const std::vector<std::string>& flags, std::string& error);

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    const std::string& Text(const std::string& name) const { return values_.at(name); }

private:
    std::map<std::string, std::string> values_;
};

// "2026-03" → year and month; false for anything else ("2026-13", "26-03").
bool ReadMonth(const std::string& text, int& year, int& month);
// "3000,00", "3.000,00", "3000" → money above zero, in whole cents; false for anything else
// ("2000,005").
bool ReadSalary(const std::string& text, Money& salary);
// A whole number from 0 to `max`.
bool ReadCount(const std::string& text, int max, int& count);
// "2025-07-07" → the date (from 1950 on); false for anything else.
bool ReadDate(const std::string& text, DateTime& date);

}  // namespace kelvora::calc
