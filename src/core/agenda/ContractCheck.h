#pragma once

#include <string>
#include <vector>

#include "agenda/EmployeeFacts.h"
#include "common/ConfiguredRates.h"
#include "common/Legislation.h"

namespace kelvora {

// "Conferir contrato": what the records of a contract lack or got wrong, from the admission to
// today, each with what to do and the window where it is done.
enum class FindingKind {
    MissingSheets,         // months without a pay sheet
    SheetToRedo,           // a sheet computed under tables or rules that changed since
    BelowMinimumWage,      // the salary of a month below that month's minimum wage
    ConcessionEndingSoon,  // a vacation period whose concession ends in the next 60 days
    ConcessionEnded,       // a vacation period whose concession ended without a vacation
    ThirteenthMissing,     // a thirteenth instalment past its date and not recorded
    FgtsOptionMissing,     // the contract lacks the FGTS option that the law made mandatory
    VacationOverlapsLeave, // a vacation over a leave
};

struct Finding {
    FindingKind kind = FindingKind::MissingSheets;
    int employeeId = 0;
    std::string employeeName;
    std::string what;   // what the records show, in one sentence
    std::string todo;   // what to do, in one sentence
    int task = 0;       // the main window's task that settles it (kTask...)
};

// "sem-folha", "refazer", ...: the short name of a kind, used in the CSV.
const char* FindingKindKey(FindingKind kind);

// Days ahead in which an ending concession period is reported.
inline constexpr int kConcessionWarningDays = 60;

// The findings of one employee at `today`, in the order of the kinds above. Pure.
std::vector<Finding> CheckContract(const EmployeeFacts& employee, const Legislation& law,
                                   const ConfiguredRates& rates, DateTime today);

}  // namespace kelvora
