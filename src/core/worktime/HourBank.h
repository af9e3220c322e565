#pragma once

#include <deque>

namespace kelvora {

// The hour bank of a contract with a written compensation agreement (LC 150 art. 2 §§4–6).

// How one month's overtime is settled. `overtime`: minutes worked beyond the schedule (at 50 %);
// `missing`: scheduled minutes not worked in the month.
struct BankMonthSplit {
    int paid = 0;      // paid as overtime in the month
    int deposited = 0; // into the bank, to be compensated within a year
    int uncovered = 0; // missing minutes left after both: the month's hours missing
};

// §5 I: the first 40 hours a month are paid; II: less the hours not worked in the month;
// III: the rest goes to the bank. The missing minutes beyond the 40 paid ones also reduce what
// goes to the bank ("com a dedução prevista no inciso II, quando for o caso").
BankMonthSplit SplitMonthOvertime(int overtime, int missing);

inline constexpr int kBankPaidFirstMinutes = 40 * 60;
inline constexpr int kBankMonthsToCompensate = 12;

// The balance, as deposits by month (months counted as year × 12 + month − 1), oldest first.
// There is never a negative balance: the employee owes no hours.
class HourBank {
public:
    struct Deposit {
        int month = 0;
        int minutes = 0;
    };

    void Add(int month, int minutes);
    // Days off given against the bank: the oldest deposits first. Returns the minutes taken
    // (never more than the balance).
    int Compensate(int minutes);
    // Deposits not compensated within 12 months of the month they were earned, taken out of
    // the bank on `month`: the minutes to pay as overtime then.
    int Expire(int month);
    // The termination: the whole balance, to pay as overtime at the hour value of that date
    // (§6); the bank is then empty.
    int Settle();

    int Balance() const;
    const std::deque<Deposit>& Deposits() const { return deposits_; }

private:
    std::deque<Deposit> deposits_;
};

}  // namespace kelvora
