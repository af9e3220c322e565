#include <cstdio>
#include <map>
#include <set>

#include "app/MonthLaw.h"
#include "core/vacations/VacationFixture.h"
#include "support/CommandOutput.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationFigures.h"
#include "termination/TerminationFlow.h"
#include "termination/TerminationGathering.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

using namespace termination_code;

// The day as the command line takes it.
std::string IsoDate(DateTime date)
{
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", YearOf(date), MonthOf(date), DayOf(date));
    return text;
}

// "field;value" lines of the CSV output, by field.
std::map<std::string, std::string> CsvFields(const std::string& output)
{
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        const std::size_t separator = line.find(';');
        if (separator != std::string::npos) fields[line.substr(0, separator)] = line.substr(separator + 1);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return fields;
}

// Each final code of the window, as its pages store it and as its calculation gathers it from the
// records, against "kelvora-calc rescisao --csv" told the same facts.
class TerminationCommandLineTest : public VacationFixture {
protected:
    void SetUp() override
    {
        UseInstalledLaw();
        clock.Set(D(20, 7, 2024));
    }

    // The record the window's pages store for `code` with `date` typed, by the same flow.
    TerminationRecord RecordThroughTheFlow(int code, DateTime date, DateTime childBirth)
    {
        TerminationFlow flow;
        flow.Activate(std::nullopt, TerminationPeopleOf(*context));
        flow.CheckReason(ReasonOfCode(code));
        EXPECT_TRUE(flow.AdvanceFromReason().moved) << code;
        if (flow.Reason() != TerminationReason::ExperienceEnd) flow.SetDate(date);  // that date is fixed
        flow.SetChildBirth(childBirth);
        FlowStep step;
        switch (flow.Page()) {
        case TerminationPage::Notice:
            if (code % 10 == 2) flow.CheckPaidNotice();
            else flow.CheckWorkedNotice();
            step = flow.AdvanceFromNotice();
            break;
        case TerminationPage::Resignation:
            flow.CheckResignationBox(code - 20);
            step = flow.AdvanceFromResignation();
            break;
        default:
            step = flow.AdvanceFromOther(LoadLawAt(*context, flow.Record().date).termination);
            break;
        }
        EXPECT_TRUE(step.calculate) << code << ": " << step.message;
        EXPECT_EQ(flow.Record().code, code);
        return flow.Record();
    }

    // Compares every figure the command line prints; returns the fields compared.
    int Compare(const TerminationResult& window, const std::string& arguments)
    {
        const std::string output = CommandOutput(std::string(KELVORA_CALC) + " rescisao --csv --conf '"
                                                 + paths.ConfDir().string() + "' " + arguments + " 2>&1");
        const std::map<std::string, std::string> cli = CsvFields(output);
        int compared = 0;
        for (const TerminationFigure& figure : TerminationFigures(window, Money(), true)) {
            const auto found = cli.find(figure.field);
            if (found == cli.end()) {
                ADD_FAILURE() << arguments << ": sem o campo " << figure.field << "\n" << output;
                continue;
            }
            EXPECT_EQ(found->second, figure.value) << arguments << ": campo " << figure.field;
            ++compared;
        }
        return compared;
    }
};

}  // namespace

// Every code the window stores, after nine years of a contract with two vacations taken and one
// dependant, at a salary that pays income tax: the window's figures are the command line's.
TEST_F(TerminationCommandLineTest, EveryCodeGivesTheWindowsFigures)
{
    std::set<TerminationReason> reasonsCovered;
    for (const int code : FinalTerminationCodes()) {
        const bool experience = code == kExperienceEnd || code == kExperienceBreakByEmployee
                                || code == kExperienceBreakByEmployer;
        const bool pregnant = code == kPregnantWorked || code == kPregnantPaid;
        // The experience contract: 45 + 45 days from 01/06/2024, broken on 05/07/2024.
        const DateTime admission = experience ? D(1, 6, 2024) : D(10, 2, 2015);
        const DateTime date = experience ? D(5, 7, 2024) : D(15, 7, 2024);
        const DateTime childBirth = pregnant ? D(10, 9, 2024) : 0;
        const int id = AddEmployee("EMPREGADA " + TerminationCodeText(code));
        AddContract(id, admission, M("8000"), experience ? "S" : "N", experience ? "90 dias (45 + 45)" : "");
        Select(id);
        SetDependants(1);
        int duePeriods = 0;
        if (!experience) {
            // Periods 1 and 2 taken; 3 to 9 complete at the separation without a vacation.
            SavedVacation(1, D(1, 3, 2016));
            SavedVacation(2, D(1, 3, 2017));
            duePeriods = 7;
        }
        context->selection.RefreshContractState();

        const TerminationRecord record = RecordThroughTheFlow(code, date, childBirth);
        const TerminationResult window = CalculateStoredTermination(*context, record);
        ASSERT_TRUE(window.ok) << code << ": " << window.error;
        std::string arguments = "--admissao " + IsoDate(admission) + " --data " + IsoDate(record.date) + " --codigo "
                                + TerminationCodeText(code) + " --salario 8000,00 --dependentes 1 --periodos-vencidos "
                                + std::to_string(duePeriods);
        if (experience) arguments += " --experiencia 45+45";
        if (pregnant) arguments += " --parto " + IsoDate(childBirth);
        EXPECT_EQ(Compare(window, arguments), static_cast<int>(TerminationFigures(window, Money(), true).size()));
        reasonsCovered.insert(ReasonOfCode(code));
    }
    // Every reason the window offers has its codes here.
    for (int reason = 1; reason <= static_cast<int>(TerminationReason::MutualFault); ++reason)
        EXPECT_TRUE(reasonsCovered.count(static_cast<TerminationReason>(reason))) << reason;
    EXPECT_TRUE(messages.Entries().empty()) << messages.Texts().front();
}

// The break of an experience contract is indemnified by the days left of its term: the command
// line must be told the term, or it would answer without the indemnity the window pays.
TEST_F(TerminationCommandLineTest, TheBreakOfAnExperienceContractNeedsItsTerm)
{
    const std::string base = std::string(KELVORA_CALC) + " rescisao --csv --conf '" + paths.ConfDir().string()
                             + "' --admissao 2024-06-01 --data 2024-07-05 --salario 2000,00 --codigo ";
    EXPECT_EQ(CommandOutput(base + "60 2>/dev/null; echo $?"), "2\n");
    EXPECT_EQ(CommandOutput(base + "60 --experiencia 45+x 2>/dev/null; echo $?"), "2\n");
    const std::map<std::string, std::string> employer = CsvFields(CommandOutput(base + "60 --experiencia 45+45"));
    const std::map<std::string, std::string> employee = CsvFields(CommandOutput(base + "50 --experiencia 45+45"));
    // From 05/07 to the first period's end, 15/07: 10 days at half the day's salary.
    EXPECT_EQ(employer.at("quebra_contrato_credito"), "333,33");
    EXPECT_EQ(employee.at("quebra_contrato_desconto"), "333,33");
}
