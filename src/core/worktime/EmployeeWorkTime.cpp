#include "worktime/EmployeeWorkTime.h"

#include <algorithm>

#include "data/TDM.h"
#include "occurrences/OccurrenceTypes.h"
#include "worktime/PayableHours.h"
#include "worktime/RestDayLoss.h"
#include "worktime/TimeRecordData.h"
#include "worktime/TimeRecordStore.h"

namespace kelvora {

namespace {

int MonthNumber(int year, int month)
{
    return year * 12 + month - 1;
}

const Row* ContractRow(const Table& contracts, int employeeId)
{
    const int id = contracts.FieldIndex("ID_DOM");
    if (id < 0) return nullptr;
    for (const Row& row : contracts.rows)
        if (row[id].AsInteger() == employeeId) return &row;
    return nullptr;
}

// What the occurrences and the contract say of the employee's days, read once for every month.
struct EmployeeDays {
    std::vector<OccurrencePeriod> periods;  // leaves, vacations and absences
    ContractDates contract;
};

// The month's record with the days the occurrences settle marked excused (leaves, vacations,
// absences, and the days outside the contract), and the month's unjustified absences.
void MarkOccurrenceDays(const EmployeeDays& facts, MonthWorkTimeInput& input)
{
    for (const auto& [day, type] : DaysOfMonthIn(facts.periods, input.year, input.month)) {
        input.days[day].excused = true;
        if (type == kUnjustifiedAbsence) input.unjustifiedAbsences.push_back(EncodeDate(input.year, input.month, day));
    }
    const DateTime first = EncodeDate(input.year, input.month, 1);
    const DateTime last = EncodeDate(input.year, input.month, DaysInMonth(input.year, input.month));
    for (DateTime day = first; day <= last; day += 1) {
        const ContractDates& contract = facts.contract;
        if ((contract.admission > 0 && day < contract.admission) || (contract.contractEnd > 0 && day > contract.contractEnd))
            input.days[DayOf(day)].excused = true;
    }
}

// The months of the record up to `lastMonth` computed in order, the bank carried from each to
// the next; returns the last month computed (the one asked for when it is recorded).
MonthWorkTime ReplayMonths(TDM& dm, int employeeId, Money salary, int lastMonth, HourBank& bank)
{
    const ContractSchedule schedule = ContractScheduleOf(dm, employeeId);
    const int firstMonth = schedule.hourBank ? 0 : lastMonth;
    const auto months = ReadTimeRecordMonths(dm.tblPONTO, employeeId, firstMonth, lastMonth);
    if (months.empty()) return {};
    const EmployeeDays facts{OccurrencePeriodsOf(dm.tblOCORRENCIAS.Data(), dm.tblFERIAS.Data(), employeeId),
                             ContractDatesOf(dm, employeeId)};
    MonthWorkTime last;
    for (const auto& [number, days] : months) {
        MonthWorkTimeInput input;
        input.schedule = schedule;
        input.salary = salary;
        input.year = number / 12;
        input.month = number % 12 + 1;
        input.days = days;
        input.bankBefore = bank;
        MarkOccurrenceDays(facts, input);
        last = ComputeMonthWorkTime(input, &bank);
        if (number != lastMonth) last = {};
    }
    return last;
}

}  // namespace

MonthWorkTime ComputeMonthWorkTime(const MonthWorkTimeInput& input, HourBank* bankAfter)
{
    MonthWorkTime result;
    result.recorded = true;
    const WorkSchedule schedule = input.schedule.Schedule();
    const MonthComputation computed = ComputeMonthHours(schedule, input.year, input.month, input.days);
    if (!computed.error.empty()) {
        result.error = computed.error;
        if (bankAfter) *bankAfter = input.bankBefore;
        return result;
    }
    result.hours = computed.hours;

    int expired = 0;
    if (input.schedule.hourBank) {
        HourBank bank = input.bankBefore;
        const int month = MonthNumber(input.year, input.month);
        // What the bank kept past its year is paid now; the hours missing are made up from what
        // is left in it before they cost pay; the month's extra hours beyond the paid ones go in.
        expired = bank.Expire(month);
        BankMonthSplit split = SplitMonthOvertime(result.hours.overtime, result.hours.missing);
        split.uncovered -= bank.Compensate(split.uncovered);
        bank.Add(month, split.deposited);
        result.bank = split;
        result.bankBalanceMinutes = bank.Balance();
        if (bankAfter) *bankAfter = bank;
    } else if (bankAfter) {
        *bankAfter = input.bankBefore;
    }

    result.payable = PayableHours(result.hours, result.bank);
    result.payable.overtime50 += expired;
    result.restDaysLost = RestDaysLost(input.unjustifiedAbsences);

    WorkPayInput pay;
    pay.salary = input.salary;
    pay.divisorMinutes = DivisorMinutes(schedule);
    pay.hours = result.payable;
    pay.days = RestDaysOfMonth(input.year, input.month);
    pay.twelveByThirtySix = schedule.kind == ScheduleKind::TwelveByThirtySix;
    pay.restDaysLost = result.restDaysLost;
    result.pay = ComputeWorkTimePay(pay);
    return result;
}

ContractSchedule ContractScheduleOf(TDM& dm, int employeeId)
{
    const Table& contracts = dm.tblCONTRATO.Data();
    const Row* contract = ContractRow(contracts, employeeId);
    if (!contract) return DefaultContractSchedule(0);
    const int schedule = contracts.FieldIndex("JORNADA");
    const int hours = contracts.FieldIndex("HORAS_SEMANA");
    return ScheduleOfContract(schedule >= 0 ? (*contract)[schedule].AsText() : std::string(),
                              hours >= 0 ? (*contract)[hours].AsFloat() : 0);
}

MonthWorkTime WorkTimeOfMonth(TDM& dm, int employeeId, Money salary, int year, int month)
{
    HourBank bank;
    return ReplayMonths(dm, employeeId, salary, MonthNumber(year, month), bank);
}

int HourBankBalance(TDM& dm, int employeeId, int year, int month)
{
    HourBank bank;
    ReplayMonths(dm, employeeId, Money(), MonthNumber(year, month), bank);
    return bank.Balance();
}

}  // namespace kelvora
