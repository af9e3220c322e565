#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationFlow.h"
#include "termination/TrctFill.h"

using namespace kelvora;
using namespace kelvora::test;
namespace tc = kelvora::termination_code;

// The two kinds the window lacked are stored as letters that fit CODMOTIVO and that no numbered
// code can be taken for.
TEST(TerminationKinds, StoredAsLettersThatMeanNothingElse)
{
    EXPECT_EQ(TerminationCodeText(tc::kIndirect), "RI");
    EXPECT_EQ(TerminationCodeText(tc::kMutualFault), "CR");
    EXPECT_EQ(ParseTerminationCode("RI"), tc::kIndirect);
    EXPECT_EQ(ParseTerminationCode("CR"), tc::kMutualFault);
    EXPECT_EQ(ParseTerminationCode("11"), 11);
    EXPECT_EQ(ReasonOfCode(tc::kIndirect), TerminationReason::IndirectTermination);
    EXPECT_EQ(ReasonOfCode(tc::kMutualFault), TerminationReason::MutualFault);
    EXPECT_EQ(ReasonCaption(TerminationReason::IndirectTermination), "Rescisão indireta (falta grave do empregador)");
    EXPECT_EQ(ReasonCaption(TerminationReason::MutualFault), "Culpa recíproca");
}

// Rescisão indireta: the amounts of a dismissal without cause with the notice paid.
TEST(TerminationKinds, TheIndirectTerminationPaysAsADismissalWithoutCause)
{
    const TerminationResult dismissal = CalculateTermination(TerminationOf(12, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 0, 7));
    const TerminationResult indirect = CalculateTermination(TerminationOf(tc::kIndirect, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 0, 7));
    ASSERT_TRUE(indirect.ok);
    EXPECT_EQ(indirect.noticePaid, M("2800"));
    EXPECT_EQ(indirect.totalCredits, dismissal.totalCredits);
    EXPECT_EQ(indirect.net, dismissal.net);
    EXPECT_EQ(indirect.indemnityFund, IndemnityFundTo::Employee);
    EXPECT_EQ(indirect.fgtsFineRate, Rate::Percent(40));
    EXPECT_TRUE(indirect.unemploymentInsurance);
    EXPECT_TRUE(indirect.grfcEnabled);
}

// Culpa recíproca: half the notice, half the thirteenth and the proportional vacation; the fund
// half each; no unemployment insurance.
TEST(TerminationKinds, TheMutualFaultPaysHalf)
{
    const TerminationResult r = CalculateTermination(TerminationOf(tc::kMutualFault, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 1, 7));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatMoneyN(r.noticePaid), "1.400,00");           // half of 42 days
    EXPECT_EQ(FormatMoneyN(r.thirteenth), "583,33");             // 7/12 ÷ 2
    EXPECT_EQ(FormatMoneyN(r.thirteenthNotice), "83,33");
    EXPECT_EQ(FormatMoneyN(r.vacationDue), "2.000,00");          // vested vacation in full
    EXPECT_EQ(FormatMoneyN(r.vacationProportional), "583,33");
    EXPECT_EQ(r.indemnityFund, IndemnityFundTo::HalfEach);
    EXPECT_EQ(r.fgtsFineRate, Rate::Percent(20));
    EXPECT_FALSE(r.unemploymentInsurance);
    bool halfListed = false;
    for (const TerminationRow& row : r.rows) halfListed |= row.label == "Décimo terceiro salário (7/12), metade";
    EXPECT_TRUE(halfListed);
}

// Both are chosen on the reason page and dated on the page of the other reasons.
TEST(TerminationKinds, ChosenInTheWindowsFlow)
{
    for (const TerminationReason reason : {TerminationReason::IndirectTermination, TerminationReason::MutualFault}) {
        TerminationFlow flow;
        flow.Activate(std::nullopt, TerminationPeople{"Feminino", false, {}, Day(10, 2, 2020)});
        EXPECT_TRUE(flow.ReasonEnabled(reason));
        flow.CheckReason(reason);
        ASSERT_TRUE(flow.AdvanceFromReason().moved);
        EXPECT_EQ(flow.Page(), TerminationPage::OtherReasons);
        EXPECT_EQ(flow.OtherDateLabel(), "Data do afastamento:");
        flow.SetDate(Day(15, 7, 2024));
        EXPECT_TRUE(flow.AdvanceFromOther(TerminationLaw{}).moved);
        const TerminationRecord stored = flow.Record();
        TerminationFlow reopened;
        reopened.Activate(stored, TerminationPeople{"Feminino", false, {}, Day(10, 2, 2020)});
        EXPECT_EQ(reopened.Page(), TerminationPage::Existing);
        EXPECT_EQ(reopened.ExistingReasonText(), ReasonCaption(reason));
    }
}

// The TRCT prints the separation code in force at the dismissal date with the reason's name:
// from 01/10/2015 the eSocial's table of separation reasons, before it the older code.
TEST(TrctSeparationCode, InForceAtTheDismissalDateWithItsName)
{
    struct Case {
        int code;
        DateTime dismissal;
        const char* text;
    } cases[] = {
        {12, Day(15, 7, 2024), "02 - Rescisão sem justa causa, por iniciativa do empregador"},
        {92, Day(15, 7, 2024), "02 - Rescisão sem justa causa, por iniciativa do empregador"},
        {80, Day(15, 7, 2024), "01 - Rescisão com justa causa, por iniciativa do empregador"},
        {22, Day(15, 7, 2024), "07 - Rescisão do contrato de trabalho por iniciativa do empregado"},
        {30, Day(15, 7, 2024), "10 - Rescisão por falecimento do empregado"},
        {40, Day(15, 7, 2024), "06 - Rescisão por término do contrato a termo"},
        {50, Day(15, 7, 2024), "04 - Rescisão antecipada do contrato a termo por iniciativa do empregado"},
        {60, Day(15, 7, 2024), "03 - Rescisão antecipada do contrato a termo por iniciativa do empregador"},
        {70, Day(15, 7, 2024), "38 - Aposentadoria, exceto por invalidez"},
        {tc::kAgreement, Day(15, 7, 2024), "33 - Rescisão por acordo entre as partes (art. 484-A da CLT)"},
        {tc::kIndirect, Day(15, 7, 2024), "17 - Rescisão indireta do contrato de trabalho"},
        {tc::kMutualFault, Day(15, 7, 2024), "05 - Rescisão por culpa recíproca"},
        {12, Day(10, 5, 2011), "01 - Demissão sem justa causa"},
        {80, Day(10, 5, 2011), "Demissão por justa causa"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrctSeparationCodeText(c.code, c.dismissal), c.text) << c.code;
}

// Field 25, the date of the notice, is filled for every notice, worked or paid.
TEST(TrctSeparationCode, TheNoticeDateIsFilledForEveryNotice)
{
    for (const auto& [code, filled] : {std::pair{11, true}, std::pair{12, true}, std::pair{22, true},
                                       std::pair{tc::kIndirect, true}, std::pair{30, false}, std::pair{80, false}}) {
        TerminationDocumentState state;
        state.record = {code, Day(15, 7, 2024), code == 12 || code == 22};
        state.result = CalculateTermination(TerminationOf(code, Day(15, 7, 2024), Day(10, 2, 2020), "2000"));
        DocumentLines lines = SplitLines("[{DtAvPrev}]");
        FillTrct(lines, state);
        EXPECT_EQ(JoinLines(lines), filled ? "[15/07/2024]" : "[]") << code;
    }
}
