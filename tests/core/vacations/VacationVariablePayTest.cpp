#include <gtest/gtest.h>

#include "common/Formats.h"
#include "common/TaxTablesLoader.h"
#include "core/payroll/PayrollFixture.h"
#include "core/worktime/AverageFixture.h"
#include "support/MoneyText.h"
#include "vacations/VacationCalculation.h"
#include "vacations/VacationMemory.h"
#include "vacations/VacationVariablePay.h"

namespace kelvora::test {
namespace {

VacationInputs Inputs(DateTime start, DateTime concessionEnd, const char* salary)
{
    VacationInputs in;
    in.start = start;
    in.concessionEnd = concessionEnd;
    in.salary = M(salary);
    ScriptedMessages messages;
    LoadTaxTablesFromTexts(CompetenceKey(EncodeDate(YearOf(start), MonthOf(start), 1)), kIRPF, kFlatINSS, in.tables,
                           messages);
    return in;
}

// 10 hours of overtime in each month of 2021, valued at 1.212,00 ÷ 220 × 1,5 (the salary at the
// start, TST Súmula 347): 10 × 8,2636… = 82,64 a month. Before 04/2023, so no paid-rest reflection.
VariablePayAverage Average2021() { return OvertimeAverage(2021, 1, 12, 600, 12, "1212"); }

}  // namespace

// The average joins the salary for every day paid: the days of rest, the days paid double and the
// sold days, with the third; the thirteenth's advance stays on the salary alone. So each figure is
// the one of a vacation on a salary of 1.212,00 + 82,64 = 1.294,64.
TEST(VacationVariablePay, TheAverageJoinsTheRemunerationOfEveryDayPaid)
{
    struct Case {
        const char* what;
        DateTime start;
        bool abono;
    };
    const DateTime concessionEnd = D(31, 12, 2022);
    const std::vector<Case> cases = {
        {"30 dias", D(1, 3, 2022), false},
        {"com abono", D(1, 3, 2022), true},
        {"5 dias em dobro", D(7, 12, 2022), false},
        {"abono em dobro", D(17, 12, 2022), true},
    };
    for (const Case& c : cases) {
        VacationInputs with = Inputs(c.start, concessionEnd, "1212");
        with.abono = c.abono;
        with.advance13 = true;
        with.thirteenthMonths = 12;
        with.variablePay = Average2021();
        // The salary of the other days of each month stays 1.212,00 in both.
        for (const auto& [year, month] : {std::pair{2022, 3}, std::pair{2022, 4}, std::pair{2022, 12}, std::pair{2023, 1}})
            with.months.push_back({year, month, with.tables, M("1212")});
        VacationInputs plain = with;
        plain.variablePay = VariablePayAverage();
        plain.salary = M("1294,64");
        const VacationAmounts a = CalculateVacationAmounts(with);
        const VacationAmounts b = CalculateVacationAmounts(plain);
        EXPECT_EQ(a.remuneration, M("1294,64")) << c.what;
        EXPECT_EQ(a.ferias, b.ferias) << c.what;
        EXPECT_EQ(a.dobro, b.dobro) << c.what;
        EXPECT_EQ(a.abono, b.abono) << c.what;
        EXPECT_EQ(a.umTerco, b.umTerco) << c.what;
        EXPECT_EQ(a.baseInss, b.baseInss) << c.what;
        EXPECT_EQ(a.inss, b.inss) << c.what;
        EXPECT_EQ(a.baseIrpf, b.baseIrpf) << c.what;
        EXPECT_EQ(a.irpf, b.irpf) << c.what;
        EXPECT_EQ(a.adiant13, M("606")) << c.what;  // 1.212,00 × 12 ÷ 24
        EXPECT_EQ(a.liquido, b.liquido - b.adiant13 + a.adiant13) << c.what;
    }
    // By hand: 30 days are the whole remuneration; the third 1.294,64 ÷ 3 = 431,5466….
    VacationInputs in = Inputs(D(1, 3, 2022), concessionEnd, "1212");
    in.variablePay = Average2021();
    const VacationAmounts a = CalculateVacationAmounts(in);
    EXPECT_EQ(FormatMoneyN(a.ferias), "1.294,64");
    EXPECT_EQ(FormatMoneyN(a.umTerco), "431,55");
    EXPECT_EQ(FormatMoneyN(a.baseInss), "1.726,19");
}

// Without an average every figure is the salary's, as before there were time records.
TEST(VacationVariablePay, WithoutAnAverageNothingChanges)
{
    const VacationAmounts a = CalculateVacationAmounts(Inputs(D(1, 3, 2022), D(31, 12, 2022), "1212"));
    EXPECT_EQ(a.ferias, M("1212"));
    EXPECT_EQ(a.remuneration, M("1212"));
    EXPECT_FALSE(a.variablePay.Any());
}

// The acquisition period's twelve months, by calendar month.
TEST(VacationVariablePay, ReferenceMonthsOfTheAcquisitionPeriod)
{
    struct Case {
        DateTime start;
        int firstYear, firstMonth;
    };
    for (const Case& c : std::vector<Case>{{D(1, 1, 2023), 2023, 1},
                                           {D(15, 3, 2023), 2023, 3},
                                           {D(16, 3, 2023), 2023, 4},
                                           {D(31, 12, 2022), 2023, 1}}) {
        const ReferenceMonths m = VacationReferenceMonths(c.start);
        EXPECT_EQ(m.first, c.firstYear * 12 + c.firstMonth - 1) << DateText(c.start);
        EXPECT_EQ(m.count, 12);
        EXPECT_EQ(m.divisor, 12);
    }
}

// The Memória shows the months, the hours and the hour value, and the remuneration the days are
// paid on; without an average, none of it.
TEST(VacationVariablePay, TheMemoryShowsTheAverage)
{
    VacationInputs in = Inputs(D(1, 3, 2022), D(31, 12, 2022), "1212");
    in.variablePay = Average2021();
    VacationMemoryData d;
    d.amounts = CalculateVacationAmounts(in);
    d.record.start = in.start;
    d.record.salario = in.salary;
    d.record.Take(d.amounts);
    d.periodText = "01/01/2021 a 31/12/2021";
    const std::string html = VacationMemoryHtml(d);
    for (const char* expected : {"Média das horas variáveis do período aquisitivo", "<td>01/2021</td><td align=\"right\">10:00</td>",
                                 "<td>12/2021</td><td align=\"right\">10:00</td>", "Média (÷ 12)</b></td><td align=\"right\">10,00 h</td>",
                                 "salário R$ 1.212,00 ÷ 220:00 horas = R$ 5,51",
                                 "Férias: (salário R$ 1.212,00 + média das verbas variáveis R$ 82,64 = R$ 1.294,64) × 30 ÷ 30 = R$ 1.294,64."})
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;

    VacationMemoryData plain;
    plain.amounts = CalculateVacationAmounts(Inputs(D(1, 3, 2022), D(31, 12, 2022), "1212"));
    plain.record.start = D(1, 3, 2022);
    plain.record.salario = M("1212");
    plain.record.Take(plain.amounts);
    const std::string plainHtml = VacationMemoryHtml(plain);
    EXPECT_EQ(plainHtml.find("Média"), std::string::npos) << plainHtml;
    EXPECT_NE(plainHtml.find("Férias: R$ 1.212,00 × 30 ÷ 30 = R$ 1.212,00."), std::string::npos) << plainHtml;
}

}  // namespace kelvora::test
