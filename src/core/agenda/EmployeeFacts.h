#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ContractRules.h"
#include "common/DateTime.h"
#include "common/Money.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// What the records say of one employee, as the employer's calendar and the check of a contract
// read it: plain values, so both are pure functions of them.

// A vacation record (tblFERIAS).
struct VacationFact {
    int period = 0;      // PER_AQUIS
    DateTime start = 0;  // DATAINI
    int days = 0;        // DIAS of rest
};

// The thirteenth salary of one year (tblDECTERC).
struct ThirteenthFact {
    int year = 0;
    DateTime firstPaid = 0;        // DATA_PARC1; 0 when not paid
    bool firstWithVacation = false;  // EM_FERIAS "S": the first instalment went with a vacation
    DateTime secondPaid = 0;       // DATA_PARC2; 0 when not paid
};

// A leave (maternity, sickness benefit, medical certificate) as an occurrence records it.
struct LeaveFact {
    int type = 0;
    DateTime start = 0;
    DateTime end = 0;  // DATA_FIM; the start when empty
};

// A stored pay sheet: its salary and what its tax lines hold against what the tables and rules
// in force now give for the same lines.
struct SheetFact {
    Money salary;              // the "-SB-" row: the month's salary
    bool recomputed = false;   // the comparison below was made
    bool differs = false;      // INSS, IRRF or FGTS differ from a calculation made now
    std::string difference;    // what differs, e.g. "INSS 113,85 → 121,58"
};

struct EmployeeFacts {
    int id = 0;
    std::string name;
    DateTime admission = 0;            // 0 when the contract is not filled in
    bool hasFgtsOption = false;        // the contract's COM_FGTS is "S"
    DateTime fgtsOptionDate = 0;       // DATA_FGTS
    ExperienceTerm experience;
    Money contractSalary;              // the contract's SALARIO
    double weeklyHours = 0;            // HORAS_SEMANA: the hours a week of a part-time contract; 0 = full time
    std::map<DateTime, Money> salaryChanges;  // date → salary from then on (occurrence 70)
    std::optional<TerminationRecord> termination;  // the record with a final code
    std::vector<VacationFact> vacations;
    std::map<int, ThirteenthFact> thirteenths;     // by year
    std::vector<LeaveFact> leaves;
    std::map<std::string, SheetFact> sheets;       // by competence key "2026-03"
    std::set<int> incomeTaxYears;                  // years in which some IRRF was withheld

    // The salary in force on `day`: the contract's, replaced by each change up to that day.
    Money SalaryAt(DateTime day) const;
    // The set of acquisition periods that have a vacation record.
    std::set<int> RegisteredPeriods() const;
    // The separation date of a terminated contract (the record's date, plus the 30 days of a
    // worked notice), or 0.
    DateTime Separation() const;
};

}  // namespace kelvora
