#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/ContractRules.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Messages.h"
#include "common/Money.h"

namespace kelvora {

class TDM;

// What the main window's header shows for the selection.
struct HeaderCaptions {
    std::string employer;            // caption of lbEmp
    std::string employee;            // caption of lbDom
    bool employeeEnabled = false;    // lbDom: only with an employer
    bool otherVisible = false;       // bSel "[O] OUTRO": with an employer and at least one employee
};

// The current employer and employee, the facts of the employee's contract, the per-employee
// filters of the tables and the checks every task runs before it opens or changes data.
class Selection {
public:
    // `configurationFile` receives "Emp" and "Dom" when a person is selected.
    Selection(TDM& dm, const Clock& clock, Messages& messages,
              std::filesystem::path configurationFile);

    // ---- the selection ----
    int CurrentEmployer = 0;  // ID of the employer row; 0 = none
    int CurrentEmployee = 0;  // ID of the employee row; 0 = none
    std::string EmployerName;
    std::string EmployeeName;

    // ---- the contract state ----
    bool ContractFilled = false;
    DateTime AdmissionDate = 0;          // date part of ADMISSAO; 0 without a contract
    ExperienceTerm Experience;           // all zero unless an experience contract
    double WeeklyHours = 0;              // HORAS_SEMANA: the contract's hours a week; 0 = full time
    bool ContractTerminated = false;     // a termination row with a reason code exists
    DateTime TerminationDate = 0;        // DATA of that row; 0 when not terminated
    DateTime LockDate = 0;               // from this day the contract accepts no change
    DateTime Today = 0;                  // date part of the clock at the last refresh
    Money CurrentSalary;                 // the salary in force today (set by TaskAccessCheck)

    // Takes the current row of tblEMP as the employer and writes "Emp".
    void SelectEmployer();
    // Takes the current row of tblDOM as the employee and writes "Dom".
    void SelectEmployee();
    // The header texts for the current selection.
    HeaderCaptions RefreshHeader() const;

    // Moves the cursors to the selection and refreshes the contract state and sort orders.
    void PositionCurrentRows();
    // Filters the per-employee tables to the employee and reads the contract's facts.
    void RefreshContractState();
    // The pay lines of the employee, of one month ("2011-03") or of all months.
    void FilterPayLines(const std::optional<std::string>& month);
    // The occurrences of the employee, of one type or of all when `type` is negative.
    void FilterOccurrences(int type);

    // Shows the end-of-experience message in the last three days of the term.
    void ExperienceReminder();
    // The checks before a task window opens; shows the first failure. Sets CurrentSalary.
    bool TaskAccessCheck();
    // The contract accepts no more changes (terminated, on or after its lock date).
    bool ContractLocked() const;
    // Shows why a locked contract cannot change and answers false; true otherwise.
    bool ContractEditGuard();
    // Refuses, with a message, a date before the admission.
    bool AdmissionDateGuard(DateTime date);
    // The salary in force at `date`: the contract's, replaced by each salary change up to it.
    Money SalaryAtDate(DateTime date);

private:
    TDM& dm_;
    const Clock& clock_;
    Messages& messages_;
    std::filesystem::path configurationFile_;

    void WriteSetting(std::string_view key, int value);
    std::string EmployeeFilter() const;
};

}  // namespace kelvora
