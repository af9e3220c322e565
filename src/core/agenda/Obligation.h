#pragma once

#include <string>

#include "common/DateTime.h"

namespace kelvora {

// One date the employer must keep, for one employee.
enum class ObligationKind {
    Salary,             // the month's salary
    MonthGuide,         // the month's DAE (GPS before 2015-10)
    ThirteenthFirst,    // the thirteenth's first instalment
    ThirteenthSecond,   // the thirteenth's second instalment
    ThirteenthGuide,    // the guide of the thirteenth's INSS
    VacationNotice,     // the written notice of a vacation
    VacationPayment,    // the payment of a vacation
    ConcessionEnd,      // the last day a vacation period may be enjoyed without double pay
    ExperienceEnd,      // the end of a period of an experience contract
    TerminationPayment, // the payment of a termination
    IncomeStatement,    // the yearly statement of income and withheld tax
};

// The main window's task that settles an obligation (its button's number).
inline constexpr int kTaskContract = 3;
inline constexpr int kTaskMonthlyPay = 5;
inline constexpr int kTaskVacations = 6;
inline constexpr int kTaskThirteenth = 7;
inline constexpr int kTaskTermination = 8;
inline constexpr int kTaskSalaryChanges = 9;
inline constexpr int kTaskHistory = 10;
inline constexpr int kTaskFgts = 11;
inline constexpr int kTaskOccurrences = 4;

struct Obligation {
    ObligationKind kind = ObligationKind::Salary;
    int employeeId = 0;
    std::string employeeName;
    DateTime due = 0;        // the date the law gives, moved to a business day where it moves
    std::string title;       // "Salário de 03/2026"
    std::string action;      // what the employer does, in one sentence
    bool overdue = false;    // the date has passed and the records show it was not kept
    std::string cost;        // what the delay costs ("Férias em dobro: R$ 2.933,33 a mais"); empty when nothing
    std::string uid;         // stable across exports: the kind, the employee and the key
    int task = 0;            // the window that settles it (kTask...)
};

// "salario", "dae", ...: the short name of a kind, used in the event ids and the CSV.
const char* ObligationKindKey(ObligationKind kind);

}  // namespace kelvora
