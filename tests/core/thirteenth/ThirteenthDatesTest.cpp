#include <gtest/gtest.h>

#include "core/occurrences/OccurrenceFixture.h"
#include "common/Formats.h"
#include "thirteenth/ThirteenthDates.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

const std::string kDecember = "Data inválida - O pagamento da segunda parcela deve acontecer em dezembro, até o dia 20.";
const std::string kFebruaryToNovember = "Data inválida - Primeira parcela deve ser paga entre Fevereiro e Novembro";

}  // namespace

TEST(ThirteenthDatesTest, SecondInstalmentInDecemberUpToThe20th)
{
    const DateTime admission = D(10, 3, 2010);
    const struct {
        DateTime date;
        std::vector<std::string> refusals;
    } cases[] = {
        {D(1, 12, 2011), {}},
        {D(20, 12, 2011), {}},
        {D(21, 12, 2011), {kDecember}},
        {D(30, 11, 2011), {kDecember}},
        {D(10, 12, 2012), {"Data inválida - Ano deve ser 2011", kDecember}},
    };
    for (const auto& c : cases) EXPECT_EQ(SecondInstalmentDateRefusals(c.date, 2011, admission), c.refusals) << DateText(c.date);
    EXPECT_EQ(SecondInstalmentDateRefusals(D(5, 12, 2011), 2011, D(10, 12, 2011)),
              std::vector<std::string>{"Data anterior à admissão (10/12/2011)"});
}

TEST(ThirteenthDatesTest, FirstInstalmentFromFebruaryToNovember)
{
    const DateTime admission = D(10, 3, 2011);
    const struct {
        DateTime date;
        std::vector<std::string> refusals;
    } cases[] = {
        {D(30, 11, 2011), {}},
        {D(10, 3, 2011), {}},
        {D(9, 3, 2011), {"Data anterior à admissão (10/03/2011)"}},
        {D(5, 12, 2011), {kFebruaryToNovember}},
        {D(31, 1, 2011), {"Data anterior à admissão (10/03/2011)", kFebruaryToNovember}},
        {D(5, 1, 2012), {"Data inválida - Ano deve ser 2011"}},  // no further check
    };
    for (const auto& c : cases) EXPECT_EQ(FirstInstalmentDateRefusals(c.date, 2011, admission), c.refusals) << DateText(c.date);
}

// The note "Data limite" of the second instalment: 20 December, or the working day before it.
TEST(ThirteenthDatesTest, TheSecondInstalmentIsPaidByTheWorkingDayBeforeARestDay)
{
    EXPECT_EQ(DateText(SecondInstalmentPayBy(2011)), "20/12/2011");  // a Tuesday
    EXPECT_EQ(DateText(SecondInstalmentPayBy(2025)), "20/12/2025");  // a Saturday
    EXPECT_EQ(DateText(SecondInstalmentPayBy(2026)), "19/12/2026");  // 20/12 a Sunday
    EXPECT_EQ(DateText(SecondInstalmentLimit(2026)), "20/12/2026");  // the check keeps the 20th
}
