#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Money.h"
#include "worktime/ContractSchedule.h"
#include "worktime/HourBank.h"
#include "worktime/MonthHours.h"
#include "worktime/WorkPay.h"

namespace kelvora {

class TDM;

// One month of an employee's working time as the pay takes it.
struct MonthWorkTime {
    bool recorded = false;              // the month has a time record; else nothing below applies
    MonthHours hours;                   // the record's totals
    std::optional<BankMonthSplit> bank; // with an hour bank: how the month's overtime was settled
    int bankBalanceMinutes = 0;         // with an hour bank: the balance after the month
    WorkTimeHours payable;              // the hours the month pays (bank hours expired included)
    int restDaysLost = 0;               // the weeks with an unjustified absence
    WorkTimePay pay;                    // the month's amounts
    std::string error;                  // a day whose times cannot be read: nothing is paid
};

// The inputs of one month, gathered from the data or typed in a test.
struct MonthWorkTimeInput {
    ContractSchedule schedule;
    Money salary;                                  // the month's salary
    int year = 0, month = 0;
    std::map<int, RecordedDay> days;               // the record (days of leave marked excused)
    std::vector<DateTime> unjustifiedAbsences;     // the month's recorded absences
    HourBank bankBefore;                           // the hour bank at the end of the month before
};

// The month's hours and pay, and the bank after it (in `bankAfter` when the contract has one).
MonthWorkTime ComputeMonthWorkTime(const MonthWorkTimeInput& input, HourBank* bankAfter = nullptr);

// The contract's schedule for the employee: JORNADA of the contract when it holds one, else the
// default for its weekly hours.
ContractSchedule ContractScheduleOf(TDM& dm, int employeeId);

// The month of the employee from the data folder: the contract's schedule, the time record, the
// leaves and absences among the occurrences, and the hour bank carried over the earlier recorded
// months. `salary` is the month's salary (the pay window knows it).
MonthWorkTime WorkTimeOfMonth(TDM& dm, int employeeId, Money salary, int year, int month);

// The hour bank's balance in minutes at the end of the month (for the termination, paid at the
// hour value of that date).
int HourBankBalance(TDM& dm, int employeeId, int year, int month);

}  // namespace kelvora
