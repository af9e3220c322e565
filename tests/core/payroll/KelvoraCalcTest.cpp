#include "core/payroll/PayrollFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "support/CommandOutput.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class KelvoraCalcTest : public PayrollFixture {};

}  // namespace

// The command line over a data folder gives the figures the pay window stored for the month.
TEST_F(KelvoraCalcTest, AStoredMonthOfADataFolder)
{
    const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf";
    for (const char* table : {"Tabela_INSS.dat", "Tabela_IRPF.dat"})
        std::filesystem::copy_file(install / table, paths.ConfDir() / table,
                                   std::filesystem::copy_options::overwrite_existing);
    clock.Set(D(10, 3, 2025));
    const int id = Employee(D(1, 2, 2024), M("1518"));
    Add(D(14, 1, 2025), kUnjustifiedAbsence);
    MonthlyPay& p = Pay(2025, 1);
    p.Build();
    const std::string net = FormatMoneyF(p.Lines()[kLinePSAL].value + p.Lines()[kLinePDFR].value
                                         - p.Lines()[kLineDPRV].value - p.Lines()[kLineDFLT].value
                                         - p.Lines()[kLineDIRP].value);
    const std::string inss = FormatMoneyF(p.Taxes().employeeINSS);
    pay.reset();
    context.reset();  // the command line takes the data folder's lock itself

    const auto command = [&](int employee) {
        return std::string(KELVORA_CALC) + " folha --csv --conf '" + paths.ConfDir().string() + "' --pasta '"
               + paths.DataDir().string() + "' --empregado " + std::to_string(employee) + " --mes 2025-01";
    };
    const std::string out = CommandOutput(command(id));
    EXPECT_NE(out.find("inss_empregado;" + inss + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("liquido;" + net + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("guia;DAE\nvencimento_guia;20/02/2025\n"), std::string::npos) << out;
    EXPECT_EQ(inss, "110,18");  // 7,5 % of 1 518,00 less one day of 31: 1 469,03

    EXPECT_EQ(CommandOutput(command(99) + " 2>&1 >/dev/null; echo $?"),
              "kelvora-calc: não há empregado número 99 nesta pasta\n2\n");
}

// The yearly income statement over a data folder: its totals are the stored months' sums.
TEST_F(KelvoraCalcTest, TheYearlyIncomeStatementOfADataFolder)
{
    clock.Set(D(10, 3, 2025));
    const int id = Employee(D(1, 2, 2024), M("1518"));
    Money income, inss;
    for (int month = 1; month <= 2; ++month) {
        MonthlyPay& p = Pay(2025, month);
        p.Build();
        income += p.Lines()[kLinePSAL].value - p.Lines()[kLineDFLT].value;
        inss += p.Lines()[kLineDPRV].value;
    }
    pay.reset();
    context.reset();  // the command line takes the data folder's lock itself

    const std::string command = std::string(KELVORA_CALC) + " informe --csv --conf '" + paths.ConfDir().string()
                                + "' --pasta '" + paths.DataDir().string() + "' --empregado " + std::to_string(id)
                                + " --ano 2025";
    const std::string out = CommandOutput(command + " 2>/dev/null");
    EXPECT_NE(out.find("ano;2025\nrendimentos_tributaveis;" + FormatMoneyF(income) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("inss;" + FormatMoneyF(inss) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("meses_sem_contracheque;03/2025,"), std::string::npos) << out;
    EXPECT_NE(CommandOutput(command + " 2>&1 >/dev/null").find("não há contracheque salvo para 03/2025"), std::string::npos);
    EXPECT_EQ(CommandOutput(std::string(KELVORA_CALC) + " informe --pasta '" + paths.DataDir().string()
                     + "' --empregado 1 --ano 19x 2>/dev/null; echo $?"),
              "2\n");
}
