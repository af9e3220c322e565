#include "common/Rounding.h"
#include "core/vacations/VacationFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationStore.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class TerminationGatheringTest : public VacationFixture {
protected:
    void SetUp() override
    {
        UseInstalledLaw();
        clock.Set(D(20, 7, 2024));
        Employee(D(10, 2, 2020), M("2000"));
    }
};

}  // namespace

// The facts come from the tables: the salary in force at the separation, the periods without a
// vacation at the notice's end, the month's absences and advances, the thirteenth advance paid
// with a vacation of the year.
TEST_F(TerminationGatheringTest, ReadsTheHistoryAtTheDatesOfTheLaw)
{
    Add(D(1, 1, 2024), kSalaryChange, std::nullopt, M("2200"));
    Add(D(3, 7, 2024), kUnjustifiedAbsence, D(3, 7, 2024));
    Add(D(5, 7, 2024), kSalaryAdvance, std::nullopt, M("300"));
    SavedVacation(1, D(1, 3, 2021));
    SavedVacation(4, D(1, 4, 2024), 30, "S", M("1000"));
    context->selection.RefreshContractState();

    const TerminationRecord record{12, D(15, 7, 2024), true};
    const TerminationInputs in = GatherTerminationInputs(*context, record);
    EXPECT_EQ(in.law.noticeDaysPerYear, 3);
    EXPECT_EQ(in.history.salary, M("2200"));
    EXPECT_EQ(in.history.vestedDays, (std::vector<int>{30, 30}));  // periods 2 and 3; 1 and 4 have records
    EXPECT_EQ(in.history.proportionalMonths, 7);  // 10/02/2024 to the notice's end, 26/08/2024
    EXPECT_EQ(in.history.absences, 1);
    EXPECT_EQ(in.history.advances, M("300"));
    EXPECT_EQ(in.history.thirteenthPaid.first, M("1000"));
    EXPECT_TRUE(in.history.thirteenthPaid.firstWithVacation);
    EXPECT_TRUE(in.monthRules.SingleGuide());

    const TerminationResult r = CalculateStoredTermination(*context, record);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.noticePaid, M("3080"));  // 2200 × 42 ÷ 30
    EXPECT_EQ(r.vacationDouble, M("4400"));
    EXPECT_EQ(r.absenceDiscount, M("73,33"));
    EXPECT_EQ(r.thirteenthAdvance, M("1000"));
    EXPECT_GT(r.inssSalary, M("0"));  // the month's tables were loaded
    EXPECT_TRUE(messages.Entries().empty());
}

// A split vacation: the third period's first part (14 days) was taken, its second (16 days) is
// booked after the separation and can no longer be taken. The 16 days are owed double (the
// period's concession ended on 09/02/2024), the fourth period whole and simple.
TEST_F(TerminationGatheringTest, DaysLeftOfASplitPeriodAreOwed)
{
    SavedVacation(1, D(1, 3, 2021));
    SavedVacation(2, D(1, 3, 2022));
    SavedVacation(3, D(1, 3, 2023), 14);
    const int booked = SavedVacation(3, D(1, 8, 2024), 16);
    context->selection.RefreshContractState();
    messages.QueueAnswer(kAnswerNo);  // the booking stays; its days are owed all the same

    const TerminationRecord record{12, D(15, 7, 2024), true};
    const TerminationInputs in = GatherTerminationInputs(*context, record);
    EXPECT_EQ(in.history.vestedDays, (std::vector<int>{16, 30}));
    EXPECT_EQ(in.history.proportionalMonths, 7);
    const TerminationResult r = CalculateTermination(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.vacationDue, M("2000"));
    EXPECT_EQ(r.vacationDoubleDays, 16);
    EXPECT_EQ(r.vacationDouble, M("2133,34"));  // 2 × (2000 ÷ 30 × 16 = 1066,67)
    EXPECT_EQ(r.vacationThird, CentRoundedQuotient(M("2000") + M("2133,34") + r.vacationProportional, 3));

    // Once the second part is taken before the separation, only the fourth period is owed.
    Cursor& vacations = context->DM.tblFERIAS;
    ASSERT_TRUE(vacations.Locate("ID", {Value::Int(booked)}));
    ASSERT_TRUE(vacations.Edit());
    ASSERT_TRUE(vacations.SetDate("DATAINI", D(1, 6, 2024)));
    ASSERT_TRUE(vacations.Post());
    ASSERT_TRUE(context->DM.SaveTable(vacations));
    EXPECT_EQ(GatherTerminationInputs(*context, record).history.vestedDays, (std::vector<int>{30}));
}

// A part-time contract of 24 hours a week earns 18 days a period: the days left of each period
// are owed (8 double, 18 simple) and the running period's twelfths are of 18 days.
TEST_F(TerminationGatheringTest, APartTimeContractsDaysAreOwed)
{
    Cursor& contract = context->DM.tblCONTRATO;
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(contract.SetFloat("HORAS_SEMANA", 24));
    ASSERT_TRUE(contract.Post());
    context->selection.RefreshContractState();
    SavedVacation(1, D(1, 3, 2021), 18);
    SavedVacation(2, D(1, 3, 2022), 18);
    SavedVacation(3, D(1, 3, 2023), 10);

    const TerminationInputs in = GatherTerminationInputs(*context, TerminationRecord{12, D(15, 7, 2024), true});
    EXPECT_EQ(in.history.vestedDays, (std::vector<int>{8, 18}));
    EXPECT_EQ(in.history.proportionalMonths, 7);
    EXPECT_EQ(in.history.proportionalDueDays, 18);
    const TerminationResult r = CalculateTermination(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.vacationDue, M("1200"));          // 2000 ÷ 30 × 18
    EXPECT_EQ(r.vacationDouble, M("1066,66"));    // 2 × 2000 ÷ 30 × 8
    EXPECT_EQ(r.vacationProportional, M("700"));  // 2000 ÷ 30 × 18 × 7/12
}

TEST_F(TerminationGatheringTest, ARecordWithoutADateStopsWithTheMessage)
{
    const TerminationResult r = CalculateStoredTermination(*context, TerminationRecord{30, 0, false});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Condição de erro: Admissão posterior ao afastamento"});
}

// The row is written and read back as stored, the agreement as "AC".
TEST_F(TerminationGatheringTest, TheRowWrittenAndRead)
{
    std::string message;
    ASSERT_TRUE(InsertTerminationRow(context->DM, 1, context->selection.CurrentEmployee, message)) << message;
    ASSERT_TRUE(WriteTerminationRecord(context->DM, {termination_code::kAgreement, D(1, 7, 2024), false}, message));
    EXPECT_EQ(context->DM.tblRESCISAO.AsText("CODMOTIVO"), "AC");
    EXPECT_EQ(context->DM.tblRESCISAO.AsText("COM_AVPREV"), "N");
    const auto read = ReadTerminationRecord(context->DM.tblRESCISAO);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->code, termination_code::kAgreement);
    EXPECT_EQ(read->date, D(1, 7, 2024));
    context->selection.RefreshContractState();
    EXPECT_TRUE(context->selection.ContractLocked());
    ASSERT_TRUE(DeleteTerminationRow(context->DM, message)) << message;
    EXPECT_FALSE(ReadTerminationRecord(context->DM.tblRESCISAO).has_value());
    EXPECT_TRUE(messages.Entries().empty());  // no deletion question
}
