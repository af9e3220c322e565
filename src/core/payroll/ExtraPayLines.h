#pragma once

#include <string>
#include <vector>

#include "common/Money.h"
#include "worktime/EmployeeWorkTime.h"

namespace kelvora {

struct PayMonth;
struct PayTaxes;

// A credit or debit of the month outside the thirteen lines: the working time of the time
// record and the salário-família. Each is kept as a row of its own in the stored sheet.
struct ExtraPayLine {
    std::string code;      // LEGENDA of its stored row
    std::string legend;    // as the sheet and the receipt show it
    Money value;
    int quantity = 0;      // PARAM1 of its row: clock minutes, rest days or quotas
    bool credit = true;
    bool inBases = true;   // inside the INSS, FGTS and IRRF bases (the salário-família is not)
};

// The rows of the working time in the stored sheet, in the order they are shown, and the amount
// of the month's pay each holds.
struct WorkTimeRowCode {
    const char* code;
    bool credit;
    Money WorkTimePay::*amount;
};
inline constexpr WorkTimeRowCode kWorkTimeRowCodes[] = {
    {"HEXT", true, &WorkTimePay::overtime50},      // overtime at 50 %
    {"HE100", true, &WorkTimePay::overtime100},    // Sundays and holidays worked, paid double
    {"ADNOT", true, &WorkTimePay::nightPremium},   // night premium
    {"ADVIA", true, &WorkTimePay::travelPremium},  // travel premium
    {"DSRV", true, &WorkTimePay::dsrReflection},   // the paid rest's share of the variable pay
    {"HFAL", false, &WorkTimePay::missingHours},   // hours missing
    {"DSRP", false, &WorkTimePay::dsrLost},        // paid rest lost to unjustified absences
};

// The month's working-time amounts of at least one cent, credits first: "Horas extras 50% (12:30)".
// A month without a record, or whose record cannot be read, has none.
std::vector<ExtraPayLine> WorkTimePayLines(const MonthWorkTime& work);

// The month's pay of working-time lines (of the record or of a stored sheet), by their codes.
WorkTimePay WorkTimePayOf(const std::vector<ExtraPayLine>& lines);

// The working-time lines the month's taxes were computed with: none before the law of the month
// pays the record's hours.
std::vector<ExtraPayLine> PaidWorkTimeLines(const PayMonth& month, const PayTaxes& taxes);

// Every credit and debit outside the thirteen lines: the working time, then the salário-família.
struct ExtraPayLines {
    std::vector<ExtraPayLine> credits;
    std::vector<ExtraPayLine> debits;

    Money Credits() const;
    Money Debits() const;
};
ExtraPayLines ExtraPayLinesOf(const PayMonth& month, const PayTaxes& taxes);

// The same codes, amounts and quantities in the same order (the legends aside).
bool SameAmounts(const std::vector<ExtraPayLine>& a, const std::vector<ExtraPayLine>& b);

// "12:30": clock minutes as hours and minutes.
std::string HoursAndMinutesText(int minutes);

// The message for a month whose time record has a day that cannot be read (empty when it can, or
// when the law of the month does not pay the record): which day, and that the pay is computed
// without the record until it is corrected.
std::string WorkTimeErrorMessage(const PayMonth& month, const PayTaxes& taxes);

}  // namespace kelvora
