#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationMemory.h"

using namespace kelvora;
using namespace kelvora::test;
namespace tc = kelvora::termination_code;

// The memory explains every line of the TRCT from the same result: its lines add up to the
// TRCT's totals for every kind of termination.
TEST(TerminationMemory, ItsLinesAddUpToTheTrctsTotals)
{
    for (const int code : {11, 12, 21, 22, 23, 30, 40, 50, 60, 70, 80, 91, 92, tc::kAgreement, tc::kIndirect, tc::kMutualFault}) {
        TerminationInputs in = TerminationOf(code, Day(15, 7, 2024), Day(10, 2, 2020), "2000", 2, 5);
        in.contract.experience = {90, 45, 45};
        if (code == 40 || code == 50 || code == 60) in = TerminationOf(code, Day(1, 3, 2024), Day(10, 2, 2024), "2000");
        if (code == 50 || code == 60) in.contract.experience = {90, 45, 45};
        in.record.childBirth = Day(10, 9, 2024);
        in.history.absences = 2;
        in.history.advances = M("300");
        in.history.thirteenthPaid.first = M("500");
        in.history.thirteenthPaid.firstDate = Day(10, 3, 2024);
        const TerminationResult r = CalculateTermination(in);
        ASSERT_TRUE(r.ok) << code;
        Money credits, debits;
        for (const TerminationMemoryLine& line : TerminationMemoryLines(r)) {
            credits += line.credit;
            debits += line.debit;
            EXPECT_FALSE(line.rule.empty()) << line.item;
        }
        EXPECT_EQ(FormatMoneyN(credits), FormatMoneyN(r.totalCredits)) << code;
        EXPECT_EQ(FormatMoneyN(debits), FormatMoneyN(r.totalDebits)) << code;
    }
}

// A line says its base, days and rule.
TEST(TerminationMemory, TheSalaryBalanceLine)
{
    const TerminationResult r = CalculateTermination(TerminationOf(30, Day(19, 7, 2024), Day(10, 2, 2020), "3100"));
    const std::vector<TerminationMemoryLine> lines = TerminationMemoryLines(r);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].item, "50 Saldo de salário");
    EXPECT_EQ(lines[0].base, "S = 3.100,00");
    EXPECT_EQ(lines[0].quantity, "19 dias");
    EXPECT_EQ(lines[0].rule, "S ÷ 30 × dias trabalhados no mês; mês inteiro = S");
    EXPECT_EQ(lines[0].credit, M("1963,33"));

    TerminationDocumentState state;
    state.record = {30, Day(19, 7, 2024), false};
    state.result = r;
    DocumentLines html = SplitLines("{Afastamento}|{Motivo}|{Memoria}");
    FillTerminationMemory(html, state);
    const std::string text = JoinLines(html);
    EXPECT_EQ(text.rfind("19/07/2024|10 - Rescisão por falecimento do empregado|<table", 0), 0u);
    EXPECT_NE(text.find("1.963,33"), std::string::npos);
}
