#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/Rounding.h"
#include "core/termination/TerminationTestInputs.h"
#include "core/vacations/VacationFixture.h"
#include "termination/TerminationGathering.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationRecordsMeet.h"
#include "termination/TrctFill.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

Money FgtsDaeTotal(const TerminationResult& r, const LawRules& rules)
{
    Money total;
    for (const GuidePart& part : TerminationFgtsDaeParts(r, rules)) total += part.value;
    return total;
}

}  // namespace

// December 2026, notice paid: the thirteenth's first instalment was paid on 20/11 and the second
// (18/12) is counted as paid. Both are deducted and shown, the thirteenth's INSS already withheld
// is not withheld again, and the FGTS of the first instalment, carried by November's DAE, is not
// charged again in the termination's (11,2 % of 810,50 = 90,78 less).
TEST(ThirteenthInstalmentsAtTermination, DeductedOnceAndChargedOnce)
{
    const TerminationInputs none = TerminationOf(12, Day(15, 12, 2026), Day(1, 3, 2022), "1621");
    const TerminationResult r0 = CalculateTermination(none);
    ASSERT_TRUE(r0.ok);
    EXPECT_EQ(r0.thirteenthMonths, 12);
    EXPECT_GT(r0.inssThirteenth, M("0"));

    TerminationInputs in = none;
    in.history.thirteenthPaid.first = M("810,50");
    in.history.thirteenthPaid.firstDate = Day(20, 11, 2026);
    in.history.thirteenthPaid.second = M("810,50");
    in.history.thirteenthPaid.secondDate = Day(18, 12, 2026);
    in.history.thirteenthPaid.inssWithheld = r0.thirteenthInssWhole;
    const TerminationResult r = CalculateTermination(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.thirteenthAdvance, M("810,50"));
    EXPECT_EQ(r.thirteenthSecondPaid, M("810,50"));
    EXPECT_EQ(r.inssThirteenth, M("0"));
    EXPECT_EQ(r.totalDebits, r0.totalDebits - r0.inssThirteenth + M("1621"));
    EXPECT_EQ(r.thirteenthDeposited, M("810,50"));  // the second, paid in December, was not deposited yet
    EXPECT_EQ(TerminationFgtsMonthBase(r), TerminationFgtsMonthBase(r0) - M("810,50"));
    EXPECT_EQ(FgtsDaeTotal(r0, none.monthRules) - FgtsDaeTotal(r, in.monthRules), M("90,78"));

    DocumentLines lines = SplitLines("{rdDESC13} {txtDESC13}");
    TerminationDocumentState state;
    state.record = {12, Day(15, 12, 2026), true};
    state.result = r;
    FillTrct(lines, state);
    EXPECT_EQ(JoinLines(lines), "1.621,00 (1ª parcela em 20/11/2026; 2ª parcela em 18/12/2026)");
}

// From competence 2015-10 the FGTS of the termination is owed for every reason; before, only
// where the old guide had it.
TEST(TerminationFgtsGuide, EnabledForEveryReasonFrom201510)
{
    for (const int code : {11, 12, 21, 22, 23, 30, 70, 80, 100}) {
        EXPECT_TRUE(CalculateTermination(TerminationOf(code, Day(15, 7, 2024), Day(1, 2, 2020), "2000")).grfcEnabled)
            << code;
    }
    EXPECT_FALSE(CalculateTermination(TerminationOf(21, Day(15, 7, 2015), Day(1, 2, 2012), "2000")).grfcEnabled);
    EXPECT_FALSE(CalculateTermination(TerminationOf(80, Day(15, 9, 2015), Day(1, 2, 2012), "2000")).grfcEnabled);
    EXPECT_TRUE(CalculateTermination(TerminationOf(12, Day(15, 9, 2015), Day(1, 2, 2012), "2000")).grfcEnabled);
}

namespace {

// An employee admitted on 01/12/2025 at 1 621,00, dismissed with the notice paid on 15/12/2026:
// the first period ended on 30/11/2026 and its vacation is booked for 05/01/2027; both
// instalments of the 2026 thirteenth are recorded, the second on 18/12.
class RecordsMeetTest : public VacationFixture {
protected:
    void SetUp() override
    {
        UseInstalledLaw();
        clock.Set(D(10, 12, 2026));
        Employee(D(1, 12, 2025), M("1621"));
        vacationId = SavedVacation(1, D(5, 1, 2027));
        Cursor& rows = context->DM.tblDECTERC;
        ASSERT_TRUE(rows.Insert());
        ASSERT_TRUE(rows.SetInteger("ID_DOM", context->selection.CurrentEmployee));
        ASSERT_TRUE(rows.SetInteger("ANO", 2026));
        ASSERT_TRUE(rows.SetDate("DATA_PARC1", D(20, 11, 2026)));
        ASSERT_TRUE(rows.SetMoney("VALOR_PARC1", M("810,50")));
        ASSERT_TRUE(rows.SetDate("DATA_PARC2", D(18, 12, 2026)));
        ASSERT_TRUE(rows.SetMoney("VALOR_PARC2", M("810,50")));
        ASSERT_TRUE(rows.SetMoney("INSS", M("121,58")));
        ASSERT_TRUE(rows.SetMoney("IRRF", M("0")));
        ASSERT_TRUE(rows.Post());
        ASSERT_TRUE(context->DM.SaveTable(rows));
        context->selection.RefreshContractState();
    }

    int vacationId = 0;
    const TerminationRecord record{12, D(15, 12, 2026), true};
};

}  // namespace

// "Sim" to both: the vacation is cancelled and its period paid in full (1 621,00 with its third,
// 2 161,33), the second instalment is deducted.
TEST_F(RecordsMeetTest, TheBookedVacationIsCancelledAndPaidTheLateInstalmentDeducted)
{
    messages.QueueAnswer(kAnswerYes);
    messages.QueueAnswer(kAnswerYes);
    const TerminationInputs in = GatherTerminationInputs(*context, record);
    ASSERT_EQ(messages.Entries().size(), 2u);
    EXPECT_EQ(messages.Entries()[0].text,
              "As férias do 1º período aquisitivo estão marcadas para 05/01/2027 a 03/02/2027, depois do "
              "afastamento (15/12/2026), e já não podem ser gozadas.\nO período é pago na rescisão como férias "
              "vencidas.\n\nDeseja cancelar essas férias?");
    EXPECT_EQ(messages.Entries()[1].text,
              "A segunda parcela do décimo terceiro salário de 2026 está registrada com a data 18/12/2026, depois "
              "do afastamento (15/12/2026).\n\nEssa parcela já foi paga?\n(Sim: ela é descontada na rescisão. "
              "Não: a rescisão paga o décimo terceiro sem descontá-la.)");
    EXPECT_EQ(in.history.vestedDays, std::vector<int>{30});
    EXPECT_TRUE(VacationsBeginningAfter(*context, D(15, 12, 2026)).empty());
    EXPECT_EQ(in.history.thirteenthPaid.first, M("810,50"));
    EXPECT_EQ(in.history.thirteenthPaid.second, M("810,50"));
    EXPECT_EQ(in.history.thirteenthPaid.inssWithheld, M("121,58"));

    const TerminationResult r = CalculateTermination(in);
    EXPECT_EQ(r.vacationDue, M("1621"));
    EXPECT_EQ(FormatMoneyN(r.vacationDue + CentRoundedQuotient(r.vacationDue, 3)), "2.161,33");
    EXPECT_EQ(r.thirteenthAdvance + r.thirteenthSecondPaid, M("1621"));
    EXPECT_EQ(r.inssThirteenth, M("0"));
}

// "Não" to both: the booking stays, its period is paid all the same; the second instalment is
// not deducted.
TEST_F(RecordsMeetTest, KeptBookingStillPaysItsPeriodAnUnpaidInstalmentIsNotDeducted)
{
    messages.QueueAnswer(kAnswerNo);
    messages.QueueAnswer(kAnswerNo);
    const TerminationInputs in = GatherTerminationInputs(*context, record);
    EXPECT_EQ(messages.Entries().size(), 2u);
    EXPECT_EQ(in.history.vestedDays, std::vector<int>{30});
    ASSERT_EQ(VacationsBeginningAfter(*context, D(15, 12, 2026)).size(), 1u);
    EXPECT_EQ(in.history.thirteenthPaid.first, M("810,50"));
    EXPECT_EQ(in.history.thirteenthPaid.second, M("0"));
    EXPECT_EQ(in.history.thirteenthPaid.inssWithheld, M("0"));
}
