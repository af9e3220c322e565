#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Messages.h"
#include "common/Money.h"
#include "thirteenth/ThirteenthCalculation.h"

namespace kelvora {

// A thirteenth salary from typed values (the command line): an employee with no occurrences.
struct TypedThirteenth {
    int year = 0;
    Money salary;                        // reais, the salary of the whole year
    std::optional<DateTime> admission;   // none: admitted before the year
    std::optional<DateTime> firstDate;   // the first instalment's payment; none: all paid in December
    int dependants = 0;
};

struct TypedThirteenthResult {
    std::vector<std::string> refusals;   // why the input was refused (the window's messages)
    ThirteenthInputs inputs;             // what the window's flow gathered
    ThirteenthAmounts amounts;
    DateTime guideDue = 0;               // the due date of the thirteenth's INSS guide
    bool singleGuide = false;            // the year's thirteenth is under the DAE
};

// Computes by the window's own flow: a scratch program folder with the tables and rules of
// `confFolder`, one employee hired as typed, the months counted on the occurrence grid, the law
// and tables of December, the date checks of the first instalment. The second instalment is
// paid on 20 December. The scratch folder is removed before returning.
TypedThirteenthResult CalculateTypedThirteenth(const std::filesystem::path& confFolder, const TypedThirteenth& typed,
                                               Messages& messages);

}  // namespace kelvora
