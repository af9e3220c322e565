/*
 * Splits a month's overtime into paid, banked and offset minutes, and keeps the bank as per-month
 * deposits with the oldest at the front. Each month the bank is expired, then compensated, then
 * added to, in that order.
 */
#include "worktime/HourBank.h"

#include <algorithm>

namespace kelvora {

BankMonthSplit SplitMonthOvertime(int overtime, int missing)
{
    BankMonthSplit split;
    // Example: overtime 3000, missing 900: 2400 first minutes, 900 offset, 1500 paid, 600
    // deposited, 0 uncovered. For non-negative inputs, paid + deposited + offset equals overtime.
    const int firstHours = std::min(overtime, kBankPaidFirstMinutes);
    const int againstFirst = std::min(missing, firstHours);
    split.paid = firstHours - againstFirst;
    const int aboveFirst = overtime - firstHours;
    const int againstBank = std::min(missing - againstFirst, aboveFirst);
    split.deposited = aboveFirst - againstBank;
    split.uncovered = missing - againstFirst - againstBank;
    return split;
}

void HourBank::Add(int month, int minutes)
{
    if (minutes <= 0) return;
    // Keeps one deposit per month. Add must get non-decreasing months, because Expire stops at the
    // first front deposit that has not expired.
    if (!deposits_.empty() && deposits_.back().month == month) {
        deposits_.back().minutes += minutes;
        return;
    }
    deposits_.push_back({month, minutes});
}

int HourBank::Compensate(int minutes)
{
    int taken = 0;
    while (minutes > taken && !deposits_.empty()) {
        Deposit& oldest = deposits_.front();
        const int part = std::min(oldest.minutes, minutes - taken);
        oldest.minutes -= part;
        taken += part;
        if (oldest.minutes == 0) deposits_.pop_front();
    }
    return taken;
}

int HourBank::Expire(int month)
{
    int expired = 0;
    while (!deposits_.empty() && month - deposits_.front().month >= kBankMonthsToCompensate) {
        expired += deposits_.front().minutes;
        deposits_.pop_front();
    }
    return expired;
}

int HourBank::Settle()
{
    const int balance = Balance();
    deposits_.clear();
    return balance;
}

int HourBank::Balance() const
{
    int total = 0;
    for (const Deposit& deposit : deposits_) total += deposit.minutes;
    return total;
}

}  // namespace kelvora
