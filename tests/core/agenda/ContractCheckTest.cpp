// "Conferir contrato": each kind of finding from the facts of one contract.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agenda/ContractCheck.h"
#include "agenda/Obligation.h"
#include "common/Formats.h"

namespace kelvora {
namespace {

const Legislation& Law()
{
    static const Legislation law = [] {
        std::vector<TaxTableProblem> problems;
        return Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems);
    }();
    return law;
}

DateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// A contract with every closed month's sheet, both instalments of every year and the option.
EmployeeFacts Clean(DateTime admission, DateTime today, Money salary)
{
    EmployeeFacts e;
    e.id = 4;
    e.name = "JOANA";
    e.admission = admission;
    e.contractSalary = salary;
    e.hasFgtsOption = true;
    e.fgtsOptionDate = admission;
    for (DateTime m = D(YearOf(admission), MonthOf(admission), 1); m < today; m = IncMonth(m, 1))
        e.sheets[CompetenceKey(m)].salary = salary;
    for (int y = YearOf(admission); y <= YearOf(today); ++y)
        e.thirteenths[y] = ThirteenthFact{y, D(y, 11, 20), false, D(y, 12, 18)};
    return e;
}

std::vector<std::string> Lines(const EmployeeFacts& e, DateTime today, FindingKind kind)
{
    std::vector<std::string> lines;
    for (const Finding& f : CheckContract(e, Law(), ConfiguredRates(), today))
        if (f.kind == kind) lines.push_back(f.what);
    return lines;
}

TEST(ContractCheck, ACleanContractHasNothingToSay)
{
    const DateTime today = D(2025, 12, 22);
    EXPECT_TRUE(CheckContract(Clean(D(2025, 1, 6), today, Money::FromReais(1600)), Law(), ConfiguredRates(), today)
                    .empty());
}

TEST(ContractCheck, MonthsWithoutSheetAreGroupedInRuns)
{
    const DateTime today = D(2025, 12, 22);
    EmployeeFacts e = Clean(D(2025, 1, 6), today, Money::FromReais(1600));
    for (const char* key : {"2025-07", "2025-08", "2025-10", "2025-11"}) e.sheets.erase(key);
    EXPECT_EQ(Lines(e, today, FindingKind::MissingSheets),
              (std::vector<std::string>{"Meses sem folha de pagamento: 07/2025 a 08/2025 (2 meses).",
                                        "Meses sem folha de pagamento: 10/2025 a 11/2025 (2 meses)."}));
    // December is not due yet.
    e.sheets.erase("2025-12");
    EXPECT_EQ(Lines(e, today, FindingKind::MissingSheets).size(), 2u);
}

TEST(ContractCheck, ASheetComputedUnderOtherTablesIsToRedo)
{
    const DateTime today = D(2025, 12, 22);
    EmployeeFacts e = Clean(D(2025, 1, 6), today, Money::FromReais(1600));
    e.sheets["2025-03"].recomputed = true;
    e.sheets["2025-03"].differs = true;
    e.sheets["2025-03"].difference = "INSS gravado 120,00, agora 121,58";
    const auto findings = CheckContract(e, Law(), ConfiguredRates(), today);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].what,
              "Folha de 03/2025 calculada com tabelas ou regras que mudaram depois (INSS gravado 120,00, agora 121,58).");
    EXPECT_EQ(findings[0].todo, "Refazer a folha do mês em Pagamentos mensais e pagar a diferença.");
    EXPECT_EQ(findings[0].task, kTaskMonthlyPay);
}

TEST(ContractCheck, SalaryBelowTheMinimumOfItsMonth)
{
    const DateTime today = D(2025, 4, 10);
    EmployeeFacts e = Clean(D(2024, 1, 2), today, Money::FromReais(1412));
    // 1.412,00 was the minimum in 2024; from 01/2025 the minimum is 1.518,00.
    EXPECT_EQ(Lines(e, today, FindingKind::BelowMinimumWage),
              (std::vector<std::string>{"Salário de R$ 1.412,00 abaixo do salário mínimo de R$ 1.518,00 em "
                                        "01/2025 a 03/2025 (3 meses)."}));
    e.salaryChanges[D(2025, 3, 1)] = Money::FromReais(1518);
    EXPECT_EQ(Lines(e, today, FindingKind::BelowMinimumWage),
              (std::vector<std::string>{"Salário de R$ 1.412,00 abaixo do salário mínimo de R$ 1.518,00 em "
                                        "01/2025 a 02/2025 (2 meses)."}));
}

struct ConcessionCase {
    const char* name;
    DateTime today;
    FindingKind kind;
    const char* expected;  // empty: no finding of either kind
};

class Concession : public ::testing::TestWithParam<ConcessionCase> {};

TEST_P(Concession, EndingSoonOrEnded)
{
    const ConcessionCase& c = GetParam();
    // Admitted 01/03/2023: the first period ends 29/02/2024, its concession 28/02/2025.
    const EmployeeFacts e = Clean(D(2023, 3, 1), c.today, Money::FromReais(1800));
    std::vector<std::string> lines = Lines(e, c.today, FindingKind::ConcessionEndingSoon);
    for (const std::string& line : Lines(e, c.today, FindingKind::ConcessionEnded)) lines.push_back(line);
    if (std::string(c.expected).empty()) {
        EXPECT_TRUE(lines.empty()) << c.name;
        return;
    }
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.front(), c.expected) << c.name;
    EXPECT_EQ(Lines(e, c.today, c.kind).size(), 1u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Concession,
    ::testing::Values(
        ConcessionCase{"far", D(2024, 12, 29), FindingKind::ConcessionEndingSoon, ""},
        ConcessionCase{"sixty_days", D(2024, 12, 30), FindingKind::ConcessionEndingSoon,
                       "O prazo para conceder as férias do período 1 (01/03/2023 a 29/02/2024) termina em "
                       "28/02/2025 (faltam 60 dias)."},
        ConcessionCase{"ended", D(2025, 3, 1), FindingKind::ConcessionEnded,
                       "As férias do período 1 (01/03/2023 a 29/02/2024) não foram concedidas até 28/02/2025."}));

TEST(ContractCheck, ThirteenthInstalmentsPastTheirDateWithoutRecord)
{
    const DateTime today = D(2025, 12, 22);
    EmployeeFacts e = Clean(D(2024, 5, 6), today, Money::FromReais(1600));
    e.thirteenths.erase(2024);
    e.thirteenths[2025].secondPaid = 0;
    EXPECT_EQ(Lines(e, today, FindingKind::ThirteenthMissing),
              (std::vector<std::string>{
                  "Primeira parcela do 13º salário de 2024 sem registro (prazo: 29/11/2024).",
                  "Segunda parcela do 13º salário de 2024 sem registro (prazo: 20/12/2024).",
                  "Segunda parcela do 13º salário de 2025 sem registro (prazo: 19/12/2025)."}));
}

TEST(ContractCheck, FgtsOptionMandatoryFromOctober2015)
{
    const DateTime today = D(2016, 1, 10);
    EmployeeFacts e = Clean(D(2014, 5, 5), today, Money::FromReais(900));
    e.hasFgtsOption = false;
    const auto findings = CheckContract(e, Law(), ConfiguredRates(), today);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].what, "O contrato não tem a opção pelo FGTS, obrigatória para os meses a partir de 10/2015.");
    EXPECT_EQ(findings[0].todo, "Marcar a opção pelo FGTS com a data 01/10/2015 em FGTS - guias e opção.");
    EXPECT_EQ(findings[0].task, kTaskFgts);
    // An option taken before is enough; one taken later is not.
    e.hasFgtsOption = true;
    e.fgtsOptionDate = D(2014, 5, 5);
    EXPECT_TRUE(Lines(e, today, FindingKind::FgtsOptionMissing).empty());
    e.fgtsOptionDate = D(2015, 11, 3);
    EXPECT_EQ(Lines(e, today, FindingKind::FgtsOptionMissing).size(), 1u);
    // A contract that ended before 10/2015 owes nothing.
    EmployeeFacts old = Clean(D(2012, 5, 7), D(2015, 6, 1), Money::FromReais(700));
    old.hasFgtsOption = false;
    EXPECT_TRUE(Lines(old, D(2015, 6, 1), FindingKind::FgtsOptionMissing).empty());
}

TEST(ContractCheck, VacationOverALeave)
{
    const DateTime today = D(2025, 12, 22);
    EmployeeFacts e = Clean(D(2024, 1, 2), today, Money::FromReais(1600));
    e.vacations.push_back(VacationFact{1, D(2025, 7, 1), 30});
    e.leaves.push_back(LeaveFact{31, D(2025, 7, 20), D(2025, 8, 10)});
    e.leaves.push_back(LeaveFact{32, D(2025, 8, 1), D(2025, 8, 1)});  // after the vacation
    EXPECT_EQ(Lines(e, today, FindingKind::VacationOverlapsLeave),
              (std::vector<std::string>{"As férias de 01/07/2025 a 30/07/2025 coincidem com Auxílio doença de "
                                        "20/07/2025 a 10/08/2025."}));
}

}  // namespace
}  // namespace kelvora
