#pragma once

#include <filesystem>
#include <vector>

#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/TaxTablesLoader.h"
#include "support/MoneyText.h"
#include "support/ScriptedMessages.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationResult.h"

namespace kelvora::test {

inline DateTime Day(int day, int month, int year) { return EncodeDate(year, month, day); }

// The inputs of one termination under the installed tables and law: the tables of the
// separation's month, the termination law of the dismissal date. The history is typed.
inline TerminationInputs TerminationOf(int code, DateTime data, DateTime admission, const char* salary,
                                       int completePeriods = 0, int proportionalMonths = 0)
{
    const std::filesystem::path conf = KELVORA_SOURCE_DIR "/install/conf";
    TerminationInputs in;
    in.record.code = code;
    in.record.date = data;
    in.record.paidNotice = code == 12 || code == 22 || code == 92;
    in.contract.admission = admission;
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::Load(conf, problems);
    EXPECT_TRUE(problems.empty());
    in.law = law.AtDate(data, ConfiguredRates()).termination;
    const TerminationDates dates = PlanTermination(in.record, admission, in.law);
    const int year = YearOf(dates.separation), month = MonthOf(dates.separation);
    ScriptedMessages messages;
    LoadTaxTables(CompetenceKey(year, month), conf, in.tables, messages);
    in.monthRules = law.ForMonth(year, month, ConfiguredRates());
    in.history.salary = M(salary);
    in.history.vestedDays.assign(static_cast<std::size_t>(completePeriods), 30);
    in.history.proportionalMonths = proportionalMonths;
    in.today = data;
    return in;
}

}  // namespace kelvora::test
